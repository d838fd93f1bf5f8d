#pragma once

#include <ZtPluginAPI/IAbstractResourceManager.h>

class QAbstractItemModel;

namespace Halvik {
class IHalvikSdk;
}
namespace QuarnLogic {
class IDeviceManager;
}
namespace QuarnModel {
class ACSUserDataManager;
}
namespace Pelm {
class IRenderService;
class IRealStreamService;
class ITalkStreamService;
class ILoginUserService;
class ICaptureStore;
class IRecordAccessService;
class IIvsOverlayService;
class IPlaybackService;
class IRecordStreamNotifier;
} // namespace Pelm

namespace ZtPluginAPI {

/// The host's platform-service hub (resource "LumoPluginManager"). Every getter answers a service
/// owned by the host, or null when the host does not offer it.
class ILumoManager : public IAbstractResourceManager
{
public:
    virtual Halvik::IHalvikSdk* GetHalvikSdk() = 0;
    virtual QuarnLogic::IDeviceManager* GetDeviceManager() = 0;
    virtual QAbstractItemModel* GetDeviceTreeModel() = 0;
    virtual void* GetLumoService5() = 0;
    virtual void* GetLumoService6() = 0;
    virtual Pelm::IRecordStreamNotifier* GetLumoService7() = 0;
    virtual void* GetLumoService8() = 0;
    virtual QuarnModel::ACSUserDataManager* GetAcsUserDataManager() = 0;
    virtual Pelm::IRenderService* GetRenderService() = 0;
    virtual Pelm::IRealStreamService* GetRealStreamService() = 0;
    virtual Pelm::ITalkStreamService* GetTalkStreamService() = 0;
    virtual Pelm::ILoginUserService* GetLoginUserService() = 0;
    virtual Pelm::ICaptureStore* GetCaptureRecordService() = 0;
    virtual Pelm::IRecordAccessService* GetRecordAccessService() = 0;
    virtual Pelm::IIvsOverlayService* GetIvsOverlayService() = 0;
    virtual Pelm::IPlaybackService* GetPlaybackService() = 0;
};

} // namespace ZtPluginAPI
