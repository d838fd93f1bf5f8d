#include "Plugin/Frame/COrlenta.h"

#include "Plugin/Frame/CFaceDetectWidget.h"

namespace Orlenta {

COrlenta::COrlenta(ResourceManagerList* list) : m_resourceList(list) {}

COrlenta::~COrlenta() = default;

ZtPluginAPI::IAbstractWidget* COrlenta::CreateWidget()
{
    if (m_widgets.isEmpty())
        m_widgets.append(new CFaceDetectWidget(m_resourceList, nullptr));
    return m_widgets.isEmpty() ? nullptr : m_widgets.first();
}

ZtPluginAPI::IAbstractWidget* COrlenta::FindWidget(const std::string& name)
{
    for (CFaceDetectWidget* widget : qAsConst(m_widgets)) {
        if (widget->GetName() == name)
            return widget;
    }
    return nullptr;
}

void COrlenta::ReleaseWidgets()
{
    for (CFaceDetectWidget* widget : qAsConst(m_widgets)) {
        widget->Release();
        delete widget;
    }
    m_widgets.clear();
}

} // namespace Orlenta
