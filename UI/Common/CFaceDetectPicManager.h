#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

namespace Orlenta {

/// Icons of the face-attribute codes from the current skin (see SkinPicture),
/// and the expression and glasses icons picked from one event's FACE_EXPRESS text.
class CFaceDetectPicManager : public QObject
{
    Q_OBJECT
public:
    explicit CFaceDetectPicManager(QObject* parent = nullptr);

    /// Loads every attribute icon of the current skin; owners call it once after construction.
    void LoadAttributePixmaps();

    /// The feature icon of an expression code 2 to 14; empty otherwise (code 1 included).
    QPixmap GetExpressionPixmap(int code) const;
    /// Icons of the code tables: sex 0-2, race 0-4, mask 0-3, beard 0-3; empty otherwise.
    QPixmap GetSexPixmap(int code) const;
    QPixmap GetRacePixmap(int code) const;
    QPixmap GetMaskPixmap(int code) const;
    QPixmap GetBeardPixmap(int code) const;
    /// true: the skin's "glass.png"; false: an empty picture.
    QPixmap GetGlassPixmap(bool glasses) const;

    /// Picks the current icons from a FACE_EXPRESS text: codes 1, 10 and 14 the glasses icon,
    /// the other codes 1 to 14 the expression icon; a later code of a kind replaces an earlier
    /// one, and a kind the text lacks keeps the icon of an earlier call.
    void SetFeatureCodes(const QString& text);
    /// The picked expression icon, or the DustyBlue skin's default face when none was picked.
    QPixmap GetCurrentExpressionPixmap() const;
    /// The picked glasses icon; empty when none was picked.
    QPixmap GetCurrentGlassesPixmap() const;

    /// Icon file names (without folder and ".png") of the tables; "" outside them.
    static QString FeatureIconName(int code);
    static QString SexIconName(int code);
    static QString RaceIconName(int code);
    static QString MaskIconName(int code);
    static QString BeardIconName(int code);

private:
    QString SkinPicture(const QString& name) const;

    QPixmap m_featurePixmaps[15];
    QPixmap m_sexPixmaps[3];
    QPixmap m_racePixmaps[5];
    QPixmap m_maskPixmaps[4];
    QPixmap m_beardPixmaps[4];
    QPixmap m_currentExpression;
    QPixmap m_currentGlasses;
    QString m_skin = QStringLiteral("DustyBlue");
};

} // namespace Orlenta
