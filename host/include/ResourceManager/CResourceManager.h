#pragma once

#include <functional>
#include <string>

namespace ResourceManager {

/// The host's resource registry: every picture file is registered before it is written.
/// Registrations are accepted unless a filter set through SetInsertFilter refuses them.
/// Thread-safe.
class CResourceManager
{
public:
    /// Decides one registration: 0 accepts, non-zero refuses (the answer InsertResource gives).
    using InsertFilter = std::function<int(const std::string& path, int kind, int alarmType)>;

    /// Registers a file (path in the local 8-bit text). 0 accepted, non-zero refused; a null path
    /// is refused with -1.
    static int InsertResource(const char* path, int kind, int alarmType);

    /// Replaces the filter (an empty one accepts everything) and answers the previous one.
    static InsertFilter SetInsertFilter(InsertFilter filter);
    /// Registrations accepted so far.
    static long long AcceptedCount();
};

} // namespace ResourceManager
