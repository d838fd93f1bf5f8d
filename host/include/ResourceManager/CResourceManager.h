#pragma once

#include <functional>
#include <string>
#include <vector>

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

    /// Takes back one registration of a file that is removed again. 0 done; -1 for a null path
    /// or a path that holds no registration.
    static int RemoveResource(const char* path);
    /// The paths registered now, one entry per registration, in no particular order.
    static std::vector<std::string> RegisteredPaths();

    /// Replaces the filter (an empty one accepts everything) and answers the previous one.
    static InsertFilter SetInsertFilter(InsertFilter filter);
    /// Registrations accepted so far.
    static long long AcceptedCount();
};

} // namespace ResourceManager
