#include "FaceEventViews/CFaceDetectPicScene.h"

#include "FaceEventViews/FaceDetailDialogs.h"
#include "FaceEventViews/FaceDetailRequest.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QTransform>

namespace Orlenta {

CFaceDetectPicScene::CFaceDetectPicScene(ResourceManagerList* resources, QObject* parent)
    : QGraphicsScene(parent), m_resources(resources)
{
    // A press on a card opens its detail dialog (modal, while the press is handled).
    connect(this, &CFaceDetectPicScene::sgnCaptureDetailRequested, this,
            &FaceDetailDialogs::OpenCaptureDetail);
    connect(this, &CFaceDetectPicScene::sgnCandidateDetailRequested, this,
            &FaceDetailDialogs::OpenCandidateDetail);
}

void CFaceDetectPicScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    QWidget* receiver = event->widget();
    const QGraphicsView* view =
        receiver ? qobject_cast<QGraphicsView*>(receiver->parentWidget()) : nullptr;
    const QTransform transform = view ? view->transform() : QTransform();
    // A copy: the card may be dropped from its list while the dialog runs.
    const FaceDetailRequest request =
        FaceDetailRequest::ForItem(itemAt(event->scenePos(), transform));
    switch (request.dialog) {
    case FaceDetailRequest::CaptureDetail:
        emit sgnCaptureDetailRequested(m_resources, request.eventId, request.record, receiver);
        break;
    case FaceDetailRequest::CandidateDetail:
        emit sgnCandidateDetailRequested(m_resources, request.eventId, receiver);
        break;
    case FaceDetailRequest::None:
        break;
    }
}

void CFaceDetectPicScene::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {}

} // namespace Orlenta
