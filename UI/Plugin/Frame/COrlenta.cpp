#include "Plugin/Frame/COrlenta.h"

#include "Plugin/Frame/CFaceDetectWidget.h"

namespace Orlenta {

COrlenta::COrlenta(ResourceManagerList* list) : m_resourceList(list) {}

COrlenta::~COrlenta() = default;

ZtPluginAPI::IAbstractWidget* COrlenta::CreateWidget()
{
    if (m_widgets.empty())
        m_widgets.push_back(std::make_unique<CFaceDetectWidget>(m_resourceList, nullptr));
    return m_widgets.front().get();
}

ZtPluginAPI::IAbstractWidget* COrlenta::FindWidget(const std::string& name)
{
    for (const auto& widget : m_widgets) {
        if (widget->GetName() == name)
            return widget.get();
    }
    return nullptr;
}

void COrlenta::ReleaseWidgets()
{
    for (const auto& widget : m_widgets)
        widget->Release();
    m_widgets.clear();
}

} // namespace Orlenta
