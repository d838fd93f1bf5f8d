#pragma once

#include <QuarnLogic/IQuarnLogicObserver.h>

#include <QHash>
#include <QMenu>

namespace Sim {
class SimSite;
}

/// The demo host's "Site" menu: takes simulated devices offline, brings them back, removes them and
/// adds them back, reports logins and status errors, and pauses or resumes the face alarms. The
/// host also watches the device registry itself and reports every change it hears of in the
/// notification panel. The menu is built once and follows the registry's changes, so opening it
/// costs nothing however large the site.
class SiteMenu : public QMenu, public QuarnLogic::IQuarnLogicObserver
{
    Q_OBJECT
public:
    SiteMenu(Sim::SimSite* site, QWidget* parent);
    ~SiteMenu() override;

    int OnDeviceChangeNotify(const DeviceNotifyMessage* message) override;
    int OnDeviceStatusNotify(const DeviceNotifyMessage* message) override;

signals:
    /// A line for the notification panel (emitted on the registry's thread, received queued).
    void SignalSiteEvent(const QString& text);

private:
    void build();
    void addCardMenu();
    void addDevice(qint64 id);
    void updateDevice(qint64 id);
    void showAddBack(qint64 id, bool show);
    void updateAlarmAction();
    void queueUpdate(qint64 id);

    Sim::SimSite* m_site;
    QHash<qint64, QMenu*> m_deviceMenus;
    // "Add <name> back" for devices of the site file that are not in the registry.
    QHash<qint64, QAction*> m_addBack;
    QHash<qint64, int> m_siteDevices; ///< device id -> index in the site file
    QAction* m_alarmSeparator = nullptr;
    QAction* m_noDevices = nullptr;
    QAction* m_alarmAction = nullptr;
};
