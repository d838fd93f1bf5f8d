#pragma once

namespace Pelm {

/// The device-record playback client: listener registration, start by time, stop.
class IPlaybackService
{
public:
    virtual ~IPlaybackService() = default;
};

} // namespace Pelm
