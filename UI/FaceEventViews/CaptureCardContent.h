#pragma once

#include "Common/AttributeSettings.h"

#include <QString>

struct FaceData_info;

/// What a snapshot card shows of one event, decided from the record, the attribute switches of
/// the settings and the skin. Texts are translated in the context "CFaceCaptureItem".
struct CaptureCardContent
{
    QString facePath;
    QString eventId;
    QString timeText;
    QString channelName;
    bool stranger = false;

    QString ageText;
    bool ageShown = false;

    /// Empty when the sex code has no icon.
    QString sexIconPath;
    QString sexText;

    QString expressionIconPath;
    int expressionCode = -1;
    QString expressionText;
    bool expressionShown = false;

    QString glassesIconPath;
    int glassesCode = -1;
    QString glassesText;
    bool glassesShown = false;

    /// The card honours the age, sex, expression and glasses switches.
    static CaptureCardContent FromRecord(const FaceData_info& record,
                                         const Orlenta::AttributeSettings& switches,
                                         const QString& skin);

    /// The default face of the DustyBlue skin, shown in place of an attribute that is off.
    static QString DefaultFacePath();
    /// The module's picture "<name>.png" of the given skin.
    static QString SkinPicture(const QString& skin, const QString& name);
};
