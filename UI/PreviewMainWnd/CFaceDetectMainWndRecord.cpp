// The preview main window's local recording: a second stream of the window's camera opened into
// the host's recording service, recorded from its first frame until it is stopped.
#include "PreviewMainWnd/CFaceDetectMainWnd.h"

#include "ui_CFaceDetectMainWnd.h"

#include "Common/CSystemCfgManager.h"
#include "FaceDetectRealPlay/QPicAccessCtrl.h"
#include "FaceDetectRealPlay/WndPlayInfo.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "PreviewMainWnd/CFaceDetectRealPlayCtrl.h"
#include "PreviewMainWnd/LocalRecordFolder.h"

#include <Pelm/IRealStreamService.h>
#include <Pelm/IRecordAccessService.h>
#include <Pelm/IRecordStreamNotifier.h>

namespace Orlenta {
namespace {

constexpr int kTextNotification = 1;
constexpr int kRecordNotification = 3;
constexpr int kVideoChannel = 1;
/// The session of an entry whose stream is being opened.
constexpr long kOpening = -2;

bool isWnd(int wnd)
{
    return wnd >= 0 && wnd < kMaxVideoWnd;
}

} // namespace

LocalRecordInfo CFaceDetectMainWnd::LocalRecord(int wnd)
{
    ztl::DMutexGuard guard(m_recordMutex);
    return isWnd(wnd) ? m_records[size_t(wnd)] : LocalRecordInfo();
}

void CFaceDetectMainWnd::recordFailed(int wnd, const QString& text)
{
    emit sgnNotification(tr("Prompt"), text.arg(wnd + 1), kTextNotification);
}

void CFaceDetectMainWnd::finishRecord(const LocalRecordInfo& entry, int wnd)
{
    std::string path;
    if (m_recordService)
        path = m_recordService->StopRecord(entry.handle);
    if (m_stream && entry.session >= 0)
        m_stream->CloseStream(entry.session);
    if (m_recordService)
        m_recordService->ReleaseRecord(entry.handle);
    if (!path.empty())
        emit sgnNotification(tr("Stop Record"), QString::fromStdString(path), kRecordNotification);
    emit sgnUpdateLocalRecState(wnd, 0);
}

int CFaceDetectMainWnd::ToggleLocalRecord(int wnd)
{
    if (!m_stream || !m_recordService || !isWnd(wnd))
        return -1;
    WndPlayInfo info;
    if (m_ui->wgtPreview->GetFocusWndPlayInfo(&info) != 0)
        return -1;
    LocalRecordInfo taken;
    {
        ztl::DMutexGuard guard(m_recordMutex);
        LocalRecordInfo& entry = m_records[size_t(wnd)];
        // A start still waiting for its first frame is stopped too, so its stream is not lost.
        if (info.localRecording || entry.session != -1) {
            if (entry.session == kOpening)
                return -1;
            taken = entry;
            entry = LocalRecordInfo();
        }
    }
    if (taken.session != -1 || info.localRecording) {
        finishRecord(taken, info.wndIndex);
        return 0;
    }
    if (info.cameraId.empty())
        return -1;
    // Only a window that shows its video can be recorded: a failed or pending one would leave a
    // stream open that never delivers a frame.
    if (info.state != WndStatePlaying) {
        recordFailed(wnd, tr("Window%1 local record failed."));
        return -1;
    }
    int64_t deviceId = -1;
    int channelNo = -1;
    CFaceDetectCommon::ParseChannelId(info.cameraId.c_str(), &deviceId, &channelNo);
    if (m_recordNotifier)
        m_recordNotifier->NotifyRecordStream(deviceId, channelNo, info.streamType);
    {
        // Reserved before the stream opens: its first frame may come before OpenStream returns.
        ztl::DMutexGuard guard(m_recordMutex);
        m_records[size_t(wnd)] = LocalRecordInfo{kOpening, -1, info.cameraId};
        ++m_pendingStarts;
    }
    const int session =
        m_stream->OpenStream(info.cameraId.c_str(), info.streamType, m_recordService->GetRenderId(),
                             m_recordService, this, -1, -1);
    bool early = false;
    int earlyResult = 0;
    {
        ztl::DMutexGuard guard(m_recordMutex);
        --m_pendingStarts;
        LocalRecordInfo& entry = m_records[size_t(wnd)];
        entry = session < 0 ? LocalRecordInfo() : LocalRecordInfo{session, -1, info.cameraId};
        auto it = m_earlyFrames.find(session);
        if (session >= 0 && it != m_earlyFrames.end()) {
            early = true;
            earlyResult = it->second;
        }
        if (m_pendingStarts == 0)
            m_earlyFrames.clear();
    }
    if (session < 0) {
        recordFailed(wnd, tr("Window%1 local record failed."));
        return -1;
    }
    emit sgnNotification(tr("Prompt"), tr("Window%1 local record start.").arg(wnd + 1),
                         kTextNotification);
    if (early)
        OnLocalRecordStream(earlyResult, session, this);
    return 0;
}

int CFaceDetectMainWnd::StopLocalRecord(int wnd)
{
    WndPlayInfo info;
    const int read = wnd == -1 ? m_ui->wgtPreview->GetFocusWndPlayInfo(&info)
                               : m_ui->wgtPreview->GetPlayWndInfo(wnd, &info);
    if (read != 0)
        return read;
    const int index = isWnd(info.wndIndex) ? info.wndIndex : wnd;
    if (!isWnd(index))
        return -1;
    LocalRecordInfo taken;
    {
        ztl::DMutexGuard guard(m_recordMutex);
        LocalRecordInfo& entry = m_records[size_t(index)];
        if (entry.session != kOpening) {
            taken = entry;
            entry = LocalRecordInfo();
        }
    }
    finishRecord(taken, index);
    return 0;
}

int CFaceDetectMainWnd::OnLocalRecordStream(int result, long session, void*)
{
    if (!m_recordService || !m_stream)
        return -1;
    int wnd = -1;
    std::string cameraId;
    {
        ztl::DMutexGuard guard(m_recordMutex);
        for (int i = 0; i < kMaxVideoWnd && wnd < 0; ++i)
            if (m_records[size_t(i)].session == session && session >= 0)
                wnd = i;
        if (wnd < 0) {
            if (m_pendingStarts > 0)
                m_earlyFrames[session] = result;
            return 0;
        }
        cameraId = m_records[size_t(wnd)].cameraId;
    }
    if (result != 0) {
        m_stream->CloseStream(session);
        {
            ztl::DMutexGuard guard(m_recordMutex);
            if (m_records[size_t(wnd)].session == session)
                m_records[size_t(wnd)] = LocalRecordInfo();
        }
        recordFailed(wnd, tr("Window%1 local record failed."));
        return -1;
    }
    return beginRecord(wnd, session, cameraId);
}

int CFaceDetectMainWnd::beginRecord(int wnd, long session, const std::string& cameraId)
{
    const auto drop = [&](int handle, const QString& message) {
        m_stream->CloseStream(session);
        if (handle > 0)
            m_recordService->ReleaseRecord(handle);
        {
            ztl::DMutexGuard guard(m_recordMutex);
            if (m_records[size_t(wnd)].session == session)
                m_records[size_t(wnd)] = LocalRecordInfo();
        }
        if (!message.isEmpty())
            recordFailed(wnd, message);
        return -1;
    };
    WndPlayInfo info;
    const int streamType =
        m_ui->wgtPreview->GetPlayWndInfo(wnd, &info) == 0 ? info.streamType : StreamMain;
    int64_t deviceId = -1;
    int channelNo = -1;
    if (CFaceDetectCommon::ParseChannelId(cameraId.c_str(), &deviceId, &channelNo) != 0 ||
        deviceId < 0 || channelNo < 0)
        return drop(-1, QString());
    CFaceDetectCommon lookups(m_resources);
    const std::string deviceName = lookups.GetDeviceString(deviceId);
    const std::string channelName =
        lookups.GetChannelNameByNumbers(deviceId, channelNo, kVideoChannel);
    const QString folder =
        LocalRecordFolder::Build(CSystemCfgManager::Instance()->GetRecordPath(), deviceName,
                                 channelName, QDate::currentDate(), deviceId);
    if (folder.isEmpty())
        return drop(-1, tr("Window%1 local record failed, the file path is too long! "));
    const std::string hostFolder = LocalRecordFolder::ForHost(folder);
    const std::string cleanDevice = LocalRecordFolder::CleanName(deviceName).toStdString();
    const std::string cleanChannel = LocalRecordFolder::CleanName(channelName).toStdString();
    const int handle =
        m_recordService->CreateRecord(session, cameraId.c_str(), streamType, hostFolder.c_str(),
                                      cleanDevice.c_str(), cleanChannel.c_str(), this, 1);
    if (handle <= 0 || m_recordService->StartRecord(handle) == -1)
        return drop(handle, tr("Window%1 local record failed."));
    bool stopped = false;
    {
        ztl::DMutexGuard guard(m_recordMutex);
        LocalRecordInfo& entry = m_records[size_t(wnd)];
        if (entry.session == session)
            entry.handle = handle;
        else
            stopped = true;
    }
    if (stopped) {
        // Stopped while the record was being created: finish it here.
        m_recordService->StopRecord(handle);
        m_recordService->ReleaseRecord(handle);
        return -1;
    }
    emit sgnUpdateLocalRecState(wnd, 1);
    return 0;
}

void CFaceDetectMainWnd::OnUpdateLocalRecState(int wnd, int state)
{
    CFaceDetectRealPlayCtrl* control = m_ui->wgtPreview;
    control->UpdateRecordState(wnd, state);
    WndPlayInfo info;
    // The recording's still picture is taken here on the GUI thread, where the dialog lives.
    if (state == 1 && m_capture && control->GetPlayWndInfo(wnd, &info) == 0)
        m_capture->CaptureForRecord(info.renderPort, QString::fromStdString(info.cameraId),
                                    info.streamType, 1, QString());
}

void CFaceDetectMainWnd::OnWindowsExchanged(int src, int dst)
{
    if (!isWnd(src) || !isWnd(dst))
        return;
    ztl::DMutexGuard guard(m_recordMutex);
    std::swap(m_records[size_t(src)], m_records[size_t(dst)]);
}

} // namespace Orlenta
