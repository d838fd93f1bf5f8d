#include "Plugin/Services/HostServices.h"

#include <DeviceFuncLogical/IDeviceFunctionManager.h>
#include <Halvik/IHalvikAlarm.h>
#include <Halvik/IHalvikIntelligent.h>
#include <Halvik/IHalvikSdk.h>
#include <ZtPluginAPI/ILumoManager.h>

namespace {

const char kLumoManagerName[] = "LumoPluginManager";
const char kDeviceFunctionName[] = "DeviceFunction";

ZtPluginAPI::ILumoManager* lumoManager(ResourceManagerList* list)
{
    return dynamic_cast<ZtPluginAPI::ILumoManager*>(FindResourceManager(list, kLumoManagerName));
}

template <typename Service, typename Getter>
Service* fromManager(ResourceManagerList* list, Getter getter)
{
    auto* manager = lumoManager(list);
    return manager ? (manager->*getter)() : nullptr;
}

Halvik::IHalvikFuncBase* funcInterface(ResourceManagerList* list, int kind)
{
    auto* sdk = GetHalvikSdk(list);
    return sdk ? sdk->GetFuncInterface(kind) : nullptr;
}

} // namespace

using ZtPluginAPI::ILumoManager;

Halvik::IHalvikSdk* GetHalvikSdk(ResourceManagerList* list)
{
    return fromManager<Halvik::IHalvikSdk>(list, &ILumoManager::GetHalvikSdk);
}

QuarnLogic::IDeviceManager* GetDeviceManager(ResourceManagerList* list)
{
    return fromManager<QuarnLogic::IDeviceManager>(list, &ILumoManager::GetDeviceManager);
}

QAbstractItemModel* GetDeviceTreeModel(ResourceManagerList* list)
{
    return fromManager<QAbstractItemModel>(list, &ILumoManager::GetDeviceTreeModel);
}

Pelm::IRecordStreamNotifier* GetLumoService7(ResourceManagerList* list)
{
    return fromManager<Pelm::IRecordStreamNotifier>(list, &ILumoManager::GetLumoService7);
}

void* GetLumoService8(ResourceManagerList* list)
{
    return fromManager<void>(list, &ILumoManager::GetLumoService8);
}

QuarnModel::ACSUserDataManager* GetAcsUserDataManager(ResourceManagerList* list)
{
    return fromManager<QuarnModel::ACSUserDataManager>(list, &ILumoManager::GetAcsUserDataManager);
}

Pelm::IRenderService* GetRenderService(ResourceManagerList* list)
{
    return fromManager<Pelm::IRenderService>(list, &ILumoManager::GetRenderService);
}

Pelm::IRealStreamService* GetRealStreamService(ResourceManagerList* list)
{
    return fromManager<Pelm::IRealStreamService>(list, &ILumoManager::GetRealStreamService);
}

Pelm::ITalkStreamService* GetTalkStreamService(ResourceManagerList* list)
{
    return fromManager<Pelm::ITalkStreamService>(list, &ILumoManager::GetTalkStreamService);
}

Pelm::ILoginUserService* GetLoginUserService(ResourceManagerList* list)
{
    return fromManager<Pelm::ILoginUserService>(list, &ILumoManager::GetLoginUserService);
}

Pelm::ICaptureStore* GetCaptureRecordService(ResourceManagerList* list)
{
    return fromManager<Pelm::ICaptureStore>(list, &ILumoManager::GetCaptureRecordService);
}

Pelm::IRecordAccessService* GetRecordAccessService(ResourceManagerList* list)
{
    return fromManager<Pelm::IRecordAccessService>(list, &ILumoManager::GetRecordAccessService);
}

Pelm::IIvsOverlayService* GetIvsOverlayService(ResourceManagerList* list)
{
    return fromManager<Pelm::IIvsOverlayService>(list, &ILumoManager::GetIvsOverlayService);
}

Pelm::IPlaybackService* GetPlaybackService(ResourceManagerList* list)
{
    return fromManager<Pelm::IPlaybackService>(list, &ILumoManager::GetPlaybackService);
}

DeviceFuncLogical::IDeviceFunctionManager* GetDeviceFunctionManager(ResourceManagerList* list)
{
    return dynamic_cast<DeviceFuncLogical::IDeviceFunctionManager*>(
        FindResourceManager(list, kDeviceFunctionName));
}

Halvik::IHalvikIntelligent* GetHalvikIntelligent(ResourceManagerList* list)
{
    return dynamic_cast<Halvik::IHalvikIntelligent*>(
        funcInterface(list, Halvik::HalvikFuncIntelligent));
}

Halvik::IHalvikAlarm* GetHalvikAlarm(ResourceManagerList* list)
{
    return dynamic_cast<Halvik::IHalvikAlarm*>(funcInterface(list, Halvik::HalvikFuncAlarm));
}
