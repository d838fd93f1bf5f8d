#pragma once

#include <CardReader/IPersonIDDriver.h>
#include <Sim/SiteDescription.h>

#include <functional>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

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

    QString m_photoFolder;
    QThread m_thread;
    QObject* m_worker = nullptr;
    mutable QMutex m_mutex;
    QWaitCondition m_idle;
    int m_pending = 0;
    int m_photoCount = 0;
    QString m_address;
};

} // namespace Sim
