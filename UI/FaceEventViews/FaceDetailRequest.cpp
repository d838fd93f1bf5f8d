#include "FaceEventViews/FaceDetailRequest.h"

#include <QGraphicsItem>

namespace Orlenta {

FaceDetailRequest FaceDetailRequest::ForItem(const QGraphicsItem* item)
{
    FaceDetailRequest request;
    if (!item)
        return request;
    // A press may land on a child of a card (its library-name text); the card carries the data.
    const QGraphicsItem* card = item->topLevelItem();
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
