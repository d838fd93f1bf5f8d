#include <CardReader/OrvoPersonIDReader.h>

namespace CardReader {

OrvoPersonIDReader* OrvoPersonIDReader::Instance()
{
    static OrvoPersonIDReader reader;
    return &reader;
}

int OrvoPersonIDReader::AddDevice(const QString& address, int port, const QString& user,
                                  const QString& password)
{
    std::lock_guard<std::mutex> lock(m_driverMutex);
    return m_driver ? m_driver->Connect(address, port, user, password) : -1;
}

void OrvoPersonIDReader::SetDriver(IPersonIDDriver* driver)
{
    std::lock_guard<std::mutex> lock(m_driverMutex);
    m_driver = driver;
    if (!driver)
        m_online = 0;
}

void OrvoPersonIDReader::Deliver(const PersonIDEvent_t& event)
{
    if (event.event == PersonIDReaderOnline)
        m_online = 1;
    else if (event.event == PersonIDReaderOffline)
        m_online = 0;
    m_listeners.Notify(event);
}

} // namespace CardReader
