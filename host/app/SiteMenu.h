#pragma once

#include <QuarnLogic/IQuarnLogicObserver.h>

#include <QMenu>

namespace Sim {
class SimSite;
}

/// The demo host's "Site" menu: takes simulated devices offline, brings them back, removes them and
/// adds them back, reports logins and status errors, and pauses or resumes the face alarms. The
/// host also watches the device registry itself and reports every change it hears of in the
/// notification panel.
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
    void rebuild();
    QString deviceName(qint64 id) const;

    Sim::SimSite* m_site;
};
