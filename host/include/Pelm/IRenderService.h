#pragma once

namespace Pelm {

/// The render and decode service: render ports per window, stream binding, frame callbacks, still capture.
class IRenderService
{
public:
    virtual ~IRenderService() = default;
};

} // namespace Pelm
