#pragma once

#include <cstddef>
#include <cstdint>

namespace Pelm {

/// The logged-in operator as the login-user service describes it.
struct LoginUserRecord
{
    int32_t userId;
    char name[64]; ///< UTF-8, NUL-terminated
    uint8_t reserved[220 - 4 - 64];
};

static_assert(offsetof(LoginUserRecord, name) == 4, "LoginUserRecord layout");
static_assert(sizeof(LoginUserRecord) == 220, "LoginUserRecord layout");

} // namespace Pelm
