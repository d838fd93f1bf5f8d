#include "FaceEventViews/CaptureCardContent.h"
#include "Common/SkinPicture.h"

#include "Common/CFeatureNameManager.h"
#include "Common/CSystemCfgManager.h"
#include "Common/FaceData_info.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

struct CodeIcon
{
    int code;
    bool glasses;
    const char* icon;
    int storedCode;
};

// Code 14 (sunglasses) counts as code 1; code 11 has an icon of its own on the card.
const CodeIcon kCodeIcons[] = {
    {1, true, "glass-yes", 1},  {2, false, "smile", 2},     {3, false, "anger", 3},
    {4, false, "sadness", 4},   {5, false, "disgust", 5},   {6, false, "fear", 6},
    {7, false, "surprise", 7},  {8, false, "normal", 8},    {9, false, "laughter", 9},
    {10, true, "glass-no", 10}, {11, false, "happy", 11},   {12, false, "confused", 12},
    {13, false, "scream", 13},  {14, true, "glass-yes", 1},
};

const CodeIcon* findCode(int code)
{
    const auto it = std::find_if(std::begin(kCodeIcons), std::end(kCodeIcons),
                                 [code](const CodeIcon& entry) { return entry.code == code; });
    return it == std::end(kCodeIcons) ? nullptr : it;
}

} // namespace

CaptureCardContent::Switches CaptureCardContent::Switches::FromSettings()
{
    const QSharedPointer<CSystemCfgManager> cfg = CSystemCfgManager::Instance();
    Switches switches;
    switches.ageValid = cfg->GetAgeValid();
    switches.sexValid = cfg->GetSexValid();
    switches.expressValid = cfg->GetExpressValid();
    switches.glassValid = cfg->GetGlassValid();
    return switches;
}

QString CaptureCardContent::DefaultFacePath()
{
    return Orlenta::SkinPicture::Default(QStringLiteral("defaultFace.png"));
}

QString CaptureCardContent::SkinPicture(const QString& skin, const QString& name)
{
    return Orlenta::SkinPicture::OfSkin(skin, name + QStringLiteral(".png"));
}

CaptureCardContent CaptureCardContent::FromRecord(const FaceData_info& record,
                                                  const Switches& switches, const QString& skin)
{
    CFeatureNameManager* names = CFeatureNameManager::Instance();
    CaptureCardContent card;
    card.facePath = QString::fromStdString(record.DETECT_PICPATH);
    card.stranger = record.STRANGER;
    card.ageText = QString::number(record.AGE);
    card.eventId = QString::fromStdString(record.EVENTID);
    card.timeText = QString::fromStdString(record.DETECTTIME);
    card.channelName = QString::fromStdString(record.CHANNELNAME);
    card.ageShown = record.AGE > 0 && switches.ageValid;

    card.sexText = names->GetSexName(record.SEX);
    if (!switches.sexValid || record.SEX == 0) {
        card.sexText = QCoreApplication::translate("CFaceCaptureItem", "Sex");
        card.sexIconPath = DefaultFacePath();
    } else if (record.SEX == 1) {
        card.sexIconPath = SkinPicture(skin, QStringLiteral("male"));
    } else if (record.SEX == 2) {
        card.sexIconPath = SkinPicture(skin, QStringLiteral("female"));
    }

    card.expressionIconPath = SkinPicture(skin, QStringLiteral("normal"));
    if (record.EXPRESS_COUNT < 1) {
        card.glassesText = QCoreApplication::translate("CFaceCaptureItem", "Glass");
        card.expressionText = QCoreApplication::translate("CFaceCaptureItem", "Express");
        return card;
    }
    // The count comes from outside; never read past the code array.
    const int count = std::min<int>(record.EXPRESS_COUNT, int(std::size(record.EXPRESS_CODES)));
    for (int i = 0; i < count; ++i) {
        const CodeIcon* entry = findCode(record.EXPRESS_CODES[i]);
        if (!entry)
            continue;
        const QString icon = SkinPicture(skin, QString::fromLatin1(entry->icon));
        if (entry->glasses) {
            card.glassesCode = entry->storedCode;
            card.glassesIconPath = icon;
        } else {
            card.expressionCode = entry->storedCode;
            card.expressionIconPath = icon;
        }
    }
    card.glassesText = names->GetFeatureName(card.glassesCode);
    card.expressionText = names->GetFeatureName(card.expressionCode);
    card.expressionShown = card.expressionCode != -1 && switches.expressValid;
    if (!card.expressionShown)
        card.expressionText = QCoreApplication::translate("CFaceCaptureItem", "Express");
    card.glassesShown = card.glassesCode != -1 && switches.glassValid;
    if (!card.glassesShown)
        card.glassesText = QCoreApplication::translate("CFaceCaptureItem", "Glass");
    return card;
}
