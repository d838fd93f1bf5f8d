#pragma once

#include "Plugin/Services/ResourceManagerList.h"

class QAbstractItemModel;

namespace Halvik {
class IHalvikSdk;
class IHalvikIntelligent;
class IHalvikAlarm;
} // namespace Halvik
namespace QuarnLogic {
class IDeviceManager;
}
namespace QuarnModel {
class ACSUserDataManager;
}
namespace DeviceFuncLogical {
class IDeviceFunctionManager;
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

// Typed access to the host's services. Each accessor looks the resource up anew and answers null
// when the host does not offer the service; callers test the answer and leave out only the work
// that needs it.

Halvik::IHalvikSdk* GetHalvikSdk(ResourceManagerList* list);
QuarnLogic::IDeviceManager* GetDeviceManager(ResourceManagerList* list);
QAbstractItemModel* GetDeviceTreeModel(ResourceManagerList* list);
Pelm::IRecordStreamNotifier* GetLumoService7(ResourceManagerList* list);
void* GetLumoService8(ResourceManagerList* list);
QuarnModel::ACSUserDataManager* GetAcsUserDataManager(ResourceManagerList* list);
Pelm::IRenderService* GetRenderService(ResourceManagerList* list);
Pelm::IRealStreamService* GetRealStreamService(ResourceManagerList* list);
Pelm::ITalkStreamService* GetTalkStreamService(ResourceManagerList* list);
Pelm::ILoginUserService* GetLoginUserService(ResourceManagerList* list);
Pelm::ICaptureStore* GetCaptureRecordService(ResourceManagerList* list);
Pelm::IRecordAccessService* GetRecordAccessService(ResourceManagerList* list);
Pelm::IIvsOverlayService* GetIvsOverlayService(ResourceManagerList* list);
Pelm::IPlaybackService* GetPlaybackService(ResourceManagerList* list);
DeviceFuncLogical::IDeviceFunctionManager* GetDeviceFunctionManager(ResourceManagerList* list);

/// The SDK's intelligent-analysis interface (function kind 6), or null.
Halvik::IHalvikIntelligent* GetHalvikIntelligent(ResourceManagerList* list);
/// The SDK's alarm interface (function kind 7), or null.
Halvik::IHalvikAlarm* GetHalvikAlarm(ResourceManagerList* list);
