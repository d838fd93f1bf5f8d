#include "PreviewMainWnd/CFaceDetectPreviewCtrl.h"

namespace Orlenta {

CFaceDetectPreviewCtrl::CFaceDetectPreviewCtrl(QWidget* parent) : QWidget(parent) {}

CFaceDetectPreviewCtrl::~CFaceDetectPreviewCtrl() = default;

void CFaceDetectPreviewCtrl::SetResourceManager(ResourceManagerList* list)
{
    if (!list)
        return;
    m_resourceList = list;
}

} // namespace Orlenta
