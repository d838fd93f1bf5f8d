#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace Orlenta {

/// Texts and strip arithmetic of the candidate-detail dialog, apart from its widgets. Texts are
/// translated in the dialog's context "CCandidateDetailDlg".
namespace CandidateDetailContent {

/// At most this many candidates get a thumbnail in the strip (item 0 is the event's face).
constexpr int kMaxStripCandidates = 49;

/// "male" for 1, "Female" for 2, "Unknown" otherwise.
QString GenderText(int sex);
/// "Identity Card" for 1, "Passport" for 2, "Unknown" otherwise.
QString CardTypeText(int cardType);

/// The province of a stored province text: the first entry of the first province list that
/// holds the text exactly (case-sensitive); the text itself when no list holds it.
QString ProvinceName(const QList<QStringList>& provinces, const QString& stored);
/// "<province>-<city>".
QString AddressText(const QString& province, const QString& city);

/// How many candidate thumbnails the strip shows: the event's candidate number, the candidate
/// rows and the strip limit, whichever is least (never below 0).
int StripCandidateCount(int candidateNum, int candidateRows);
/// Where item i of the strip goes: the event's face (i = 0) at viewportX + 8, the first
/// candidate at 113, candidate item i >= 2 at i * itemWidth + 15 * i; all at y 12.
QPointF StripItemPosition(int i, qreal itemWidth, qreal viewportX);

} // namespace CandidateDetailContent
} // namespace Orlenta
