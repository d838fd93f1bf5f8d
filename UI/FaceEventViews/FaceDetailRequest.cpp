#include "FaceEventViews/FaceDetailRequest.h"

#include <QGraphicsItem>

namespace Orlenta {

FaceDetailRequest FaceDetailRequest::ForItem(const QGraphicsItem* item)
{
    FaceDetailRequest request;
    if (!item)
        return request;
    // A press may land on a child of a card (its library-name text); the card carries the data.
    // Cards themselves hang under the items that hold a list together.
    const QGraphicsItem* card = item;
    while (card->parentItem() && !card->data(FaceCardKindRole).isValid())
        card = card->parentItem();
    const std::string eventId = card->data(FaceCardEventIdRole).toString().toStdString();
    switch (card->data(FaceCardKindRole).toInt()) {
    case FaceRecognitionCard:
        request.dialog = CandidateDetail;
        request.eventId = eventId;
        break;
    case FaceCaptureCard: {
        const FaceData_info record = card->data(FaceCardRecordRole).value<FaceData_info>();
        if (record.DETECT_GLOBALPICPATH.empty() || record.DETECT_PICPATH.empty())
            break;
        request.dialog = CaptureDetail;
        request.eventId = eventId;
        request.record = record;
        break;
    }
    default:
        break;
    }
    return request;
}

} // namespace Orlenta
