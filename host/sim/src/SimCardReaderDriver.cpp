#include <Sim/SimCardReaderDriver.h>

#include <Sim/FacePictureMaker.h>
#include <Sim/SyntheticPerson.h>

#include <CardReader/OrvoPersonIDReader.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace Sim {

SimCardReaderDriver::SimCardReaderDriver(const QString& photoFolder) : m_photoFolder(photoFolder)
{
    QDir().mkpath(photoFolder);
    m_thread = std::thread([this] { loop(); });
}

SimCardReaderDriver::~SimCardReaderDriver()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    QDir(m_photoFolder).removeRecursively();
}

void SimCardReaderDriver::loop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_work.empty(); });
        if (m_work.empty())
            return; // stopping, with nothing left to report
        std::function<void()> work = std::move(m_work.front());
        m_work.pop_front();
        m_busy = true;
        lock.unlock();
        work();
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

void SimCardReaderDriver::post(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_work.push_back(std::move(work));
    }
    m_wake.notify_one();
}

int SimCardReaderDriver::Connect(const QString& address, int, const QString&, const QString&)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_address = address;
    }
    SetOnline(true);
    return 0;
}

QString SimCardReaderDriver::ConnectedAddress() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_address;
}

void SimCardReaderDriver::SetOnline(bool online)
{
    post([online] {
        CardReader::PersonIDEvent_t event;
        event.event = online ? CardReader::PersonIDReaderOnline : CardReader::PersonIDReaderOffline;
        event.eventTime = QDateTime::currentDateTimeUtc();
        CardReader::OrvoPersonIDReader::Instance()->Deliver(event);
    });
}

void SimCardReaderDriver::PresentCard(const SiteCard& card)
{
    int number = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        number = ++m_photoCount;
    }
    post([this, card, number] {
        SyntheticPerson person = SyntheticPerson::MakePeople(1, quint32(number)).value(0);
        person.name = card.name;
        const QString path = m_photoFolder + QStringLiteral("/card%1.jpg").arg(number);
        QFile file(path);
        const QByteArray jpeg = FacePictureMaker::Jpeg(FacePictureMaker::Portrait(person, 0));
        const bool written = file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size();
        file.close();
        CardReader::PersonIDEvent_t event;
        event.event = CardReader::PersonIDCardRead;
        event.reservedPath = path;
        event.photoPath = written ? path : QString();
        event.eventTime = QDateTime::currentDateTimeUtc();
        event.eventSeconds = uint32_t(event.eventTime.toSecsSinceEpoch());
        event.birthday = card.birthday;
        event.name = card.name;
        event.idNumber = card.idNumber;
        event.address = card.address;
        event.gender = card.gender;
        CardReader::OrvoPersonIDReader::Instance()->Deliver(event);
    });
}

void SimCardReaderDriver::WaitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_work.empty() && !m_busy; });
}

} // namespace Sim
