#pragma once

namespace ztl {

/// Address helpers of the host library.
class DNetUtil
{
public:
    /// True when address (a NUL-terminated text) is an IPv4 or IPv6 address or a host name that
    /// the system resolves without asking a name server (numeric forms, "localhost", the hosts
    /// file).
    static bool ResolveAddr(const char* address);
};

} // namespace ztl
