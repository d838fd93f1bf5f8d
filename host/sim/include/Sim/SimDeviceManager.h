#pragma once

#include <Sim/SiteDescription.h>

#include <QuarnLogic/IDeviceManager.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Sim {

/// The simulated device registry: the devices and channels of the site behind the host's device
/// manager. Every operation may be called from any thread. Observers are called, one message at
/// a time and in the order of the changes, on a notification thread of the registry's own.
///
/// Channel keys (DeviceInfoRecord::channelIds) are handed out in site order from 1 and stay with
/// a channel as long as its number and kind stay.
class SimDeviceManager : public QuarnLogic::IDeviceManager
{
public:
    explicit SimDeviceManager(const QList<SiteDevice>& devices);
    /// Stops the notification thread; messages not yet delivered are dropped.
    ~SimDeviceManager() override;

    SimDeviceManager(const SimDeviceManager&) = delete;
    SimDeviceManager& operator=(const SimDeviceManager&) = delete;

    int AddObserver(QuarnLogic::IQuarnLogicObserver* observer) override;
    int RemoveObserver(QuarnLogic::IQuarnLogicObserver* observer) override;
    int GetDeviceInfo(int64_t deviceId, DeviceInfoRecord* out) override;
    QuarnLogic::IDevice* GetDevice(int64_t deviceId) override;
    int GetDeviceType(int64_t deviceId) override;
    bool IsDeviceOnline(int64_t deviceId) override;
    int GetChannelCount(int64_t deviceId, int channelType) override;
    bool GetChannelFilterFlag(int64_t deviceId) override;
    int GetChannelState(int64_t deviceId, int channelNo) override;
    int GetDeviceIds(std::vector<int64_t>* out) override;
    int GetChannelInfo(int64_t channelId, ChannelInfoRecord* out) override;

    /// True for a video channel that the site file marks as a fisheye camera.
    bool IsFisheyeChannel(int64_t deviceId, int channelNo);

    // Control of the simulated site (tests and the demo). Each answers 0, or -1 for an unknown
    // device.

    /// Takes a device offline or brings it back; a change is told with code 1038.
    int SetDeviceOnline(int64_t deviceId, bool online);
    /// Removes a device and its channels; told with code 1019.
    int RemoveDevice(int64_t deviceId);
    /// Adds a device at the end of the manager's order; told with code 1020 (text: the name).
    /// -1 when a device has that id already.
    int AddDevice(const SiteDevice& device);
    /// Tells the device's status again without changing it, with code 1038 (a status report) or
    /// 1039 (a login that ended) and that result (0 no error). -1 for another code.
    int PostStatusNotice(int64_t deviceId, int32_t code, int32_t result);
    /// Replaces the channels of a device; told with code 1030 (text: the device name).
    int SetDeviceChannels(int64_t deviceId, const QList<SiteChannel>& channels);

    /// Returns once every message queued so far has been delivered. Returns at once when called
    /// from an observer (on the notification thread).
    void WaitForNotifications();
    /// The number of RemoveObserver calls waiting for an observer call to end.
    int WaitingRemovals();

private:
    struct Entry
    {
        SiteDevice device;
        std::vector<int64_t> channelKeys; ///< one per device.channels entry
    };

    struct Notice
    {
        int32_t code = 0;
        int32_t result = 0;
        int64_t deviceId = 0;
        bool online = false;
        std::string text;
    };

    const Entry* findEntry(int64_t deviceId) const;
    Entry* findEntry(int64_t deviceId);
    void reindex();
    void post(const Notice& notice);
    void deliver(const Notice& notice, std::unique_lock<std::mutex>& lock);
    void run();

    std::mutex m_mutex; ///< guards the three below and m_nextChannelKey
    std::vector<Entry> m_devices;
    std::unordered_map<int64_t, size_t> m_deviceIndex;  ///< device id -> position in m_devices
    std::unordered_map<int64_t, size_t> m_channelIndex; ///< channel key -> position in m_devices
    int64_t m_nextChannelKey = 1;

    std::mutex m_notifyMutex; ///< guards everything below; taken after m_mutex, never before
    std::condition_variable m_notifyChanged;
    std::deque<Notice> m_queue;
    std::vector<QuarnLogic::IQuarnLogicObserver*> m_observers;
    QuarnLogic::IQuarnLogicObserver* m_calling = nullptr;
    bool m_delivering = false;
    bool m_stop = false;
    int m_waitingRemovals = 0;
    std::thread m_thread;
};

} // namespace Sim
