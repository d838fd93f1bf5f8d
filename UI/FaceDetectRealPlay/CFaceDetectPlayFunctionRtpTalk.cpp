// The voice talk carried over RTP through the host's RTP library instead of the talk client.
#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"

#include <Pelm/IRenderService.h>
#include <RTPDll/RTPDll.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ztl/DPrintLog.h>

#include <QCoreApplication>

namespace Orlenta {
namespace {

const int kRtpTalkSession = 80000000;
const char kSdp[] =
    "v=0\r\nc=IN IP4 0.0.0.0\r\nm=audio 0 RTP/AVP 97\r\na=rtpmap:97 PCM/16000\r\n\r\n";

void notifyRefused()
{
    ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(
        QCoreApplication::translate(
            "CFaceDetectPlayFunction",
            "Sound talk error,open failed,can not open local to device voice."));
}

} // namespace

int CFaceDetectPlayFunction::OpenVideoTalk(int wnd, int localPort, const char* address,
                                           int remotePort, bool withSdp)
{
    if (!m_render)
        return -1;
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!info || info->talkPort >= 1 || m_rtp)
        return -1;
    int count = 0;
    if (m_render->GetTalkCount(&count) != 0)
        return -3;
    if (count > 0) {
        notifyRefused();
        return -1;
    }
    int port = 0;
    if (m_render->GetTalkPort(1, &port) != 0 || port < 1)
        return -3;
    if (m_render->BindSession(port, kRtpTalkSession) != 0) {
        m_render->FreePort(port);
        return -4;
    }
    info->talkPort = port;
    info->talk1 = 1;
    m_render->SetTalkDataCallback(port, &RTP_Send, this);
    m_render->SetTalkAudioFormat(port, 0, 16, 16000);
    m_rtp = RTP_Create();
    RTP_SetSDPInfo(m_rtp, withSdp ? kSdp : nullptr);
    RTP_SetDataReceiveCallback(m_rtp, m_render->GetTalkDataSink(), m_render);
    if (RTP_Start(m_rtp, localPort, address, remotePort) == 0) {
        ZTL_LOG(ztl::DLogInfo, "RTP_START(%d) %d %s %d", port, localPort, address ? address : "",
                remotePort);
        return 0;
    }
    // A talk that did not start leaves nothing behind: no port, no flag, no RTP session.
    CloseVideoTalk(wnd);
    notifyRefused();
    return -1;
}

int CFaceDetectPlayFunction::CloseVideoTalk(int wnd)
{
    if (!m_render)
        return -1;
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!info)
        return -1;
    if (m_rtp) {
        RTP_Destroy(m_rtp);
        m_rtp = nullptr;
    }
    const int port = info->talkPort;
    if (port >= 1) {
        m_render->StopTalkAudio(port);
        m_render->FreePort(port);
    }
    info->talkPort = -1;
    info->talk1 = 0;
    ZTL_LOG(ztl::DLogInfo, "RTP_Destroy(%d)", port);
    return 0;
}

} // namespace Orlenta
