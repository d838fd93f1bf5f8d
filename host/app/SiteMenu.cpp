#include "SiteMenu.h"

#include <Sim/SimSite.h>

#include <QuarnLogic/DeviceInfoRecord.h>

#include <algorithm>
#include <vector>

SiteMenu::SiteMenu(Sim::SimSite* site, QWidget* parent) : QMenu(tr("&Site"), parent), m_site(site)
{
    connect(this, &QMenu::aboutToShow, this, &SiteMenu::rebuild);
    m_site->DeviceManager()->AddObserver(this);
    rebuild();
}

SiteMenu::~SiteMenu()
{
    m_site->DeviceManager()->RemoveObserver(this);
}

QString SiteMenu::deviceName(qint64 id) const
{
    DeviceInfoRecord info;
    if (m_site->DeviceManager()->GetDeviceInfo(id, &info) != 0)
        return QString::number(id);
    return QString::fromStdString(info.name);
}

void SiteMenu::rebuild()
{
    clear();
    Sim::SimDeviceManager* devices = m_site->DeviceManager();
    std::vector<int64_t> ids;
    devices->GetDeviceIds(&ids);
    for (int64_t id : ids) {
        const bool online = devices->IsDeviceOnline(id);
        QMenu* sub = addMenu(
            QStringLiteral("%1 (%2)").arg(deviceName(id), online ? tr("online") : tr("offline")));
        sub->addAction(online ? tr("Take offline") : tr("Bring online"), this,
                       [devices, id, online] { devices->SetDeviceOnline(id, !online); });
        sub->addAction(tr("Remove"), this, [devices, id] { devices->RemoveDevice(id); });
        sub->addAction(tr("Report a login"), this,
                       [devices, id] { devices->PostStatusNotice(id, DeviceNotifyLogin, 0); });
        sub->addAction(tr("Report a status error"), this,
                       [devices, id] { devices->PostStatusNotice(id, DeviceNotifyStatus, -1); });
    }
    if (ids.empty())
        addAction(tr("No devices"))->setEnabled(false);
    // Devices of the site file that were removed can be added back.
    for (const Sim::SiteDevice& device : m_site->Description().devices) {
        if (std::find(ids.begin(), ids.end(), device.id) == ids.end())
            addAction(tr("Add %1 back").arg(device.name), this,
                      [devices, device] { devices->AddDevice(device); });
    }
    if (Sim::FaceAlarmSource* alarms = m_site->FaceAlarms()) {
        addSeparator();
        const bool running = alarms->IsRunning();
        addAction(running ? tr("Pause face alarms") : tr("Resume face alarms"), this,
                  [alarms, running] { running ? alarms->Stop() : alarms->Start(); });
    }
}

int SiteMenu::OnDeviceChangeNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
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
