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

private:
    ResourceManagerList* m_resourceList = nullptr;
};

} // namespace Orlenta
