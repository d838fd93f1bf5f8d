#include <Sim/SimDevice.h>
#include <Sim/SimDeviceManager.h>

#include <algorithm>

namespace Sim {
namespace {

const int kVideoKind = 1;
const int kChannelPreviewable = 2;
const int kChannelUnavailable = 0;

bool contains(const std::vector<QuarnLogic::IQuarnLogicObserver*>& list,
              QuarnLogic::IQuarnLogicObserver* observer)
{
    return std::find(list.begin(), list.end(), observer) != list.end();
}

} // namespace

SimDeviceManager::SimDeviceManager(const QList<SiteDevice>& devices)
{
    m_devices.reserve(size_t(devices.size()));
    for (const SiteDevice& device : devices) {
        Entry entry;
        entry.device = device;
        for (int i = 0; i < device.channels.size(); ++i)
            entry.channelKeys.push_back(m_nextChannelKey++);
        m_devices.push_back(entry);
    }
    reindex();
    m_thread = std::thread(&SimDeviceManager::run, this);
}

SimDeviceManager::~SimDeviceManager()
{
    {
        std::lock_guard<std::mutex> lock(m_notifyMutex);
        m_stop = true;
    }
    m_notifyChanged.notify_all();
    m_thread.join();
}

int SimDeviceManager::AddObserver(QuarnLogic::IQuarnLogicObserver* observer)
{
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    if (!observer || contains(m_observers, observer))
        return -1;
    m_observers.push_back(observer);
    return 0;
}

int SimDeviceManager::RemoveObserver(QuarnLogic::IQuarnLogicObserver* observer)
{
    std::unique_lock<std::mutex> lock(m_notifyMutex);
    auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (!observer || it == m_observers.end())
        return -1;
    m_observers.erase(it);
    // An observer that removes itself from its own call must not wait for that call.
    if (std::this_thread::get_id() == m_thread.get_id())
        return 0;
    ++m_waitingRemovals;
    m_notifyChanged.wait(lock, [&] { return m_calling != observer; });
    --m_waitingRemovals;
    return 0;
}

int SimDeviceManager::GetDeviceInfo(int64_t deviceId, DeviceInfoRecord* out)
{
    if (!out)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = findEntry(deviceId);
    if (!entry)
        return -1;
    DeviceInfoRecord record;
    record.deviceId = entry->device.id;
    record.name = entry->device.name.toStdString();
    record.address = entry->device.address.toStdString();
    record.channelIds.insert(entry->channelKeys.begin(), entry->channelKeys.end());
    *out = record;
    return 0;
}

QuarnLogic::IDevice* SimDeviceManager::GetDevice(int64_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = findEntry(deviceId);
    return entry ? new SimDevice(entry->device) : nullptr;
}

int SimDeviceManager::GetDeviceType(int64_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = findEntry(deviceId);
    return entry ? entry->device.type : 0;
}

bool SimDeviceManager::IsDeviceOnline(int64_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = findEntry(deviceId);
    return entry && entry->device.online;
}

int SimDeviceManager::GetChannelCount(int64_t deviceId, int channelType)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = findEntry(deviceId);
    if (!entry)
        return 0;
    return int(std::count_if(entry->device.channels.begin(), entry->device.channels.end(),
                             [&](const SiteChannel& c) { return c.kind == channelType; }));
}

bool SimDeviceManager::GetChannelFilterFlag(int64_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = findEntry(deviceId);
    return entry && entry->device.channelFilter;
}

int SimDeviceManager::GetChannelState(int64_t deviceId, int channelNo)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = findEntry(deviceId);
    if (!entry || !entry->device.online)
        return kChannelUnavailable;
    for (const SiteChannel& channel : entry->device.channels) {
        if (channel.kind == kVideoKind && channel.number == channelNo)
            return kChannelPreviewable;
    }
    return kChannelUnavailable;
}

bool SimDeviceManager::IsFisheyeChannel(int64_t deviceId, int channelNo)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = findEntry(deviceId);
    if (!entry)
        return false;
    for (const SiteChannel& channel : entry->device.channels) {
        if (channel.kind == kVideoKind && channel.number == channelNo)
            return channel.fisheye;
    }
    return false;
}

int SimDeviceManager::GetDeviceIds(std::vector<int64_t>* out)
{
    if (!out)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    out->clear();
    for (const Entry& entry : m_devices)
        out->push_back(entry.device.id);
    return 0;
}

int SimDeviceManager::GetChannelInfo(int64_t channelId, ChannelInfoRecord* out)
{
    if (!out)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto owner = m_channelIndex.find(channelId);
    if (owner == m_channelIndex.end())
        return -1;
    const Entry* entry = &m_devices[owner->second];
    for (size_t i = 0; i < entry->channelKeys.size(); ++i) {
        if (entry->channelKeys[i] != channelId)
            continue;
        const SiteChannel& channel = entry->device.channels.at(int(i));
        ChannelInfoRecord record;
        record.deviceId = entry->device.id;
        record.name = channel.name.toStdString();
        record.channelNo = channel.number;
        record.channelType = channel.kind;
        *out = record;
        return 0;
    }
    return -1;
}

int SimDeviceManager::SetDeviceOnline(int64_t deviceId, bool online)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry* entry = findEntry(deviceId);
    if (!entry)
        return -1;
    if (entry->device.online == online)
        return 0;
    entry->device.online = online;
    Notice notice;
    notice.code = DeviceNotifyStatus;
    notice.deviceId = deviceId;
    notice.online = online;
    post(notice);
    return 0;
}

