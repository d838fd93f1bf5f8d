#pragma once

#include <QuarnLogic/IQuarnLogicObserver.h>

#include <QHash>
#include <QList>
#include <QMenu>
#include <QPointer>

#include <cstdint>
#include <vector>

namespace Sim {
class SimSite;
}

/// The demo host's "Site" menu: takes simulated devices offline, brings them back, removes them and
/// adds them back, reports logins and status errors, and pauses or resumes the face alarms. The
/// host also watches the device registry itself and reports every change it hears of in the
/// notification panel. Its entries are made when they are shown, so a site of any size costs
/// nothing at start-up: the device list is laid out when the menu opens after devices came or went,
/// a site of more than kDevicesPerGroup devices is listed in groups of that many whose device
/// entries are made when the group opens, and a device entry already made follows its device.
class SiteMenu : public QMenu, public QuarnLogic::IQuarnLogicObserver
{
    Q_OBJECT
public:
    static constexpr int kDevicesPerGroup = 1000;

    SiteMenu(Sim::SimSite* site, QWidget* parent);
    ~SiteMenu() override;

    int OnDeviceChangeNotify(const DeviceNotifyMessage* message) override;
    int OnDeviceStatusNotify(const DeviceNotifyMessage* message) override;

signals:
    /// A line for the notification panel (emitted on the registry's thread, received queued).
    void SignalSiteEvent(const QString& text);
    /// A device changed, or devices came or went (emitted on the registry's thread; the menu
    /// follows on its own).
    void SignalDeviceChanged(qint64 id, bool listChanged);

private:
    /// Lays the device entries out anew when devices came or went since the last time.
    void refresh();
    void fillGroup(QMenu* group, size_t first);
    QMenu* makeDeviceMenu(qint64 id, QMenu* parent);
    void onDeviceChanged(qint64 id, bool listChanged);
    void addCardMenu();
    void updateDevice(qint64 id);
    void fillAddBack();
    void updateAlarmAction();

    Sim::SimSite* m_site;
    std::vector<int64_t> m_ids;                   ///< the registry's devices as of the last layout
    QList<QPointer<QMenu>> m_entries;             ///< device entries or groups of this menu
    QHash<qint64, QPointer<QMenu>> m_deviceMenus; ///< the device entries made so far
    bool m_stale = true;
    QAction* m_noDevices = nullptr;
    QMenu* m_addBack = nullptr; ///< devices of the site file that are not in the registry
    QAction* m_alarmAction = nullptr;
};
