#include "Common/SafePath.h"

#include <QDir>

namespace Orlenta {

QString SafeFileName(const QString& name)
{
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    QString out = name;
    for (QChar& c : out) {
        if (kForbidden.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        return QStringLiteral("_");
    return out;
}

bool IsPathInside(const QString& folder, const QString& path)
{
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString full = QDir::cleanPath(QDir(folder).absoluteFilePath(path));
    return full.startsWith(base + QLatin1Char('/')) && full.size() > base.size() + 1;
}

QString SafeChildPath(const QString& folder, const QString& name)
{
    const QString child = QDir::cleanPath(folder) + QLatin1Char('/') + SafeFileName(name);
    return IsPathInside(folder, child) ? child : QString();
}

} // namespace Orlenta
