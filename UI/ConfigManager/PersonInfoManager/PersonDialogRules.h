#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Orlenta {

/// The input rules of the add and modify person dialog, apart from its widgets.
namespace PersonDialogRules {

constexpr int kMaxPhotoBytes = 262144;
/// The name field is cut once it holds this many characters or more ...
constexpr int kNameCutAtChars = 50;
/// ... to this many bytes of UTF-8.
constexpr int kNameCutBytes = 32;
/// The longest name the person block carries (local 8-bit, its terminating zero excluded).
constexpr int kNameFieldBytes = 63;

/// A photo file of 1 to 256 KB is taken.
bool PhotoSizeAccepted(qint64 bytes);

/// The name field after an edit: cut to kNameCutBytes once it has kNameCutAtChars or more.
QString CutNameField(const QString& text);

/// A person's birthday ("1990-1-5") as the birthday field shows it ("1990-01-05"); " " for an
/// empty or malformed one.
QString BirthdayFieldText(const QString& birthday);
/// The birthday field's text into year, month and day; all 0 for " ", empty or malformed text.
void ReadBirthdayField(const QString& text, int* year, int* month, int* day);

/// The country of a nation code (NationShort, any case) in the nation list; 0 when none.
int NationIndex(const QList<QStringList>& nations, const QString& code);

/// Where a person's place lies in the province list ([name, raw name, "unlimit", cities...]; the
/// first entry is the whole nation). province: the last real province whose name or raw name is
/// the person's, 0 when none. city: the index in the city combo (elements 2 onwards, so
/// "unlimit" is 0) of a real city of that province equal to the person's, 0 when none: a
/// province's own name or "unlimit" is never taken for a city.
struct Place
{
    int province = 0;
    int city = 0;
};
Place FindPlace(const QList<QStringList>& provinces, const QString& province, const QString& city);
/// The province and city a person is sent with: the raw province name and a real city of it;
/// both empty for the whole nation, the city empty for "unlimit" or a text that is no city of it.
void PlaceToSend(const QList<QStringList>& provinces, int provinceIndex, const QString& cityText,
                 QString* province, QString* city);

} // namespace PersonDialogRules
} // namespace Orlenta
