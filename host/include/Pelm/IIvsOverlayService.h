#pragma once

namespace Pelm {

/// The intelligent-rule overlay service.
class IIvsOverlayService
{
public:
    virtual ~IIvsOverlayService() = default;
};

} // namespace Pelm
