#include "Plugin/Entry/COrlentaPlugin.h"

#include "Plugin/Frame/COrlenta.h"

namespace Orlenta {

COrlentaPlugin::COrlentaPlugin() : m_resourceList(new ResourceManagerList) {}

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
    ::AddResourceManager(m_resourceList, resource);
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
    m_ui = new COrlenta(m_resourceList);
    return m_ui;
}

void COrlentaPlugin::Release()
{
    if (m_ui) {
        m_ui->ReleaseWidgets();
        delete m_ui;
        m_ui = nullptr;
    }
    delete m_resourceList;
    m_resourceList = nullptr;
}

ZtPluginAPI::IAbstractUI* COrlentaPlugin::GetUI()
{
    return m_ui;
}

} // namespace Orlenta
