#include "SiteMenu.h"

#include <Sim/SimSite.h>

#include <QuarnLogic/DeviceInfoRecord.h>

#include <algorithm>
#include <vector>

SiteMenu::SiteMenu(Sim::SimSite* site, QWidget* parent) : QMenu(tr("&Site"), parent), m_site(site)
{
    // Watched first, so that a change made while the menu is built is applied after it.
    m_site->DeviceManager()->AddObserver(this);
    build();
    connect(this, &QMenu::aboutToShow, this, &SiteMenu::updateAlarmAction);
}

SiteMenu::~SiteMenu()
{
    m_site->DeviceManager()->RemoveObserver(this);
}

void SiteMenu::build()
{
    std::vector<int64_t> ids;
    m_site->DeviceManager()->GetDeviceIds(&ids);
    m_deviceMenus.reserve(int(ids.size()));
    for (int64_t id : ids)
        addDevice(id);
    m_noDevices = addAction(tr("No devices"));
    m_noDevices->setEnabled(false);
    m_noDevices->setVisible(ids.empty());
    // Devices of the site file can be added back once removed; their actions are made only then.
    const QList<Sim::SiteDevice>& siteDevices = m_site->Description().devices;
    m_siteDevices.reserve(siteDevices.size());
    for (int i = 0; i < siteDevices.size(); ++i) {
        m_siteDevices.insert(siteDevices.at(i).id, i);
        if (!m_deviceMenus.contains(siteDevices.at(i).id))
            showAddBack(siteDevices.at(i).id, true);
    }
    addCardMenu();
    if (Sim::FaceAlarmSource* alarms = m_site->FaceAlarms()) {
        m_alarmSeparator = addSeparator();
        m_alarmAction = addAction(
            QString(), this, [alarms] { alarms->IsRunning() ? alarms->Stop() : alarms->Start(); });
        updateAlarmAction();
    }
}

void SiteMenu::addCardMenu()
{
    addSeparator();
    QMenu* cards = addMenu(tr("Present a card"));
    // The site file's cards, then a few the demo always offers: without a name, and with names
    // that must not become paths or split a tagged file name.
    QList<Sim::SiteCard> list = m_site->Description().cards;
    auto card = [](const QString& name, int gender, const QString& id) {
        Sim::SiteCard c;
        c.name = name;
        c.gender = gender;
        c.birthday = QDate(1990, 4, 7);
        c.idNumber = id;
        c.address = QStringLiteral("1 Demo Street");
        return c;
    };
    list << card(QString(), 0, QStringLiteral("110101199004070011"))
         << card(QStringLiteral("../x"), 1, QStringLiteral("110101199004070022"))
         << card(QStringLiteral("a#Sb"), 0, QStringLiteral("110101199004070033"));
    Sim::SimCardReaderDriver* reader = m_site->CardReaderDriver();
    for (const Sim::SiteCard& c : qAsConst(list)) {
        const QString text = c.name.isEmpty() ? tr("(no name) %1").arg(c.idNumber) : c.name;
        cards->addAction(text, this, [reader, c] { reader->PresentCard(c); });
    }
    cards->addSeparator();
    cards->addAction(tr("Reader online"), this, [reader] { reader->SetOnline(true); });
    cards->addAction(tr("Reader offline"), this, [reader] { reader->SetOnline(false); });
}

void SiteMenu::addDevice(qint64 id)
{
    Sim::SimDeviceManager* devices = m_site->DeviceManager();
    // A device added back after the menu was built goes with the other devices.
    auto* sub = new QMenu(this);
    if (m_noDevices)
        insertMenu(m_noDevices, sub);
    else
        addMenu(sub);
    sub->addAction(QString(), this,
                   [devices, id] { devices->SetDeviceOnline(id, !devices->IsDeviceOnline(id)); });
    sub->addAction(tr("Remove"), this, [devices, id] { devices->RemoveDevice(id); });
    sub->addAction(tr("Report a login"), this,
                   [devices, id] { devices->PostStatusNotice(id, DeviceNotifyLogin, 0); });
    sub->addAction(tr("Report a status error"), this,
                   [devices, id] { devices->PostStatusNotice(id, DeviceNotifyStatus, -1); });
    m_deviceMenus.insert(id, sub);
    updateDevice(id);
}

