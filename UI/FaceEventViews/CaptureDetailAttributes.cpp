#include "FaceEventViews/CaptureDetailAttributes.h"

#include "Common/FaceData_info.h"
#include "Common/FaceExpressText.h"

namespace Orlenta {

FaceExpressCodes PickFaceExpressCodes(const QString& faceExpress)
{
    FaceExpressCodes picked;
    const QList<int> codes = ParseFaceExpress(faceExpress);
    for (int code : codes) {
        if (code < 1 || code > 14)
            continue;
        if (IsGlassesCode(code))
            picked.glassesCode = code;
        else
            picked.expressionCode = code;
    }
    return picked;
}

CaptureAttributeSwitches ComputeAttributeSwitches(const FaceData_info& event,
                                                  const AttributeSettings& settings,
                                                  bool expressionPictureLoaded)
{
    CaptureAttributeSwitches on;
    on.sex = event.SEX != 0 && settings.sexValid;
    on.age = event.AGE > 0 && settings.ageValid;
    on.beard = event.BEARD != 0 && settings.beardValid;
    on.race = event.RACE != 0 && settings.raceValid;
    on.mask = event.MASK != 0 && settings.maskValid;
    on.expression = expressionPictureLoaded && settings.expressValid;
    on.glasses = !event.FACE_EXPRESS.empty() && settings.glassValid;
    return on;
}

bool UsesCellCaption(int code)
{
    return static_cast<unsigned>(code) <= 1u;
}

} // namespace Orlenta
