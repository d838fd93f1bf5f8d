#pragma once

/// The host's RTP library: carries a voice talk over RTP outside the talk client. Calls answer 0
/// on success; kRtpNotAvailable where this host has no RTP transport.
extern "C" {

using RtpDataCallback = int (*)(const char* data, int length, void* user);

/// A new RTP session; null when none can be made. Release it with RTP_Destroy.
void* RTP_Create();
/// The SDP text of the session (null: none).
int RTP_SetSDPInfo(void* session, const char* sdp);
/// Where the session hands the audio it receives.
int RTP_SetDataReceiveCallback(void* session, RtpDataCallback callback, void* user);
int RTP_Start(void* session, int localPort, const char* address, int remotePort);
/// Sends captured audio; user is the value given with the talk data callback.
int RTP_Send(const char* data, int length, void* user);
int RTP_Destroy(void* session);
}

constexpr int kRtpNotAvailable = -1;
