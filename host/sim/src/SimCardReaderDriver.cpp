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
    m_thread.setObjectName(QStringLiteral("SimCardReader"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

SimCardReaderDriver::~SimCardReaderDriver()
{
    WaitIdle();
    m_thread.quit();
    m_thread.wait();
    QDir(m_photoFolder).removeRecursively();
}

void SimCardReaderDriver::post(std::function<void()> work)
{
    {
        QMutexLocker lock(&m_mutex);
        ++m_pending;
    }
    QMetaObject::invokeMethod(
        m_worker,
        [this, work] {
            work();
            QMutexLocker lock(&m_mutex);
            --m_pending;
            m_idle.wakeAll();
        },
        Qt::QueuedConnection);
}

int SimCardReaderDriver::Connect(const QString& address, int, const QString&, const QString&)
{
    {
        QMutexLocker lock(&m_mutex);
        m_address = address;
    }
    SetOnline(true);
    return 0;
}

QString SimCardReaderDriver::ConnectedAddress() const
{
    QMutexLocker lock(&m_mutex);
    return m_address;
}

void SimCardReaderDriver::SetOnline(bool online)
{
    post([online] {
        CardReader::PersonIDEvent_t event;
        event.event = online ? CardReader::PersonIDReaderOnline : CardReader::PersonIDReaderOffline;
        event.eventTime = QDateTime::currentDateTime();
        CardReader::OrvoPersonIDReader::Instance()->Deliver(event);
    });
}

void SimCardReaderDriver::PresentCard(const SiteCard& card)
{
    int number = 0;
    {
        QMutexLocker lock(&m_mutex);
        number = ++m_photoCount;
    }
    post([this, card, number] {
        SyntheticPerson person = SyntheticPerson::MakePeople(1, quint32(number))
                                     .value(0);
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
        event.eventTime = QDateTime::currentDateTime();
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
    QMutexLocker lock(&m_mutex);
    while (m_pending > 0)
        m_idle.wait(&m_mutex);
}

} // namespace Sim
