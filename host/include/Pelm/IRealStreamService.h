#pragma once

namespace Pelm {

/// The live-stream client: listener registration, open, close.
class IRealStreamService
{
public:
    virtual ~IRealStreamService() = default;
};

} // namespace Pelm
