#include "Common/ConfigPaths.h"

#include "Common/SafePath.h"

#include <Common/CGlobalDataCenter.h>

#include <QDir>
#include <QStringList>

namespace {

// "C:/x" or "C:x" names a place on another drive of a Windows host, never one in our folder.
bool hasDriveLetter(const QString& path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).unicode() < 0x80 &&
           path.at(0).isLetter();
}

} // namespace

QString GetConfigDir()
{
    return QString::fromStdString(Common::CGlobalDataCenter::GetInstance()->GetConfigDirPath());
}

QString MakeConfigSubPath(const QString& relPath)
{
    QDir dir(GetConfigDir());
    if (relPath.isEmpty())
        return dir.absolutePath();

    QString path = relPath;
    path.replace('\\', '/');
    if (QDir::isAbsolutePath(path) || path.startsWith('/') || hasDriveLetter(path))
        return QString();
    const QStringList parts = path.split('/', Qt::KeepEmptyParts);
    if (parts.contains(QStringLiteral("..")))
        return QString();

    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (!dir.cd(part) && !(dir.mkdir(part) && dir.cd(part)))
            return relPath;
        // A link planted on the way must not lead out of the folder, not even for a new level.
        if (!Orlenta::IsRealPathInside(GetConfigDir(), dir.absolutePath()))
            return QString();
    }
    // Nor one planted in place of the file.
    const QString answer = dir.absoluteFilePath(parts.last());
    return Orlenta::IsRealPathInside(GetConfigDir(), answer) ? answer : QString();
}

QString GetConfigFilePath(const QString& sub)
{
    return GetConfigDir() + QLatin1Char('/') + sub;
}

QString GetConfigDirUnderC()
{
    return QString::fromStdString(
        Common::CGlobalDataCenter::GetInstance()->GetConfigDirPathUnderC());
}
