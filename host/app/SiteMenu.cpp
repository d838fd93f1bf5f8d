#include "SiteMenu.h"

#include <Sim/SimCardReaderDriver.h>
#include <Sim/SimSite.h>

#include <QuarnLogic/DeviceInfoRecord.h>

#include <QSet>

#include <algorithm>

SiteMenu::SiteMenu(Sim::SimSite* site, QWidget* parent) : QMenu(tr("&Site"), parent), m_site(site)
{
    m_noDevices = addAction(tr("No devices"));
    m_noDevices->setEnabled(false);
    m_addBack = addMenu(tr("Add back"));
    connect(m_addBack, &QMenu::aboutToShow, this, &SiteMenu::fillAddBack);
    addCardMenu();
    if (Sim::FaceAlarmSource* alarms = m_site->FaceAlarms()) {
        addSeparator();
        m_alarmAction = addAction(
            QString(), this, [alarms] { alarms->IsRunning() ? alarms->Stop() : alarms->Start(); });
        updateAlarmAction();
    }
    connect(this, &QMenu::aboutToShow, this, &SiteMenu::refresh);
    connect(this, &QMenu::aboutToShow, this, &SiteMenu::updateAlarmAction);
    // Observers are called on the registry's thread; the menu is changed on its own.
    connect(this, &SiteMenu::SignalDeviceChanged, this, &SiteMenu::onDeviceChanged,
            Qt::QueuedConnection);
    m_site->DeviceManager()->AddObserver(this);
}

SiteMenu::~SiteMenu()
{
    m_site->DeviceManager()->RemoveObserver(this);
}

void SiteMenu::refresh()
{
    if (!m_stale)
        return;
    m_stale = false;
    for (const QPointer<QMenu>& entry : qAsConst(m_entries))
        delete entry.data();
    m_entries.clear();
    m_deviceMenus.clear();
    m_ids.clear();
    m_site->DeviceManager()->GetDeviceIds(&m_ids);
    if (m_ids.size() <= size_t(kDevicesPerGroup)) {
        for (int64_t id : m_ids)
            m_entries << makeDeviceMenu(id, this);
    } else {
        for (size_t first = 0; first < m_ids.size(); first += kDevicesPerGroup) {
            const size_t last = std::min(m_ids.size(), first + kDevicesPerGroup);
            auto* group = new QMenu(tr("Devices %1 to %2").arg(first + 1).arg(last), this);
            insertMenu(m_noDevices, group);
            connect(group, &QMenu::aboutToShow, this, [this, group, first] {
                if (group->isEmpty())
                    fillGroup(group, first);
            });
            m_entries << group;
        }
    }
    m_noDevices->setVisible(m_ids.empty());
    // Devices of the site file that are gone from the registry can be added back.
    const QSet<qint64> present(m_ids.begin(), m_ids.end());
    const QList<Sim::SiteDevice>& siteDevices = m_site->Description().devices;
    m_addBack->menuAction()->setVisible(
        std::any_of(siteDevices.begin(), siteDevices.end(),
                    [&present](const Sim::SiteDevice& d) { return !present.contains(d.id); }));
    m_addBack->clear();
}

void SiteMenu::fillGroup(QMenu* group, size_t first)
{
    const size_t last = std::min(m_ids.size(), first + kDevicesPerGroup);
    for (size_t i = first; i < last; ++i)
        makeDeviceMenu(m_ids[i], group);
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

QMenu* SiteMenu::makeDeviceMenu(qint64 id, QMenu* parent)
{
    Sim::SimDeviceManager* devices = m_site->DeviceManager();
    auto* sub = new QMenu(parent);
    if (parent == this)
        insertMenu(m_noDevices, sub);
    else
        parent->addMenu(sub);
    sub->addAction(QString(), this,
                   [devices, id] { devices->SetDeviceOnline(id, !devices->IsDeviceOnline(id)); });
    sub->addAction(tr("Remove"), this, [devices, id] { devices->RemoveDevice(id); });
    sub->addAction(tr("Report a login"), this,
                   [devices, id] { devices->PostStatusNotice(id, DeviceNotifyLogin, 0); });
    sub->addAction(tr("Report a status error"), this,
                   [devices, id] { devices->PostStatusNotice(id, DeviceNotifyStatus, -1); });
    m_deviceMenus.insert(id, sub);
    updateDevice(id);
    return sub;
}

void SiteMenu::onDeviceChanged(qint64 id, bool listChanged)
{
    if (listChanged)
        m_stale = true;
    updateDevice(id);
}

void SiteMenu::updateDevice(qint64 id)
{
    QMenu* sub = m_deviceMenus.value(id);
    if (!sub)
        return;
    Sim::SimDeviceManager* devices = m_site->DeviceManager();
    DeviceInfoRecord info;
    if (devices->GetDeviceInfo(id, &info) != 0) {
        // Removed: its entry goes at once, the rest of the list when the menu next opens.
        m_deviceMenus.remove(id);
        delete sub;
        return;
    }
    const bool online = devices->IsDeviceOnline(id);
    sub->setTitle(QStringLiteral("%1 (%2)").arg(QString::fromStdString(info.name),
                                                online ? tr("online") : tr("offline")));
    sub->actions().constFirst()->setText(online ? tr("Take offline") : tr("Bring online"));
}

void SiteMenu::fillAddBack()
{
    m_addBack->clear();
    std::vector<int64_t> ids;
    m_site->DeviceManager()->GetDeviceIds(&ids);
    const QSet<qint64> present(ids.begin(), ids.end());
    Sim::SimDeviceManager* devices = m_site->DeviceManager();
    for (const Sim::SiteDevice& device : m_site->Description().devices) {
        if (!present.contains(device.id))
            m_addBack->addAction(tr("Add %1 back").arg(device.name), this,
                                 [devices, device] { devices->AddDevice(device); });
    }
}

void SiteMenu::updateAlarmAction()
{
    if (Sim::FaceAlarmSource* alarms = m_site->FaceAlarms(); alarms && m_alarmAction)
        m_alarmAction->setText(alarms->IsRunning() ? tr("Pause face alarms")
                                                   : tr("Resume face alarms"));
}

int SiteMenu::OnDeviceChangeNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    emit SignalDeviceChanged(message->deviceId, true);
    const QString text = QString::number(message->deviceId);
    if (message->messageCode == DeviceNotifyRemoved)
        emit SignalSiteEvent(tr("Device %1 was removed").arg(text));
    else if (message->messageCode == DeviceNotifyAdded)
        emit SignalSiteEvent(tr("Device %1 was added").arg(text));
    else if (message->messageCode == DeviceNotifyChannelsChanged)
        emit SignalSiteEvent(tr("Channels of device %1 changed").arg(text));
    return 0;
}

int SiteMenu::OnDeviceStatusNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    emit SignalDeviceChanged(message->deviceId, false);
    const qint64 id = message->deviceId;
    if (message->messageCode == DeviceNotifyLogin) {
        emit SignalSiteEvent(message->result == 0 ? tr("Logged in to device %1").arg(id)
                                                  : tr("Login to device %1 failed").arg(id));
    } else if (message->result != 0) {
        emit SignalSiteEvent(
            tr("Status of device %1 reported with error %2").arg(id).arg(message->result));
    } else {
        emit SignalSiteEvent(message->online ? tr("Device %1 is online").arg(id)
                                             : tr("Device %1 went offline").arg(id));
    }
    return 0;
}
