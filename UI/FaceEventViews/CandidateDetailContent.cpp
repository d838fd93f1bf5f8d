#include "FaceEventViews/CandidateDetailContent.h"

#include <QCoreApplication>

#include <algorithm>

namespace Orlenta {
namespace CandidateDetailContent {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CCandidateDetailDlg", text);
}

} // namespace

QString GenderText(int sex)
{
    switch (sex) {
    case 1:
        return tr("male");
    case 2:
        return tr("Female");
    default:
        return tr("Unknown");
    }
}

QString CardTypeText(int cardType)
{
    switch (cardType) {
    case 1:
        return tr("Identity Card");
    case 2:
        return tr("Passport");
    default:
        return tr("Unknown");
    }
}

QString ProvinceName(const QList<QStringList>& provinces, const QString& stored)
{
    for (const QStringList& list : provinces) {
        if (list.contains(stored, Qt::CaseSensitive))
            return list.first();
    }
    return stored;
}

QString AddressText(const QString& province, const QString& city)
{
    return province + QLatin1Char('-') + city;
}

int StripCandidateCount(int candidateNum, int candidateRows)
{
    return std::max(0, std::min({candidateNum, candidateRows, kMaxStripCandidates}));
}

QPointF StripItemPosition(int i, qreal itemWidth, qreal viewportX)
{
    if (i <= 0)
        return QPointF(viewportX + 8, 12);
    if (i == 1)
        return QPointF(113, 12);
    return QPointF(i * itemWidth + 15 * i, 12);
}

} // namespace CandidateDetailContent
} // namespace Orlenta
