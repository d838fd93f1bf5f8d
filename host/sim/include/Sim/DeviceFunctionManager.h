#pragma once

#include <DeviceFuncLogical/IDeviceFunctionManager.h>

namespace Sim {

/// The simulated device-function manager ("DeviceFunction").
class DeviceFunctionManager : public DeviceFuncLogical::IDeviceFunctionManager
{
public:
    std::string GetName() override { return "DeviceFunction"; }
};

/// A resource of some other kind under any name: what a host may hand over besides the two above.
class NamedResource : public ZtPluginAPI::IAbstractResourceManager
{
public:
    explicit NamedResource(std::string name) : m_name(std::move(name)) {}
    std::string GetName() override { return m_name; }

private:
    std::string m_name;
};

} // namespace Sim
