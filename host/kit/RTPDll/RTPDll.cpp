#include <RTPDll/RTPDll.h>

// This host has no RTP transport: sessions can be made and configured, but never start.
namespace {

struct RtpSession
{
    RtpDataCallback receive = nullptr;
    void* user = nullptr;
};

} // namespace

extern "C" {

void* RTP_Create()
{
    return new RtpSession;
}

int RTP_SetSDPInfo(void* session, const char*)
{
    return session ? 0 : kRtpNotAvailable;
}

int RTP_SetDataReceiveCallback(void* session, RtpDataCallback callback, void* user)
{
    if (!session)
        return kRtpNotAvailable;
    static_cast<RtpSession*>(session)->receive = callback;
    static_cast<RtpSession*>(session)->user = user;
    return 0;
}

int RTP_Start(void*, int, const char*, int)
{
    return kRtpNotAvailable;
}

int RTP_Send(const char*, int, void*)
{
    return kRtpNotAvailable;
}

int RTP_Destroy(void* session)
{
    delete static_cast<RtpSession*>(session);
    return 0;
}
}