int SimDeviceManager::RemoveDevice(int64_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_deviceIndex.find(deviceId);
    if (found == m_deviceIndex.end())
        return -1;
    m_devices.erase(m_devices.begin() + std::ptrdiff_t(found->second));
    reindex();
    Notice notice;
    notice.code = DeviceNotifyRemoved;
    notice.deviceId = deviceId;
    post(notice);
    return 0;
}

int SimDeviceManager::AddDevice(const SiteDevice& device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (findEntry(device.id))
        return -1;
    Entry entry;
    entry.device = device;
    for (int i = 0; i < device.channels.size(); ++i)
        entry.channelKeys.push_back(m_nextChannelKey++);
    m_devices.push_back(entry);
    const size_t position = m_devices.size() - 1;
    m_deviceIndex.emplace(device.id, position);
    for (int64_t key : m_devices.back().channelKeys)
        m_channelIndex[key] = position;
    Notice notice;
    notice.code = DeviceNotifyAdded;
    notice.deviceId = device.id;
    notice.text = device.name.toStdString();
    post(notice);
    return 0;
}

int SimDeviceManager::PostStatusNotice(int64_t deviceId, int32_t code, int32_t result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = findEntry(deviceId);
    if (!entry || (code != DeviceNotifyStatus && code != DeviceNotifyLogin))
        return -1;
    Notice notice;
    notice.code = code;
    notice.result = result;
    notice.deviceId = deviceId;
    notice.online = entry->device.online;
    post(notice);
    return 0;
}

int SimDeviceManager::SetDeviceChannels(int64_t deviceId, const QList<SiteChannel>& channels)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry* entry = findEntry(deviceId);
    if (!entry)
        return -1;
    std::vector<int64_t> keys;
    for (const SiteChannel& channel : channels) {
        int64_t key = 0;
        for (int i = 0; i < entry->device.channels.size(); ++i) {
            const SiteChannel& old = entry->device.channels.at(i);
            if (old.number == channel.number && old.kind == channel.kind)
                key = entry->channelKeys[size_t(i)];
        }
        keys.push_back(key ? key : m_nextChannelKey++);
    }
    const size_t position = m_deviceIndex.at(deviceId);
    for (int64_t key : entry->channelKeys)
        m_channelIndex.erase(key);
    for (int64_t key : keys)
        m_channelIndex[key] = position;
    entry->device.channels = channels;
    entry->channelKeys = keys;
    Notice notice;
    notice.code = DeviceNotifyChannelsChanged;
    notice.deviceId = deviceId;
    notice.text = entry->device.name.toStdString();
    post(notice);
    return 0;
}

void SimDeviceManager::WaitForNotifications()
{
    std::unique_lock<std::mutex> lock(m_notifyMutex);
    if (std::this_thread::get_id() == m_thread.get_id())
        return;
    m_notifyChanged.wait(lock, [&] { return m_stop || (m_queue.empty() && !m_delivering); });
}

int SimDeviceManager::WaitingRemovals()
{
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    return m_waitingRemovals;
}

const SimDeviceManager::Entry* SimDeviceManager::findEntry(int64_t deviceId) const
{
    const auto found = m_deviceIndex.find(deviceId);
    return found == m_deviceIndex.end() ? nullptr : &m_devices[found->second];
}

SimDeviceManager::Entry* SimDeviceManager::findEntry(int64_t deviceId)
{
    return const_cast<Entry*>(static_cast<const SimDeviceManager*>(this)->findEntry(deviceId));
}

// A repeated id keeps its first device, as the lookups by id always found that one.
void SimDeviceManager::reindex()
{
    m_deviceIndex.clear();
    m_channelIndex.clear();
    for (size_t i = 0; i < m_devices.size(); ++i) {
        m_deviceIndex.emplace(m_devices[i].device.id, i);
        for (int64_t key : m_devices[i].channelKeys)
            m_channelIndex[key] = i;
    }
}

void SimDeviceManager::post(const Notice& notice)
{
    {
        std::lock_guard<std::mutex> lock(m_notifyMutex);
        m_queue.push_back(notice);
    }
    m_notifyChanged.notify_all();
}

void SimDeviceManager::deliver(const Notice& notice, std::unique_lock<std::mutex>& lock)
{
    DeviceNotifyMessage message = {};
    message.messageCode = notice.code;
    message.result = notice.result;
    message.deviceId = notice.deviceId;
    message.online = notice.online ? 1 : 0;
    message.text = notice.text.empty() ? nullptr : notice.text.c_str();
    const bool status = notice.code == DeviceNotifyStatus || notice.code == DeviceNotifyLogin;
    const std::vector<QuarnLogic::IQuarnLogicObserver*> targets = m_observers;
    for (QuarnLogic::IQuarnLogicObserver* observer : targets) {
        // Removed by an earlier observer of this round, or by another thread meanwhile.
        if (!contains(m_observers, observer))
            continue;
        m_calling = observer;
        lock.unlock();
        if (status)
            observer->OnDeviceStatusNotify(&message);
        else
            observer->OnDeviceChangeNotify(&message);
        lock.lock();
        m_calling = nullptr;
        m_notifyChanged.notify_all();
    }
}

void SimDeviceManager::run()
{
    std::unique_lock<std::mutex> lock(m_notifyMutex);
    for (;;) {
        m_notifyChanged.wait(lock, [&] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            break;
        const Notice notice = m_queue.front();
        m_queue.pop_front();
        m_delivering = true;
        deliver(notice, lock);
        m_delivering = false;
        m_notifyChanged.notify_all();
    }
    m_notifyChanged.notify_all();
}

} // namespace Sim
