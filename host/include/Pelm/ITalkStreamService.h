#pragma once

namespace Pelm {

/// The voice-talk client: listener registration, start, stop.
class ITalkStreamService
{
public:
    virtual ~ITalkStreamService() = default;
};

} // namespace Pelm
