#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

namespace Sim {

/// A made-up person of the simulated face libraries: the identity a recognition reports and the
/// looks its pictures are drawn with.
struct SyntheticPerson
{
    QString name;
    QString cardId;
    int cardType = 1;
    int sex = 1; ///< 1 male, 2 female
    QDate birthday;
    QString province;
    QString city;
    QString address;
    QString library;

    QColor skin;
    QColor hair;
    QColor shirt;
    QColor eyes;
    int hairStyle = 0; ///< 0 short, 1 long, 2 bald, 3 bun
    bool glasses = false;
    bool beard = false;
    qreal faceWidth = 1.0; ///< relative to an average face
    qreal faceHeight = 1.0;

    /// count people, the same ones for the same seed.
    static QList<SyntheticPerson> MakePeople(int count, quint32 seed);
};

} // namespace Sim
