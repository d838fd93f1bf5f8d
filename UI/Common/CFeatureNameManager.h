#pragma once

#include <QMap>
#include <QObject>
#include <QString>

/// Display names of the face-attribute codes (feature, sex, mask, beard, race), translated in the
/// context "CFeatureNameManager" when the process-wide object is made.
class CFeatureNameManager : public QObject
{
    Q_OBJECT
public:
    /// The process-wide object, made with its tables on the first call (any thread); never
    /// destroyed.
    static CFeatureNameManager* Instance();

    /// The code's text; "" for a code the table lacks.
    QString GetFeatureName(int code) const;
    QString GetSexName(int code) const;
    QString GetMaskName(int code) const;
    QString GetBeardName(int code) const;
    QString GetRaceName(int code) const;

private:
    CFeatureNameManager();
    void FillTables();

    QMap<int, QString> m_featureNames;
    QMap<int, QString> m_sexNames;
    QMap<int, QString> m_maskNames;
    QMap<int, QString> m_beardNames;
    QMap<int, QString> m_raceNames;
};
