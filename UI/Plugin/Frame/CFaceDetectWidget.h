#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <ZtPluginAPI/IAbstractWidget.h>

#include <QObject>
#include <QPointer>

namespace Orlenta {

class QFaceDetectCtrl;

/// The widget provider: builds the navigation frame on request and answers the captions under
/// which the host shows the module. The frame belongs to the host once handed over.
class CFaceDetectWidget : public QObject, public ZtPluginAPI::IAbstractWidget
{
    Q_OBJECT
    Q_INTERFACES(ZtPluginAPI::IAbstractWidget)
public:
    explicit CFaceDetectWidget(ResourceManagerList* list, QObject* parent = nullptr);
    ~CFaceDetectWidget() override;

    std::string GetName() override;
    QWidget* GetWidget() override;
    QString GetTitle() override;
    QIcon GetTitleIcon() override;
    QString GetDetail() override;
    QString GetTabName() override;
    QIcon GetTabIcon() override;
    QString GetMenuName() override;
    QIcon GetMenuIcon() override;
    QVariant GetExtraData() override;
    bool ReservedQuery11() override;

    /// The list every frame it builds is given.
    ResourceManagerList* ResourceList() const { return m_resourceList; }

    /// Called by the plug-in's release; the frame is not deleted.
    void Release();

private:
    ResourceManagerList* m_resourceList;
    QPointer<QFaceDetectCtrl> m_frame;
};

} // namespace Orlenta
