#include "Common/TaggedPhotoName.h"

#include "Common/LocalText.h"
#include "Common/SafePath.h"

#include <QFile>
#include <QRegularExpression>

namespace Orlenta {
namespace {

const int kMaxNameBytes = 32;
const int kMaxCertificateChars = 31;
const int kMaxPersonIdChars = 10;
const int kMaxCityBytes = 64;

const QRegularExpression& tagPattern()
{
    static const QRegularExpression pattern(QStringLiteral("[#][SNBCPTMAR]"));
    return pattern;
}

bool isRefused(QChar c)
{
    static const QString refused = QStringLiteral("./\\:*?\"<>|");
    return c.category() == QChar::Other_Control || refused.contains(c);
}

// A field that would split or leave its file name when written.
bool fieldReadsBack(const QString& text)
{
    for (QChar c : text) {
        if (isRefused(c))
            return false;
    }
    return !text.contains(tagPattern());
}

QString cutUtf8(const QString& text, int maxBytes)
{
    QString out;
    int bytes = 0;
    for (int i = 0; i < text.size();) {
        const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString piece = text.mid(i, len);
        bytes += piece.toUtf8().size();
        if (bytes > maxBytes)
            break;
        out += piece;
        i += len;
    }
    return out;
}

bool allDigits(const QString& text)
{
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString birthdayFrom(const QString& value)
{
    if (allDigits(value))
        return value.size() == 8 ? value.left(4) + '-' + value.mid(4, 2) + '-' + value.mid(6, 2)
                                 : QString();
    if (value.size() != 10 || value.at(4) != '-' || value.at(7) != '-')
        return QString();
    if (!allDigits(value.left(4)) || !allDigits(value.mid(5, 2)) || !allDigits(value.mid(8, 2)))
        return QString();
    return value;
}

} // namespace

QString ComposeTaggedPhotoName(const TaggedPhotoFields& f)
{
    const QString birthday = QString(f.birthday).remove(QLatin1Char('-'));
    const QString texts[] = {f.name,   birthday,        f.country, f.province,
                             f.city,   f.certificateNo, f.personId};
    for (const QString& text : texts) {
        if (!fieldReadsBack(text))
            return QString();
    }
    QString out = f.name;
    out += QStringLiteral("#S") + QString::number(f.gender);
    out += QStringLiteral("#B") + birthday;
    if (!f.country.isEmpty())
        out += QStringLiteral("#N") + f.country;
    if (!f.province.isEmpty())
        out += QStringLiteral("#P") + f.province;
    if (!f.city.isEmpty())
        out += QStringLiteral("#C") + f.city;
    out += QStringLiteral("#T") + QLatin1String(f.certificateType == 1 ? "1" : "2");
    if (!f.certificateNo.isEmpty())
        out += QStringLiteral("#M") + f.certificateNo;
    if (!f.personId.isEmpty())
        out += QStringLiteral("#R") + f.personId;
    out += QStringLiteral(".jpg");
    if (QFile::encodeName(out).size() > kMaxFileNameBytes)
        return QString();
    return out;
}

TaggedPhotoFields ParseTaggedPhotoName(const QString& fileName)
{
    TaggedPhotoFields f;
    const int dot = fileName.indexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? fileName : fileName.left(dot);
    const int firstTag = fileName.indexOf(tagPattern());
    const QString name = firstTag < 0 ? stem : stem.left(stem.indexOf(tagPattern()));
    // A name GBK cannot hold is kept, and cut, in UTF-8: it is read back the way it was cut.
    const QByteArray cut = ToLocal8BitLimited(name, kMaxNameBytes);
    f.name = ToLocal8Bit(name) == name.toUtf8() ? QString::fromUtf8(cut) : FromLocal8Bit(cut);
    if (firstTag < 0)
        return f;

    // The value after one tag, to the next tag or the end; found is false for a missing tag or
    // one at the very start of the stem. followed tells whether another tag ends the value.
    auto value = [&stem](const char* tag, bool* found, bool* followed = nullptr) {
        const int at = stem.indexOf(QLatin1String(tag));
        *found = at > 0;
        if (!*found)
            return QString();
        const int next = stem.indexOf(tagPattern(), at + 2);
        if (followed)
            *followed = next >= 0;
        return stem.mid(at + 2, next < 0 ? -1 : next - at - 2);
    };

    bool found = false;
    bool followed = false;
    const QString gender = value("#S", &found).left(1);
    if (found)
        f.gender = (gender == QLatin1String("1") || gender == QLatin1String("2")) ? gender.toInt()
                                                                                   : 0;
    const QString birthday = value("#B", &found);
    if (found)
        f.birthday = birthdayFrom(birthday);
    const QString country = value("#N", &found, &followed);
    if (found && followed && !country.isEmpty())
        f.country = country;
    f.province = value("#P", &found);
    const QString city = value("#C", &found);
    f.city = city.size() > kMaxCityBytes ? cutUtf8(city, kMaxCityBytes) : city;
    const QString type = value("#T", &found).left(1);
    if (found && (type == QLatin1String("0") || type == QLatin1String("1") ||
                  type == QLatin1String("2")))
        f.certificateType = type.toInt();
    f.certificateNo = value("#M", &found).left(kMaxCertificateChars);
    const QString id = value("#R", &found);
    if (id.size() <= kMaxPersonIdChars && allDigits(id))
        f.personId = id;
    return f;
}

QString TaggedFieldText(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        if (isRefused(c) || c == QLatin1Char('#'))
            c = QLatin1Char('_');
    }
    return out;
}

} // namespace Orlenta
