#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace Sim {

/// One candidate of a crafted face-recognition alarm: a face-library person and the library
/// pictures that matched (JPEG bytes).
struct FaceAlarmCandidate
{
    QString name;
    QString cardId;
    int cardType = 1;
    int sex = 1; ///< 1 male, 2 female
    QDate birthday = QDate(1985, 6, 15);
    QString province;
    QString city;
    QString address;
    QString library; ///< a null text leaves the library-name pointer null
    int similarity = 90;
    QList<QByteArray> pictures;
};

} // namespace Sim
