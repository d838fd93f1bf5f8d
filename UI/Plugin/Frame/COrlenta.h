#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <ZtPluginAPI/IAbstractUI.h>

#include <memory>
#include <vector>

namespace Orlenta {

class CFaceDetectWidget;

/// The plug-in's UI object: owns the one widget provider (released by the plug-in).
class COrlenta : public ZtPluginAPI::IAbstractUI
{
public:
    explicit COrlenta(ResourceManagerList* list);
    ~COrlenta() override;

    ZtPluginAPI::IAbstractWidget* CreateWidget() override;
    ZtPluginAPI::IAbstractWidget* FindWidget(const std::string& name) override;

    /// Releases and deletes every widget provider.
    void ReleaseWidgets();

private:
    std::vector<std::unique_ptr<CFaceDetectWidget>> m_widgets;
    ResourceManagerList* m_resourceList;
};

} // namespace Orlenta
