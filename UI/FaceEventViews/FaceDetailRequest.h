#pragma once

#include "Common/FaceData_info.h"

#include <string>

class QGraphicsItem;

namespace Orlenta {

/// Item data by which a face card tells the picture scene what it shows.
enum FaceCardDataRole
{
    /// The event id (QString).
    FaceCardEventIdRole = 0,
    /// A FaceCardKind (int).
    FaceCardKindRole = 1,
    /// A copy of the snapshot's FaceData_info (capture cards only).
    FaceCardRecordRole = 2,
};

enum FaceCardKind
{
    FaceCaptureCard = 0,
    FaceRecognitionCard = 1,
};

/// Which detail dialog a press on a card asks for, with what it hands over.
struct FaceDetailRequest
{
    enum Dialog
    {
        None,
        CaptureDetail,
        CandidateDetail,
    };

    Dialog dialog = None;
    std::string eventId;
    /// The snapshot (CaptureDetail only).
    FaceData_info record;

    /// The request of the card that item belongs to (a card or one of its children): a
    /// recognition card asks for the candidate detail; a capture card for the capture detail,
    /// but only when its record has both the face and the scene picture path; anything else for
    /// nothing.
    static FaceDetailRequest ForItem(const QGraphicsItem* item);
};

} // namespace Orlenta
