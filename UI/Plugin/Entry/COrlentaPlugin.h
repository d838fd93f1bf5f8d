#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <ZtPluginAPI/IClientUIPluginAPI.h>

#include <QObject>

#include <memory>

namespace Orlenta {

class COrlenta;

/// The plug-in object the host loads: answers the host's UI-plug-in interface and owns the
/// resource list that every page borrows.
class COrlentaPlugin : public QObject, public ZtPluginAPI::IClientUIPluginAPI
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QStyleFactoryInterface" FILE "Orlenta.json")
    Q_INTERFACES(ZtPluginAPI::IClientUIPluginAPI)
public:
    COrlentaPlugin();
    ~COrlentaPlugin() override;

    std::string GetPluginName() override;
    std::string GetRightCode() override;
    bool AddResourceManager(ZtPluginAPI::IAbstractResourceManager* resource) override;
    bool ReservedQuery4() override;
    bool ReservedQuery5() override;
    void ReservedNotify6() override;
    ZtPluginAPI::IAbstractUI* CreateUI() override;
    void Release() override;
    ZtPluginAPI::IAbstractUI* GetUI() override;

private:
    // Declared before the UI object, which lends it to the frame, so that it outlives it.
    std::unique_ptr<ResourceManagerList> m_resourceList;
    std::unique_ptr<COrlenta> m_ui;
};

} // namespace Orlenta
