#pragma once

#include <QString>

#include <memory>

class HostMainWindow;
class PluginHost;
class QWidget;
class SiteMenu;

namespace Sim {
class SimSite;
}

/// The demo host put together, as orlenta-host runs it: its folders prepared, the simulated site
/// built from the site file, the plug-in loaded and started on the site's resources, and the
/// plug-in's frame in the main window with the Site menu and the notification panel. Going away
/// (or Shutdown) destroys the frame before the plug-in's Release, and the site last.
class DemoHost
{
public:
    struct Folders
    {
        QString data;   ///< the shipped data folder
        QString config; ///< the host's configuration folder
        QString work;   ///< the working folder (skins, sounds); made the current folder
        QString site;   ///< the site file
        QString plugin; ///< the plug-in file
    };

    DemoHost();
    ~DemoHost();

    DemoHost(const DemoHost&) = delete;
    DemoHost& operator=(const DemoHost&) = delete;

    /// Prepares the folders, builds the site and starts the plug-in in the main window (not yet
    /// shown); false with an error text on failure.
    bool Start(const Folders& folders, QString* error);
    void Shutdown();

    HostMainWindow* Window() const { return m_window.get(); }
    QWidget* Frame() const { return m_frame; }
    SiteMenu* Menu() const { return m_siteMenu; }
    Sim::SimSite* Site() const { return m_site.get(); }
    QString SiteName() const;

private:
    std::unique_ptr<Sim::SimSite> m_site;
    std::unique_ptr<PluginHost> m_plugin;
    std::unique_ptr<HostMainWindow> m_window;
    QWidget* m_frame = nullptr;
    SiteMenu* m_siteMenu = nullptr;
};
