#pragma once

#include <CardReader/IPersonIDDriver.h>
#include <CardReader/PersonEventListenerRegistry.h>

#include <mutex>

#include <atomic>

namespace CardReader {

/// The host's identity-card reader. Without a driver (SetDriver) it is inert: listeners can be
/// added and removed, AddDevice fails and it stays offline.
class OrvoPersonIDReader
{
public:
    static OrvoPersonIDReader* Instance();

    PersonEventListenerRegistry* Listeners() { return &m_listeners; }
    /// Connects the reader's device; -1 without a driver, else the driver's answer.
    int AddDevice(const QString& address, int port, const QString& user, const QString& password);
    /// 1 while the reader reports itself online, else 0.
    int IsOnline() const { return m_online.load(); }

    /// The driver the host loaded, or null to unload it. The driver outlives its use here.
    void SetDriver(IPersonIDDriver* driver);
    /// Called by the driver on its thread: follows the online events, then tells the listeners.
    void Deliver(const PersonIDEvent_t& event);

private:
    OrvoPersonIDReader() = default;

    PersonEventListenerRegistry m_listeners;
    std::mutex m_driverMutex;
    IPersonIDDriver* m_driver = nullptr;
    std::atomic<int> m_online{0};
};

} // namespace CardReader