void SiteMenu::updateDevice(qint64 id)
{
    Sim::SimDeviceManager* devices = m_site->DeviceManager();
    DeviceInfoRecord info;
    const bool known = devices->GetDeviceInfo(id, &info) == 0;
    showAddBack(id, !known);
    QMenu* sub = m_deviceMenus.value(id);
    if (known && !sub) {
        addDevice(id);
        m_noDevices->setVisible(false);
        return;
    }
    if (!sub)
        return;
    if (!known) {
        m_deviceMenus.remove(id);
        delete sub;
        m_noDevices->setVisible(m_deviceMenus.isEmpty());
        return;
    }
    const bool online = devices->IsDeviceOnline(id);
    sub->setTitle(QStringLiteral("%1 (%2)").arg(QString::fromStdString(info.name),
                                                online ? tr("online") : tr("offline")));
    sub->actions().constFirst()->setText(online ? tr("Take offline") : tr("Bring online"));
}

void SiteMenu::showAddBack(qint64 id, bool show)
{
    if (!show) {
        delete m_addBack.take(id);
        return;
    }
    const auto site = m_siteDevices.constFind(id);
    if (site == m_siteDevices.constEnd() || m_addBack.contains(id))
        return;
    const Sim::SiteDevice device = m_site->Description().devices.at(site.value());
    Sim::SimDeviceManager* devices = m_site->DeviceManager();
    auto* action = new QAction(tr("Add %1 back").arg(device.name), this);
    connect(action, &QAction::triggered, this, [devices, device] { devices->AddDevice(device); });
    insertAction(m_alarmSeparator, action);
    m_addBack.insert(id, action);
}

void SiteMenu::updateAlarmAction()
{
    if (Sim::FaceAlarmSource* alarms = m_site->FaceAlarms(); alarms && m_alarmAction)
        m_alarmAction->setText(alarms->IsRunning() ? tr("Pause face alarms")
                                                   : tr("Resume face alarms"));
}

// Observers are called on the registry's thread; the menu is changed on its own.
void SiteMenu::queueUpdate(qint64 id)
{
    QMetaObject::invokeMethod(
        this, [this, id] { updateDevice(id); }, Qt::QueuedConnection);
}

int SiteMenu::OnDeviceChangeNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    queueUpdate(message->deviceId);
    const QString id = QString::number(message->deviceId);
    if (message->messageCode == DeviceNotifyRemoved)
        emit SignalSiteEvent(tr("Device %1 was removed").arg(id));
    else if (message->messageCode == DeviceNotifyAdded)
        emit SignalSiteEvent(tr("Device %1 was added").arg(id));
    else if (message->messageCode == DeviceNotifyChannelsChanged)
        emit SignalSiteEvent(tr("Channels of device %1 changed").arg(id));
    return 0;
}

int SiteMenu::OnDeviceStatusNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    queueUpdate(message->deviceId);
    if (message->messageCode == DeviceNotifyLogin) {
        emit SignalSiteEvent(message->result == 0
                                 ? tr("Logged in to device %1").arg(message->deviceId)
                                 : tr("Login to device %1 failed").arg(message->deviceId));
    } else if (message->result != 0) {
        emit SignalSiteEvent(tr("Status of device %1 reported with error %2")
                                 .arg(message->deviceId)
                                 .arg(message->result));
    } else {
        emit SignalSiteEvent(message->online ? tr("Device %1 is online").arg(message->deviceId)
                                             : tr("Device %1 went offline").arg(message->deviceId));
    }
    return 0;
}
