#pragma once

#include <ZtPluginAPI/IPluginAPI.h>

#include <QtPlugin>

namespace ZtPluginAPI {

class IAbstractResourceManager;
class IAbstractUI;

/// The interface a client UI plug-in offers the host. The host calls every operation on its GUI
/// thread, in this order: name, right code, every resource, CreateUI; Release at the end.
class IClientUIPluginAPI : public IPluginAPI
{
public:
    virtual bool AddResourceManager(IAbstractResourceManager* resource) = 0;
    virtual bool ReservedQuery4() = 0;
    virtual bool ReservedQuery5() = 0;
    virtual void ReservedNotify6() = 0;
    virtual IAbstractUI* CreateUI() = 0;
    virtual void Release() = 0;
    virtual IAbstractUI* GetUI() = 0;
};

} // namespace ZtPluginAPI

#define ZtPluginAPI_IClientUIPluginAPI_iid "com.ZtPluginAPI.IClientUIPluginAPI(1.0)"
Q_DECLARE_INTERFACE(ZtPluginAPI::IClientUIPluginAPI, ZtPluginAPI_IClientUIPluginAPI_iid)
