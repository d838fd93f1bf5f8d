/*
 * Holds one borrowed pointer per platform service and hands it out through the ILumoManager
 * getters, so code written against that interface can run on simulated services. Whoever builds
 * the host creates the services, passes them in through the setters and keeps them alive; the
 * getters then return the stored pointer as it is, with no lookup, creation or check. Nothing here
 * takes a lock, so the wiring has to be finished before other threads start asking for services.
 */
#pragma once

#include <ZtPluginAPI/ILumoManager.h>

namespace Sim {

/// The simulated platform-service hub ("LumoPluginManager"): answers the services the simulated
/// site offers; a service left unset answers null, as on a host that lacks it.
class LumoPluginManager : public ZtPluginAPI::ILumoManager
{
public:
    // Returns a copy, so a later SetName does not change a name the caller already holds.
    std::string GetName() override { return m_name; }

    Halvik::IHalvikSdk* GetHalvikSdk() override { return m_sdk; }
    QuarnLogic::IDeviceManager* GetDeviceManager() override { return m_deviceManager; }
    QAbstractItemModel* GetDeviceTreeModel() override { return m_deviceTreeModel; }
    // This slot has no field or setter behind it and answers null whatever the wiring; the same
    // goes for services 6 and 8.
    void* GetLumoService5() override { return nullptr; }
    void* GetLumoService6() override { return nullptr; }
    // The numbered slot that is wired: it answers what SetRecordStreamNotifier stored.
    Pelm::IRecordStreamNotifier* GetLumoService7() override { return m_recordNotifier; }
    void* GetLumoService8() override { return nullptr; }
    QuarnModel::ACSUserDataManager* GetAcsUserDataManager() override { return m_acsUserData; }
    Pelm::IRenderService* GetRenderService() override { return m_render; }
    Pelm::IRealStreamService* GetRealStreamService() override { return m_realStream; }
    Pelm::ITalkStreamService* GetTalkStreamService() override { return m_talkStream; }
    Pelm::ILoginUserService* GetLoginUserService() override { return m_loginUser; }
    Pelm::ICaptureStore* GetCaptureRecordService() override { return m_captureStore; }
    Pelm::IRecordAccessService* GetRecordAccessService() override { return m_recordAccess; }
    Pelm::IIvsOverlayService* GetIvsOverlayService() override { return m_ivsOverlay; }
    Pelm::IPlaybackService* GetPlaybackService() override { return m_playback; }

    // Wiring by the site (and by tests that build a host of their own).
    void SetName(const std::string& name) { m_name = name; }
    // Replaces the pointer without touching the old service. Passing null withdraws it for later
    // calls, but a caller that fetched the pointer earlier still holds it.
    void SetHalvikSdk(Halvik::IHalvikSdk* sdk) { m_sdk = sdk; }
    void SetDeviceManager(QuarnLogic::IDeviceManager* manager) { m_deviceManager = manager; }
    void SetDeviceTreeModel(QAbstractItemModel* model) { m_deviceTreeModel = model; }
    void SetRecordStreamNotifier(Pelm::IRecordStreamNotifier* service)
    {
        m_recordNotifier = service;
    }
    void SetAcsUserDataManager(QuarnModel::ACSUserDataManager* data) { m_acsUserData = data; }
    void SetRenderService(Pelm::IRenderService* service) { m_render = service; }
    void SetRealStreamService(Pelm::IRealStreamService* service) { m_realStream = service; }
    void SetTalkStreamService(Pelm::ITalkStreamService* service) { m_talkStream = service; }
    void SetLoginUserService(Pelm::ILoginUserService* service) { m_loginUser = service; }
    // Feeds GetCaptureRecordService; the service's type is ICaptureStore, hence the differing
    // field name.
    void SetCaptureRecordService(Pelm::ICaptureStore* service) { m_captureStore = service; }
    void SetRecordAccessService(Pelm::IRecordAccessService* service) { m_recordAccess = service; }
    void SetIvsOverlayService(Pelm::IIvsOverlayService* service) { m_ivsOverlay = service; }
    void SetPlaybackService(Pelm::IPlaybackService* service) { m_playback = service; }

private:
    // The name answered until SetName replaces it.
    std::string m_name = "LumoPluginManager";
    // This and the pointers below are not owned: the class never deletes them, so each service
    // must outlive its last use through this hub.
    Halvik::IHalvikSdk* m_sdk = nullptr;
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
    QAbstractItemModel* m_deviceTreeModel = nullptr;
    Pelm::IRecordStreamNotifier* m_recordNotifier = nullptr;
    QuarnModel::ACSUserDataManager* m_acsUserData = nullptr;
    Pelm::IRenderService* m_render = nullptr;
    Pelm::IRealStreamService* m_realStream = nullptr;
    Pelm::ITalkStreamService* m_talkStream = nullptr;
    Pelm::ILoginUserService* m_loginUser = nullptr;
    Pelm::ICaptureStore* m_captureStore = nullptr;
    Pelm::IRecordAccessService* m_recordAccess = nullptr;
    Pelm::IIvsOverlayService* m_ivsOverlay = nullptr;
    Pelm::IPlaybackService* m_playback = nullptr;
};

} // namespace Sim
