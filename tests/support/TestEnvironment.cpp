/*
 * Sets up the folders a test program runs in and offers helpers for their files. Construction
 * fills a temporary folder from the build's data and makes its working part the current folder, on
 * which relative skin paths depend. The configuration part can be emptied and refilled between
 * tests without touching the working part.
 */
#include "TestEnvironment.h"

#include <Common/CGlobalDataCenter.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace TestSupport {
namespace {

// Only files are visited, so empty folders are not recreated. Cutting off the from prefix keeps
// the relative path: /d/Skin/A/x.png copied from /d/Skin ends up in to + /A/x.png.
void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

} // namespace

TestEnvironment::TestEnvironment(bool withDefaults) : m_previousDir(QDir::currentPath())
{
    ResetConfig(withDefaults);
    QDir().mkpath(WorkDir());
    copyTree(DataDir() + "/Skin", WorkDir() + "/Skin");
    copyTree(DataDir() + "/sound", WorkDir() + "/sound");
    QFile::copy(DataDir() + "/WndSplit.xml", WorkDir() + "/WndSplit.xml");
    QDir::setCurrent(WorkDir());
}

// Leaves the temporary folder before m_root, destroyed after this body, removes it.
TestEnvironment::~TestEnvironment()
{
    QDir::setCurrent(m_previousDir);
}

QString TestEnvironment::ConfigDir() const
{
    return m_root.path() + "/config";
}

QString TestEnvironment::WorkDir() const
{
    return m_root.path() + "/work";
}

bool TestEnvironment::ResetConfig(bool withDefaults) const
{
    QDir config(ConfigDir());
    // Removing a folder that does not exist succeeds, so the first call works too. Emptying comes
    // before copying because QFile::copy does not overwrite.
    if (!config.removeRecursively() || !QDir().mkpath(ConfigDir()))
        return false;
    Common::CGlobalDataCenter::GetInstance()->SetConfigDirPath(ConfigDir().toStdString());
    if (withDefaults) {
        for (const char* name : {"SystemConfig.ini", "Settings.ini", "Nation.xml"}) {
            if (!QFile::copy(DataDir() + "/config/" + name, ConfigDir() + "/" + name))
                return false;
        }
    }
    return true;
}

bool TestEnvironment::WriteConfigFile(const QString& name, const QByteArray& text) const
{
    QFile file(ConfigDir() + "/" + name);
    // A short write counts as failure, while an empty text succeeds.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

QString OutputDir()
{
    const QString dir = qEnvironmentVariable("ORLENTA_TEST_OUTPUT", QDir::tempPath());
    QDir().mkpath(dir);
    return dir;
}

QString SkinFile(const QString& fileName, const QString& skin)
{
    return QStringLiteral("./Skin/%1/Orlenta/Orlenta/%2").arg(skin, fileName);
}

// An empty file and an unreadable one give the same result.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PluginFile()
{
    return QStringLiteral(ORLENTA_PLUGIN_FILE);
}

QString DataDir()
{
    return QStringLiteral(ORLENTA_DATA_DIR);
}

} // namespace TestSupport
