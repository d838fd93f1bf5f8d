#include "FaceEventViews/CFaceDetectPicView.h"

#include "FaceEventViews/CFaceDetectPicScene.h"

namespace Orlenta {

CFaceDetectPicView::CFaceDetectPicView(QWidget* parent) : QGraphicsView(parent) {}

void CFaceDetectPicView::SetResourceManager(ResourceManagerList* resources)
{
    m_resources = resources;
}

void CFaceDetectPicView::InitScene()
{
    if (m_scene)
        return;
    m_scene = new CFaceDetectPicScene(m_resources, this);
    setScene(m_scene);
}

void CFaceDetectPicView::SetViewportVisible(bool visible)
{
    viewport()->setVisible(visible);
}

} // namespace Orlenta
