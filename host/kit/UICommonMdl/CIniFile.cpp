#include <UICommonMdl/CIniFile.h>

#include <QFile>
#include <QTextStream>

namespace UICommonMdl {

CIniFile::CIniFile(const QString& path) : m_path(path) {}

QVariant CIniFile::ReadValue(const QString& section, const QString& key,
                             const QVariant& defaultValue) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return defaultValue;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool inSection = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const int end = line.indexOf(']');
            inSection = end > 0 && line.mid(1, end - 1).trimmed() == section;
            continue;
        }
        if (!inSection)
            continue;
        const int eq = line.indexOf('=');
        if (eq <= 0 || line.left(eq).trimmed() != key)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return defaultValue;
}

} // namespace UICommonMdl
