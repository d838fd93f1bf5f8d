#pragma once

#include <string>

namespace ZtPluginAPI {

/// A resource object the host hands to a plug-in. Plug-ins find resources by name and cast them to
/// the interface they expect.
class IAbstractResourceManager
{
public:
    /// The resource's name, for example "LumoPluginManager".
    virtual std::string GetName() = 0;
    virtual ~IAbstractResourceManager() = default;
};

} // namespace ZtPluginAPI
