#pragma once

namespace Pelm {

/// The logged-in user service.
class ILoginUserService
{
public:
    virtual ~ILoginUserService() = default;
};

} // namespace Pelm
