#pragma once

#include <CardReader/IPersonIDDriver.h>
#include <Sim/SiteDescription.h>

#include <QString>
#include <functional>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Sim {

/// The site's identity-card reader: it runs a thread of its own, as a reader's driver does, and
/// there draws each presented card's photo (a JPEG in its photo folder) and reports the card to
/// CardReader::OrvoPersonIDReader. Connect reports the reader online.
class SimCardReaderDriver : public CardReader::IPersonIDDriver
{
public:
    /// photoFolder: where the drawn photos go; created when missing, removed with the driver.
    explicit SimCardReaderDriver(const QString& photoFolder);
    ~SimCardReaderDriver() override;

    int Connect(const QString& address, int port, const QString& user,
                const QString& password) override;

    /// Reads a card on the reader's thread.
    void PresentCard(const SiteCard& card);
    void SetOnline(bool online);
    /// Returns once every card and event asked for so far has been reported.
    void WaitIdle();
    /// The address of the last Connect (the password is not kept).
    QString ConnectedAddress() const;

private:
    void post(std::function<void()> work);
    void loop();

    QString m_photoFolder;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_work;
    bool m_busy = false;
    bool m_stop = false;
    int m_photoCount = 0;
    QString m_address;
    std::thread m_thread; ///< last: starts once the rest is made
};

} // namespace Sim
