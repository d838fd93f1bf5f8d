#include "DemoHost.h"

#include "HostFolders.h"
#include "HostMainWindow.h"
#include "PluginHost.h"
#include "SiteMenu.h"

#include <Common/CGlobalDataCenter.h>
#include <Sim/SimSite.h>

#include <QDir>
#include <QMenuBar>

DemoHost::DemoHost() = default;

DemoHost::~DemoHost()
{
    Shutdown();
}

bool DemoHost::Start(const Folders& folders, QString* error)
{
    if (!PrepareConfigFolder(folders.data, folders.config, error) ||
        !PrepareWorkFolder(folders.data, folders.work, error))
        return false;
    Common::CGlobalDataCenter::GetInstance()->SetConfigDirPath(folders.config.toStdString());
    if (!QDir::setCurrent(folders.work)) {
        *error = QStringLiteral("cannot enter %1").arg(folders.work);
        return false;
    }

    Sim::SiteDescription description;
    if (!Sim::SiteDescription::Load(folders.site, &description, error))
        return false;
    m_site = std::make_unique<Sim::SimSite>(description);

    m_plugin = std::make_unique<PluginHost>(folders.plugin);
    if (!m_plugin->Load(error))
        return false;
    m_frame = m_plugin->Start(m_site->Resources(), error);
    if (!m_frame)
        return false;

    m_window = std::make_unique<HostMainWindow>();
    m_window->EmbedFrame(m_frame);
    m_window->AddNotification(QObject::tr("Loaded %1 (right code %2) on site \"%3\"")
                                  .arg(m_plugin->PluginName(), m_plugin->RightCode(), SiteName()));
    m_siteMenu = new SiteMenu(m_site.get(), m_window.get());
    m_window->menuBar()->addMenu(m_siteMenu);
    QObject::connect(m_siteMenu, &SiteMenu::SignalSiteEvent, m_window.get(),
                     &HostMainWindow::AddNotification, Qt::QueuedConnection);
    return true;
}

void DemoHost::Shutdown()
{
    // The frame belongs to the host: it goes before the plug-in frees its resource list.
    if (m_window && m_frame)
        m_window->takeCentralWidget();
    if (m_plugin)
        m_plugin->Shutdown();
    m_frame = nullptr;
    m_siteMenu = nullptr;
    m_window.reset();
    m_plugin.reset();
    m_site.reset();
}

QString DemoHost::SiteName() const
{
    return m_site ? m_site->Description().name : QString();
}
