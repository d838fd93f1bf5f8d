#pragma once

#include <ZtPluginAPI/IAbstractResourceManager.h>

namespace DeviceFuncLogical {

/// The host's device-function manager (resource "DeviceFunction"). Plug-ins only keep it and pass
/// it on.
class IDeviceFunctionManager : public ZtPluginAPI::IAbstractResourceManager
{
};

} // namespace DeviceFuncLogical
