#pragma once

#include <Sim/DeviceFunctionManager.h>
#include <Sim/FaceAlarmSource.h>
#include <Sim/SimAcsUserData.h>
#include <Sim/SimCardReaderDriver.h>
#include <Sim/LumoPluginManager.h>
#include <Sim/SimCaptureStore.h>
#include <Sim/SimDeviceManager.h>
#include <Sim/SimHalvikSdk.h>
#include <Sim/SimIvsOverlayService.h>
#include <Sim/SimLoginUserService.h>
#include <Sim/SimPlaybackService.h>
#include <Sim/SimRealStreamService.h>
#include <Sim/SimRecordAccessService.h>
#include <Sim/SimRecordStreamNotifier.h>
#include <Sim/SimRenderService.h>
#include <Sim/SimTalkStreamService.h>
#include <Sim/SiteDescription.h>

#include <QuarnModel/GroupTreeModel.h>

#include <memory>
#include <vector>

namespace Sim {

/// The simulated site: every host service a plug-in can ask for, built from a site description.
/// The site outlives the plug-in's frame; destroy it after the plug-in's Release.
class SimSite
{
public:
    explicit SimSite(const SiteDescription& description);
    ~SimSite();

    SimSite(const SimSite&) = delete;
    SimSite& operator=(const SimSite&) = delete;

    const SiteDescription& Description() const { return m_description; }

    /// The resources in the order a host hands them to a plug-in.
    std::vector<ZtPluginAPI::IAbstractResourceManager*> Resources();

    LumoPluginManager* Lumo() { return &m_lumo; }
    DeviceFunctionManager* DeviceFunction() { return &m_deviceFunction; }
    SimDeviceManager* DeviceManager() { return &m_deviceManager; }
    SimRenderService* RenderService() { return &m_renderService; }
    SimPlaybackService* PlaybackService() { return &m_playbackService; }
    SimRealStreamService* RealStreamService() { return &m_realStreamService; }
    SimTalkStreamService* TalkStreamService() { return &m_talkStreamService; }
    SimIvsOverlayService* IvsOverlayService() { return &m_ivsOverlayService; }
    SimCaptureStore* CaptureStore() { return &m_captureStore; }
    SimRecordAccessService* RecordAccessService() { return &m_recordAccessService; }
    SimRecordStreamNotifier* RecordStreamNotifier() { return &m_recordStreamNotifier; }
    SimLoginUserService* LoginUserService() { return &m_loginUserService; }
    SimHalvikSdk* HalvikSdk() { return &m_halvikSdk; }
    /// The access-control personnel (GetAcsUserDataManager).
    SimAcsUserData* AcsUserData() { return &m_acsUserData; }
    /// The identity-card reader's driver; loaded into CardReader::OrvoPersonIDReader while the
    /// site lives.
    SimCardReaderDriver* CardReaderDriver() { return &m_cardReader; }

    /// The site's device tree (GetDeviceTreeModel), built from the device registry.
    QuarnModel::GroupTreeModel* DeviceTreeModel() { return &m_deviceTreeModel; }
    /// The face alarms of the site's cameras; running from the start when the site file says so.
    FaceAlarmSource* FaceAlarms() { return m_faceAlarms.get(); }

    /// Speeds up (or slows down) the media services' play clock: recorded seconds per wall-clock
    /// second. 0; -1 for a factor that is not above 0.
    int SetClockFactor(double factor);

private:
    SiteDescription m_description;
    SimDeviceManager m_deviceManager;
    QuarnModel::GroupTreeModel m_deviceTreeModel;
    SimRenderService m_renderService; ///< outlives the playback client that feeds it
    SimPlaybackService m_playbackService;
    SimRecordAccessService m_recordAccessService; ///< outlives the stream client feeding it
    SimRealStreamService m_realStreamService;     ///< feeds the render; observes the devices
    SimRecordStreamNotifier m_recordStreamNotifier;
    SimTalkStreamService m_talkStreamService;
    SimIvsOverlayService m_ivsOverlayService;
    SimCaptureStore m_captureStore; ///< takes its pictures from the render
    SimLoginUserService m_loginUserService;
    LumoPluginManager m_lumo;
    DeviceFunctionManager m_deviceFunction;
    SimHalvikSdk m_halvikSdk;
    SimAcsUserData m_acsUserData;
    SimCardReaderDriver m_cardReader;
    std::unique_ptr<FaceAlarmSource> m_faceAlarms; ///< stops before the SDK goes
};

} // namespace Sim
