#include <UICommonMdl/CIniFile.h>

#include <UICommonMdl/ReadBoundedFile.h>

#include <QTextCodec>
#include <QVector>

namespace UICommonMdl {
namespace {

QByteArray trimmed(const char* begin, const char* end)
{
    while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\r'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r'))
        --end;
    return QByteArray::fromRawData(begin, int(end - begin));
}

// Far above any settings file; a larger one is refused rather than read into memory.
const qint64 kMaxIniBytes = 1 << 20;

// Values are UTF-8; a value that is not valid UTF-8 was written by an editor in the Chinese code
// page, so it is read as GBK.
QString decodeValue(const QByteArray& value)
{
    QTextCodec::ConverterState state;
    const QString text =
        QTextCodec::codecForMib(106)->toUnicode(value.constData(), value.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    static QTextCodec* const gbk = QTextCodec::codecForName("GBK");
    return gbk ? gbk->toUnicode(value) : text;
}

} // namespace

CIniFile::CIniFile(const QString& path) : m_path(path) {}

QVariant CIniFile::ReadValue(const QString& section, const QString& key,
                             const QVariant& defaultValue) const
{
    return ReadValues(section, {key}, defaultValue).first();
}

QVariantList CIniFile::ReadValues(const QString& section, const QStringList& keys,
                                  const QVariant& defaultValue) const
{
    QVariantList values;
    for (int i = 0; i < keys.size(); ++i)
        values << defaultValue;
    // Read in one go and scan the bytes: settings are read on hot paths (every face alarm), so
    // the file is parsed without a text stream and only the found values are decoded.
    QByteArray content;
    if (!ReadBoundedFile(m_path, kMaxIniBytes, &content))
        return values;
    const QByteArray wantedSection = section.toUtf8();
    QList<QByteArray> wantedKeys;
    for (const QString& key : keys)
        wantedKeys << key.toUtf8();
    QVector<bool> found(keys.size(), false);
    int missing = keys.size();

    const char* p = content.constData();
    const char* const end = p + content.size();
    if (end - p >= 3 && p[0] == '\xEF' && p[1] == '\xBB' && p[2] == '\xBF')
        p += 3;
    bool inSection = false;
    while (p < end && missing > 0) {
        const char* eol = static_cast<const char*>(memchr(p, '\n', size_t(end - p)));
        if (!eol)
            eol = end;
        const QByteArray line = trimmed(p, eol);
        p = eol + 1;
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const int close = line.indexOf(']');
            inSection = close > 0 &&
                        trimmed(line.constData() + 1, line.constData() + close) == wantedSection;
            continue;
        }
        if (!inSection)
            continue;
        const int eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        // The first line of a key counts.
        const int k = wantedKeys.indexOf(trimmed(line.constData(), line.constData() + eq));
        if (k < 0 || found[k])
            continue;
        QByteArray value = trimmed(line.constData() + eq + 1, line.constData() + line.size());
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        values[k] = decodeValue(value);
        found[k] = true;
        --missing;
    }
    return values;
}

} // namespace UICommonMdl
