#include "FaceEventViews/CFaceDetectPicView.h"

#include "FaceEventViews/CFaceDetectPicScene.h"

namespace Orlenta {

CFaceDetectPicView::CFaceDetectPicView(QWidget* parent) : QGraphicsView(parent)
{
    // The list is one card wide and its scene takes the viewport's width at each new card; a
    // horizontal bar would only ever scroll by the width of the vertical one.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scene's changes are gathered and painted together (onSceneChanged).
    setViewportUpdateMode(NoViewportUpdate);
    m_repaint.setSingleShot(true);
    m_repaint.setInterval(kRepaintMs);
    connect(&m_repaint, &QTimer::timeout, this, &CFaceDetectPicView::repaintChanged);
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
    connect(m_scene, &QGraphicsScene::changed, this, &CFaceDetectPicView::onSceneChanged);
}

void CFaceDetectPicView::onSceneChanged(const QList<QRectF>& region)
{
    for (const QRectF& rect : region)
        m_changed += mapFromScene(rect).boundingRect().adjusted(-1, -1, 1, 1);
    if (!m_repaint.isActive())
        m_repaint.start();
}

void CFaceDetectPicView::repaintChanged()
{
    viewport()->update(m_changed);
    m_changed = QRegion();
}

void CFaceDetectPicView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // Scrolled by the operator or by the list's growth: what the view shows now is painted at
    // once.
    viewport()->update();
}

void CFaceDetectPicView::SetViewportVisible(bool visible)
{
    viewport()->setVisible(visible);
}

} // namespace Orlenta
