#pragma once

#include <Pelm/LoginUserRecord.h>

namespace Pelm {

/// The logged-in user service. Slots are declared in the service's order.
class ILoginUserService
{
public:
    virtual ~ILoginUserService() = default;
    /// Fills out with the current operator; at least 0 on success.
    virtual int GetCurrentUser(LoginUserRecord* out) = 0;
};

} // namespace Pelm
