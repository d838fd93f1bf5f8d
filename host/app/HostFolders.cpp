#include "HostFolders.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

enum class Existing { Keep, ReplaceOlder };

/// Copies from (a file, or a folder's files) to to. A file that is there is kept, or with
/// ReplaceOlder replaced when the shipped one is newer.
bool copyFiles(const QString& from, const QString& to, Existing existing, QString* error)
{
    const QFileInfo source(from);
    if (!source.exists())
        return true;
    if (source.isDir()) {
        QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!copyFiles(file, to + file.mid(from.size()), existing, error))
                return false;
        }
        return true;
    }
    const QFileInfo target(to);
    if (target.exists()) {
        if (existing == Existing::Keep || target.lastModified() >= source.lastModified())
            return true;
        if (!QFile::remove(to)) {
            *error = QStringLiteral("cannot replace %1").arg(to);
            return false;
        }
    }
    if (!QDir().mkpath(target.absolutePath()) || !QFile::copy(from, to)) {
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
        if (!copyFiles(dataDir + "/config/" + name, configDir + "/" + name, Existing::Keep, error))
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
    // Skins and sounds follow the shipped ones; the window layouts may have been edited.
    for (const char* name : {"Skin", "sound"}) {
        if (!copyFiles(dataDir + "/" + name, workDir + "/" + name, Existing::ReplaceOlder, error))
            return false;
    }
    return copyFiles(dataDir + "/WndSplit.xml", workDir + "/WndSplit.xml", Existing::Keep, error);
}
