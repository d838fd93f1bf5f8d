#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <QGraphicsView>
#include <QList>
#include <QRegion>
#include <QTimer>

namespace Orlenta {

class CFaceDetectPicScene;

/// A live picture list: a view on its own CFaceDetectPicScene. Cards may arrive hundreds a second;
/// the list repaints what they changed at most once a frame of video.
class CFaceDetectPicView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit CFaceDetectPicView(QWidget* parent = nullptr);

    /// The resource list the scene hands to the detail dialogs; set before InitScene.
    void SetResourceManager(ResourceManagerList* resources);
    /// Creates the view's scene (a child of the view) and shows it; once.
    void InitScene();
    /// The view's scene, null before InitScene.
    CFaceDetectPicScene* GetScene() const { return m_scene; }
    void SetViewportVisible(bool visible);

    /// The least time between two repaints of the cards.
    static constexpr int kRepaintMs = 40;

protected:
    void scrollContentsBy(int dx, int dy) override;

private:
    void onSceneChanged(const QList<QRectF>& region);
    void repaintChanged();

    QTimer m_repaint;
    QRegion m_changed;
    ResourceManagerList* m_resources = nullptr;
    CFaceDetectPicScene* m_scene = nullptr;
};

} // namespace Orlenta
