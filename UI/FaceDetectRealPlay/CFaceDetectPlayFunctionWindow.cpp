// Tool-bar titles, scale and render settings of the play engine's windows.
#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"
#include "FaceDetectRealPlay/IVideoPlayDialog.h"
#include "FaceDetectRealPlay/PlayResultCode.h"
#include "FaceDetectRealPlay/PlayTexts.h"

#include "Plugin/Services/CFaceDetectCommon.h"

#include <Pelm/IIvsOverlayService.h>
#include <Pelm/IRenderService.h>
#include <QuarnLogic/IDeviceManager.h>

namespace Orlenta {

int CFaceDetectPlayFunction::ShowStreamInfo(const WndPlayInfo* info, bool withStream)
{
    if (!info || !m_dialog)
        return -1;
    if (!withStream) {
        int64_t deviceId = -1;
        int channel = -1;
        if (CFaceDetectCommon::ParseChannelId(info->cameraId.c_str(), &deviceId, &channel) != 0)
            return -2;
        QString deviceName;
        QString channelName;
        DeviceInfoRecord device;
        if (m_devices && m_devices->GetDeviceInfo(deviceId, &device) == 0) {
            deviceName = QString::fromStdString(device.name);
            for (int64_t key : device.channelIds) {
                ChannelInfoRecord record;
                if (m_devices->GetChannelInfo(key, &record) == 0 && record.channelNo == channel &&
                    record.channelType == 1) {
                    channelName = QString::fromStdString(record.name);
                    break;
                }
            }
        }
        m_dialog->SetToolBarTitle(QStringLiteral("%1 - %2").arg(deviceName, channelName));
        return 0;
    }
    if (!m_render)
        return -1;
    double kbps = 0;
    int width = 0;
    int height = 0;
    m_render->GetBitRate(info->renderPort, &kbps);
    m_render->GetPictureSize(info->renderPort, &width, &height);
    m_dialog->SetToolBarTitle(StreamInfoTitle(info->streamType, kbps, width, height));
    const int wnd = info->wndIndex;
    bool changed = false;
    {
        ztl::DMutexGuard lock(m_tableMutex);
        WndPlayInfo* stored = record(wnd);
        if (stored && (stored->pictureWidth != width || stored->pictureHeight != height)) {
            stored->pictureWidth = width;
            stored->pictureHeight = height;
            changed = true;
        }
    }
    if (changed)
        emit sgnPictureSize(wnd, width, height);
    if (info->subPictureMode == 1 || info->subPictureKind != 0)
        m_dialog->SetWndScale(wnd, 0, width, height);
    if (m_overlay) {
        const QRect rect = m_dialog->GetWndPlayRect(wnd);
        m_overlay->SetPlayRectSize(info->renderPort, rect.width(), rect.height());
    }
    return 0;
}

int CFaceDetectPlayFunction::ShowStreamRate(const WndPlayInfo* info, bool show)
{
    if (!info || !m_dialog || !m_render)
        return -1;
    if (!show)
        return 0;
    double kbps = 0;
    int width = 0;
    int height = 0;
    m_render->GetBitRate(info->renderPort, &kbps);
    m_render->GetPictureSize(info->renderPort, &width, &height);
    m_dialog->SetToolBarTitle(StreamRateText(kbps, width, height));
    return 0;
}

int CFaceDetectPlayFunction::SetWndScaleMode(int wnd, int mode)
{
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!info)
        return -1;
    info->scaleMode = mode;
    if (m_overlay && info->renderPort > 0)
        m_overlay->SetRegionsVisible(info->renderPort, 0);
    return 0;
}

void CFaceDetectPlayFunction::SetWndDragEnable(int wnd, bool enable)
{
    if (m_dialog)
        m_dialog->SetWndDragEnable(wnd, enable);
}

int CFaceDetectPlayFunction::QueryPortState(int port)
{
    if (!m_render)
        return 1;
    int state = 0;
    return m_render->GetPortState(port, &state);
}

bool CFaceDetectPlayFunction::IsReturnBtnEnabled(int) const
{
    return true;
}

int CFaceDetectPlayFunction::SetWndRenderMode(int wnd, int mode)
{
    if (!m_render)
        return PlayNotReady;
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!info)
        return PlayNoWindow;
    if (info->renderMode == mode)
        return PlayOk;
    if (m_render->SetRenderMode(info->renderPort, mode) != 0)
        return PlayRenderModeFailed;
    info->renderMode = mode;
    return PlayOk;
}

int CFaceDetectPlayFunction::SetRenderParam(int port, int param, int value)
{
    return m_render ? m_render->SetRenderParam(port, param, value) : PlayNotReady;
}

int CFaceDetectPlayFunction::SetRenderOption(int port, int option, int value)
{
    return m_render ? m_render->SetRenderOption(port, option, value) : PlayNotReady;
}

} // namespace Orlenta
