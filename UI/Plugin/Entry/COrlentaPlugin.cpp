#include "Plugin/Entry/COrlentaPlugin.h"

#include "Plugin/Frame/COrlenta.h"

namespace Orlenta {

COrlentaPlugin::COrlentaPlugin() : m_resourceList(std::make_unique<ResourceManagerList>()) {}

COrlentaPlugin::~COrlentaPlugin() = default;

std::string COrlentaPlugin::GetPluginName()
{
    return "Orlenta";
}

std::string COrlentaPlugin::GetRightCode()
{
    return "907";
}

bool COrlentaPlugin::AddResourceManager(ZtPluginAPI::IAbstractResourceManager* resource)
{
    ::AddResourceManager(m_resourceList.get(), resource);
    return true;
}

bool COrlentaPlugin::ReservedQuery4()
{
    return false;
}

bool COrlentaPlugin::ReservedQuery5()
{
    return true;
}

void COrlentaPlugin::ReservedNotify6() {}

ZtPluginAPI::IAbstractUI* COrlentaPlugin::CreateUI()
{
    m_ui = std::make_unique<COrlenta>(m_resourceList.get());
    return m_ui.get();
}

void COrlentaPlugin::Release()
{
    // The frame and its pages borrow the list, so they go first.
    if (m_ui) {
        m_ui->ReleaseWidgets();
        m_ui.reset();
    }
    m_resourceList.reset();
}

ZtPluginAPI::IAbstractUI* COrlentaPlugin::GetUI()
{
    return m_ui.get();
}

} // namespace Orlenta
