#pragma once

#include "Common/AttributeSettings.h"

#include <QString>

struct FaceData_info;

namespace Orlenta {

/// Whether each attribute cell of the capture-detail dialog shows the attribute's own icon (on)
/// or the default face (off).
struct CaptureAttributeSwitches
{
    bool sex = true;
    bool age = true;
    bool expression = true;
    bool glasses = true;
    bool race = true;
    bool mask = true;
    bool beard = true;
};

/// The last expression code and the last glasses code of a FACE_EXPRESS text (-1 for none).
struct FaceExpressCodes
{
    int expressionCode = -1;
    int glassesCode = -1;
};

/// Reads a FACE_EXPRESS text: parts outside 1 to 14 are skipped, and a later code of a kind
/// replaces an earlier one.
FaceExpressCodes PickFaceExpressCodes(const QString& faceExpress);

/// The switches of one event. expressionPictureLoaded: the picture of the expression code could
/// be loaded.
CaptureAttributeSwitches ComputeAttributeSwitches(const FaceData_info& event,
                                                  const AttributeSettings& settings,
                                                  bool expressionPictureLoaded);

/// Whether a beard, mask or race code shows the cell's own caption (codes 0 and 1) rather than
/// the code's name (every other code, negative ones included).
bool UsesCellCaption(int code);

} // namespace Orlenta
