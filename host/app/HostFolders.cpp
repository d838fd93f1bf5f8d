#include "HostFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

bool copyMissing(const QString& from, const QString& to, QString* error)
{
    const QFileInfo source(from);
    if (!source.exists())
        return true;
    if (source.isDir()) {
        QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!copyMissing(file, to + file.mid(from.size()), error))
                return false;
        }
        return true;
    }
    if (QFileInfo::exists(to))
        return true;
    if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::copy(from, to)) {
        *error = QStringLiteral("cannot copy %1 to %2").arg(from, to);
        return false;
    }
    return true;
}

} // namespace

bool PrepareConfigFolder(const QString& dataDir, const QString& configDir, QString* error)
{
    if (!QDir().mkpath(configDir)) {
        *error = QStringLiteral("cannot create %1").arg(configDir);
        return false;
    }
    for (const char* name : {"SystemConfig.ini", "Settings.ini", "Nation.xml"}) {
        if (!copyMissing(dataDir + "/config/" + name, configDir + "/" + name, error))
            return false;
    }
    return true;
}

bool PrepareWorkFolder(const QString& dataDir, const QString& workDir, QString* error)
{
    if (!QDir().mkpath(workDir)) {
        *error = QStringLiteral("cannot create %1").arg(workDir);
        return false;
    }
    for (const char* name : {"Skin", "sound", "WndSplit.xml"}) {
        if (!copyMissing(dataDir + "/" + name, workDir + "/" + name, error))
            return false;
    }
    return true;
}
