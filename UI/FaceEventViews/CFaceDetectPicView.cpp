#include "FaceEventViews/CFaceDetectPicView.h"

#include "FaceEventViews/CFaceDetectPicScene.h"

namespace Orlenta {

CFaceDetectPicView::CFaceDetectPicView(QWidget* parent) : QGraphicsView(parent)
{
    // The list is one card wide and its scene takes the viewport's width at each new card; a
    // horizontal bar would only ever scroll by the width of the vertical one.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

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
