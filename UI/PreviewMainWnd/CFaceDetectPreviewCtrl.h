#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <QWidget>

namespace Orlenta {

class CFaceDetectPreviewCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CFaceDetectPreviewCtrl(QWidget* parent = nullptr);
    ~CFaceDetectPreviewCtrl() override;

    void SetResourceManager(ResourceManagerList* list);
    /// The list the frame handed over; null before.
    ResourceManagerList* ResourceList() const { return m_resourceList; }

private:
    ResourceManagerList* m_resourceList = nullptr;
};

} // namespace Orlenta
