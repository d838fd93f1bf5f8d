#pragma once

namespace Orlenta {

/// Results of the play engine's operations.
enum PlayResultCode
{
    PlayOk = 0,
    PlayFailed = -1,
    PlayNotReady = -7001, ///< a host service, the play dialog or the zoom manager is not set
    PlayNoWindow = -7900,
    PlayStreamRefused = -7901,
    PlayNoPort = -7903,
    PlayBindFailed = -7904,
    PlayNoVideo = -7906,
    PlayRenderModeFailed = -7907,
};

/// Codes of IVideoPlayDialog::NotifyVideoState.
enum VideoNotifyCode
{
    VideoNotifyFirstData = 0,
    VideoNotifyOpenRefused = 1,
    VideoNotifyClosed = 2,
};

} // namespace Orlenta
