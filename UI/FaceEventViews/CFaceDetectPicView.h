#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <QGraphicsView>

namespace Orlenta {

class CFaceDetectPicScene;

/// A live picture list: a view on its own CFaceDetectPicScene.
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

private:
    ResourceManagerList* m_resources = nullptr;
    CFaceDetectPicScene* m_scene = nullptr;
};

} // namespace Orlenta
