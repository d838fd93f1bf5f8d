#pragma once

#include "Common/FaceData_info.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <QGraphicsScene>

#include <string>

namespace Orlenta {

/// The scene of a live picture list. A press on a card asks for the card's detail dialog; the
/// press goes no further, so the cards of these lists are never selected, moved or focused.
class CFaceDetectPicScene : public QGraphicsScene
{
    Q_OBJECT
public:
    CFaceDetectPicScene(ResourceManagerList* resources, QObject* parent = nullptr);

    ResourceManagerList* GetResourceManager() const { return m_resources; }

signals:
    /// A press on a snapshot card whose record has both its face and its scene picture. Connect
    /// directly: the record lives until the connected slots return, which is as long as the
    /// capture-detail dialog opened from them (new, exec, delete) may read it. parent is the
    /// widget that received the press.
    void sgnCaptureDetailRequested(ResourceManagerList* resources, const std::string& eventId,
                                   const FaceData_info& record, QWidget* parent);
    /// A press on a recognition card: the candidate-detail dialog of the event.
    void sgnCandidateDetailRequested(ResourceManagerList* resources, const std::string& eventId,
                                     QWidget* parent);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    ResourceManagerList* m_resources = nullptr;
};

} // namespace Orlenta
