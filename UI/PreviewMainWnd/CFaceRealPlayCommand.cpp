#include "PreviewMainWnd/CFaceRealPlayCommand.h"

#include "FaceDetectRealPlay/CaptureCameraInfo.h"
#include "FaceDetectRealPlay/QPicAccessCtrl.h"
#include "FaceDetectRealPlay/WndPlayInfo.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "Plugin/Services/HostServices.h"
#include "PreviewMainWnd/CFaceDetectMainWnd.h"
#include "PreviewMainWnd/CFaceDetectRealPlayCtrl.h"

#include <QuarnLogic/IChannel.h>
#include <QuarnLogic/IDevice.h>
#include <QuarnLogic/IDeviceManager.h>
#include <ZtGUI/ZtMessageBox.h>

#include <QObject>

namespace Orlenta {
namespace {

constexpr int kNoInCellLayout = 15;
constexpr int kOkCancel = ZtGUI::ZtMessageBox::Ok | ZtGUI::ZtMessageBox::Cancel;
constexpr int kVideoChannel = 1;

} // namespace

int CFaceRealPlayCommand::SetContext(CFaceDetectRealPlayCtrl* control, QPicAccessCtrl* capture,
                                     CFaceDetectMainWnd* mainWnd)
{
    if (!control || !capture || !mainWnd)
        return -1;
    m_control = control;
    m_capture = capture;
    m_mainWnd = mainWnd;
    return 0;
}

void CFaceRealPlayCommand::ExecuteCommand(int commandId)
{
    if (commandId == CmdFullScreen) {
        if (m_mainWnd)
            m_mainWnd->ToggleFullScreen();
        return;
    }
    if (!m_control)
        return;
    switch (commandId) {
    case CmdCloseVideo:
        closeFocusVideo();
        break;
    case CmdCloseAllVideo:
        closeAllVideo();
        break;
    case CmdLocalRecord:
        toggleFocusRecord();
        break;
    case CmdCapturePicture:
        CapturePicture();
        break;
    case CmdMainStream:
        switchStream(StreamMain);
        break;
    case CmdAssistStream1:
        switchStream(StreamAssist);
        break;
    case CmdAssistStream2:
        switchStream(StreamAssist2);
        break;
    case CmdAudio:
        ToggleAudio(0);
        break;
    case CmdSecondAudio:
        ToggleAudio(1);
        break;
    case CmdTalk:
        ToggleTalk();
        break;
    default:
        break;
    }
}

void CFaceRealPlayCommand::closeFocusVideo()
{
    WndPlayInfo info;
    if (!m_mainWnd || m_control->GetFocusWndPlayInfo(&info) != 0)
        return;
    m_mainWnd->CloseWindow(info.wndIndex);
}

void CFaceRealPlayCommand::closeAllVideo()
{
    if (!m_mainWnd)
        return;
    const int answer = ZtGUI::ZtMessageBox::ShowInformation(
        m_control, QObject::tr("Prompt"), QObject::tr("Are you sure to close all video windows?"),
        kOkCancel);
    if (answer != ZtGUI::ZtMessageBox::Ok)
        return;
    for (int wnd = 0; wnd < kMaxVideoWnd; ++wnd) {
        m_mainWnd->StopLocalRecord(wnd);
        m_control->SetWndLayoutMode(wnd, kNoInCellLayout);
    }
    m_control->CloseAllVideo();
    m_mainWnd->OpenVideoTable().ResetAll();
}

void CFaceRealPlayCommand::toggleFocusRecord()
{
    WndPlayInfo info;
    if (m_mainWnd && m_control->GetFocusWndPlayInfo(&info) == 0 && info.state == WndStatePlaying)
        m_mainWnd->ToggleLocalRecord(info.wndIndex);
}

void CFaceRealPlayCommand::switchStream(int streamType)
{
    WndPlayInfo info;
    if (!m_mainWnd || m_control->GetFocusWndPlayInfo(&info) != 0 || info.state != WndStatePlaying)
        return;
    m_mainWnd->StopLocalRecord(info.wndIndex);
    // The control rewrites the window's entry only when the engine took the new stream, so a
    // refused switch leaves the entry as it was.
    m_control->SwitchStreamType(info.wndIndex, streamType, true);
}

void CFaceRealPlayCommand::ToggleAudio(int track)
{
    WndPlayInfo info;
    if (!m_control || m_control->GetFocusWndPlayInfo(&info) != 0 || info.state != WndStatePlaying)
        return;
    const bool on = (track == 0 ? info.audio0 : info.audio1) != 0;
    m_control->OpenAudio(info.wndIndex, on ? 0 : 1, track, false);
}

void CFaceRealPlayCommand::ToggleTalk()
{
    WndPlayInfo info;
    if (!m_control || m_control->GetFocusWndPlayInfo(&info) != 0)
        return;
    m_control->StartStopAudioTalk(info.wndIndex, info.talk1 == 0, true, 0);
}

void CFaceRealPlayCommand::CapturePicture()
{
    if (!m_capture || !m_control)
        return;
    m_capture->setParent(m_control, Qt::Dialog | Qt::FramelessWindowHint);
    WndPlayInfo info;
    if (m_control->GetFocusWndPlayInfo(&info) != 0)
        return;
    int64_t deviceId = -1;
    int channelNo = -1;
    if (CFaceDetectCommon::ParseChannelId(info.cameraId.c_str(), &deviceId, &channelNo) != 0 ||
        deviceId < 0 || channelNo < 0)
        return;
    QuarnLogic::IDeviceManager* devices = GetDeviceManager(m_resources);
    QuarnLogic::IDevice* device = devices ? devices->GetDevice(deviceId) : nullptr;
    if (!device)
        return;
    CaptureCameraInfo camera;
    const QString deviceText = QString::number(qint64(deviceId));
    const QString deviceName = QString::fromUtf8(device->GetName());
    const QString cameraId = QString::fromStdString(info.cameraId);
    if (info.streamType != StreamMultiPlay) {
        if (QuarnLogic::IChannel* channel = device->GetChannel(kVideoChannel, channelNo)) {
            camera.text[CaptureCameraInfo::FieldDeviceId] = deviceText;
            camera.text[CaptureCameraInfo::FieldDeviceName] = deviceName;
            camera.text[CaptureCameraInfo::FieldCameraId] = cameraId;
            camera.text[CaptureCameraInfo::FieldChannelName] =
                QString::fromUtf8(channel->GetName());
            channel->Release();
        }
    } else {
        camera.text[CaptureCameraInfo::FieldDeviceId] = deviceText;
        camera.text[CaptureCameraInfo::FieldDeviceName] = deviceName;
        camera.text[CaptureCameraInfo::FieldCameraId] = cameraId;
        camera.text[CaptureCameraInfo::FieldChannelName] = QStringLiteral("MultiChannel");
    }
    device->Release();
    const bool recordMode = info.layoutB >= 0 || info.subPictureKind != 0;
    m_capture->StartCapture(camera, info.renderPort, 0, info.streamType, false, nullptr,
                            recordMode);
}

} // namespace Orlenta
