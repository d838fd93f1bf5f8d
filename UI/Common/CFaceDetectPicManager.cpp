#include "Common/CFaceDetectPicManager.h"
#include "Common/SkinPicture.h"

#include "Common/FaceExpressText.h"

#include <UICommonMdl/CommonFun.h>

namespace Orlenta {
namespace {

const char kDefaultFace[] = "defaultFace";

template <int N> QString nameAt(const char* const (&names)[N], int code)
{
    return code >= 0 && code < N ? QString::fromLatin1(names[code]) : QString();
}

} // namespace

CFaceDetectPicManager::CFaceDetectPicManager(QObject* parent) : QObject(parent)
{
    m_skin = UICommonMdl::CommonFun::GetCurrnetSkin();
}

QString CFaceDetectPicManager::FeatureIconName(int code)
{
    static const char* const names[] = {"",         "glass-yes", "smile",    "anger",  "sadness",
                                        "disgust",  "fear",      "surprise", "normal", "laughter",
                                        "glass-no", "laughter",  "confused", "scream", "glass-yes"};
    return nameAt(names, code);
}

QString CFaceDetectPicManager::SexIconName(int code)
{
    static const char* const names[] = {kDefaultFace, "male", "female"};
    return nameAt(names, code);
}

QString CFaceDetectPicManager::RaceIconName(int code)
{
    static const char* const names[] = {kDefaultFace, kDefaultFace, "race-yellow", "race-black3",
                                        "race-white"};
    return nameAt(names, code);
}

QString CFaceDetectPicManager::MaskIconName(int code)
{
    static const char* const names[] = {kDefaultFace, kDefaultFace, "mask-no", "mask-yes"};
    return nameAt(names, code);
}

QString CFaceDetectPicManager::BeardIconName(int code)
{
    static const char* const names[] = {kDefaultFace, kDefaultFace, "beard-no", "beard-yes"};
    return nameAt(names, code);
}

QString CFaceDetectPicManager::SkinPicture(const QString& name) const
{
    return SkinPicture::OfSkin(m_skin, name + QStringLiteral(".png"));
}

void CFaceDetectPicManager::LoadAttributePixmaps()
{
    for (int code = 1; code < 15; ++code)
        m_featurePixmaps[code].load(SkinPicture(FeatureIconName(code)));
    for (int code = 0; code < 3; ++code)
        m_sexPixmaps[code].load(SkinPicture(SexIconName(code)));
    for (int code = 0; code < 5; ++code)
        m_racePixmaps[code].load(SkinPicture(RaceIconName(code)));
    for (int code = 0; code < 4; ++code) {
        m_maskPixmaps[code].load(SkinPicture(MaskIconName(code)));
        m_beardPixmaps[code].load(SkinPicture(BeardIconName(code)));
    }
}

QPixmap CFaceDetectPicManager::GetExpressionPixmap(int code) const
{
    return code >= 2 && code < 15 ? m_featurePixmaps[code] : QPixmap();
}

QPixmap CFaceDetectPicManager::GetSexPixmap(int code) const
{
    return code >= 0 && code < 3 ? m_sexPixmaps[code] : QPixmap();
}

QPixmap CFaceDetectPicManager::GetRacePixmap(int code) const
{
    return code >= 0 && code < 5 ? m_racePixmaps[code] : QPixmap();
}

QPixmap CFaceDetectPicManager::GetMaskPixmap(int code) const
{
    return code >= 0 && code < 4 ? m_maskPixmaps[code] : QPixmap();
}

QPixmap CFaceDetectPicManager::GetBeardPixmap(int code) const
{
    return code >= 0 && code < 4 ? m_beardPixmaps[code] : QPixmap();
}

QPixmap CFaceDetectPicManager::GetGlassPixmap(bool glasses) const
{
    return glasses ? QPixmap(SkinPicture(QStringLiteral("glass"))) : QPixmap();
}

void CFaceDetectPicManager::SetFeatureCodes(const QString& text)
{
    const QList<int> codes = ParseFaceExpress(text);
    for (int code : codes) {
        if (code <= 0 || code > 14)
            continue;
        if (IsGlassesCode(code))
            m_currentGlasses = m_featurePixmaps[code];
        else
            m_currentExpression = m_featurePixmaps[code];
    }
}

QPixmap CFaceDetectPicManager::GetCurrentExpressionPixmap() const
{
    if (m_currentExpression.isNull())
        return QPixmap(SkinPicture::Default(QStringLiteral("defaultFace.png")));
    return m_currentExpression;
}

QPixmap CFaceDetectPicManager::GetCurrentGlassesPixmap() const
{
    return m_currentGlasses;
}

} // namespace Orlenta
