#include "ConfigManager/PersonInfoManager/PersonDialogRules.h"

#include "ConfigManager/PersonInfoManager/PersonOperationBuilder.h"

#include <UICommonMdl/CommonFun.h>

namespace Orlenta {
namespace PersonDialogRules {
namespace {

constexpr int kFirstCity = 3; // [name, raw name, "unlimit", cities...]

bool isRealCity(const QStringList& entry, const QString& city)
{
    if (city.isEmpty())
        return false;
    for (int k = kFirstCity; k < entry.size(); ++k)
        if (entry[k] == city)
            return true;
    return false;
}

} // namespace

bool PhotoSizeAccepted(qint64 bytes)
{
    return bytes >= 1 && bytes <= kMaxPhotoBytes;
}

QString CutNameField(const QString& text)
{
    return text.size() >= kNameCutAtChars
               ? UICommonMdl::CommonFun::GetUtf8ValidByteLenString(text, kNameCutBytes)
               : text;
}

QString BirthdayFieldText(const QString& birthday)
{
    int y = 0, m = 0, d = 0;
    if (!PersonOperationBuilder::SplitBirthday(birthday, &y, &m, &d) || y <= 0 || m < 1 ||
        m > 12 || d < 1 || d > 31)
        return QStringLiteral(" ");
    return QStringLiteral("%1-%2-%3")
        .arg(y, 4, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(d, 2, 10, QLatin1Char('0'));
}

void ReadBirthdayField(const QString& text, int* year, int* month, int* day)
{
    PersonOperationBuilder::SplitBirthday(text, year, month, day);
}

int NationIndex(const QList<QStringList>& nations, const QString& code)
{
    for (int i = 0; i < nations.size(); ++i)
        if (nations[i].size() >= 2 && nations[i][1].compare(code, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

Place FindPlace(const QList<QStringList>& provinces, const QString& province, const QString& city)
{
    Place place;
    if (province.isEmpty())
        return place;
    for (int i = 1; i < provinces.size(); ++i) {
        const QStringList& e = provinces[i];
        if (e.size() >= 2 && (e[0] == province || e[1] == province))
            place.province = i;
    }
    if (place.province == 0)
        return place;
    const QStringList& entry = provinces[place.province];
    for (int k = kFirstCity; k < entry.size(); ++k)
        if (entry[k] == city) {
            place.city = k - 2;
            break;
        }
    return place;
}

void PlaceToSend(const QList<QStringList>& provinces, int provinceIndex, const QString& cityText,
                 QString* province, QString* city)
{
    province->clear();
    city->clear();
    if (provinceIndex <= 0 || provinceIndex >= provinces.size())
        return;
    const QStringList& entry = provinces[provinceIndex];
    if (entry.size() < 2)
        return;
    *province = entry[1];
    if (isRealCity(entry, cityText))
        *city = cityText;
}

} // namespace PersonDialogRules
} // namespace Orlenta
