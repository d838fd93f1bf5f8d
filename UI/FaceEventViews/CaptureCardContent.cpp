#include "FaceEventViews/CaptureCardContent.h"
#include "Common/SkinPicture.h"

#include "Common/CFeatureNameManager.h"
#include "Common/FaceData_info.h"
#include "Common/FaceExpressText.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

struct CodeIcon
{
    int code;
    const char* icon;
    int storedCode;
};

// Code 14 (sunglasses) counts as code 1; code 11 has an icon of its own on the card.
const CodeIcon kCodeIcons[] = {
    {1, "glass-yes", 1}, {2, "smile", 2},      {3, "anger", 3},    {4, "sadness", 4},
    {5, "disgust", 5},   {6, "fear", 6},       {7, "surprise", 7}, {8, "normal", 8},
    {9, "laughter", 9},  {10, "glass-no", 10}, {11, "happy", 11},  {12, "confused", 12},
    {13, "scream", 13},  {14, "glass-yes", 1},
};

const CodeIcon* findCode(int code)
{
    const auto it = std::find_if(std::begin(kCodeIcons), std::end(kCodeIcons),
                                 [code](const CodeIcon& entry) { return entry.code == code; });
    return it == std::end(kCodeIcons) ? nullptr : it;
}

} // namespace

QString CaptureCardContent::DefaultFacePath()
{
    return Orlenta::SkinPicture::Default(QStringLiteral("defaultFace.png"));
}

QString CaptureCardContent::SkinPicture(const QString& skin, const QString& name)
{
    return Orlenta::SkinPicture::OfSkin(skin, name + QStringLiteral(".png"));
}

CaptureCardContent CaptureCardContent::FromRecord(const FaceData_info& record,
                                                  const Orlenta::AttributeSettings& switches,
                                                  const QString& skin)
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
        if (IsGlassesCode(entry->code)) {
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
