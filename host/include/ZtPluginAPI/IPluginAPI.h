#pragma once

#include <string>

namespace ZtPluginAPI {

/// The base of every host plug-in interface.
class IPluginAPI
{
public:
    virtual ~IPluginAPI() = default;
    virtual std::string GetPluginName() = 0;
    virtual std::string GetRightCode() { return "Default Right"; }
};

} // namespace ZtPluginAPI
