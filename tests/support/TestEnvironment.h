#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace TestSupport {

/// The host environment of one test program, made once in initTestCase: a temporary configuration
/// folder (set as the host's configuration folder) and a working folder with the built skin
/// pictures and sounds, entered as the current folder. Tests that need an untouched configuration
/// empty it with ResetConfig (in init()). The previous current folder is restored when the object
/// goes.
class TestEnvironment
{
public:
    /// withDefaults: copy the shipped SystemConfig.ini, Settings.ini and Nation.xml.
    explicit TestEnvironment(bool withDefaults = false);
    ~TestEnvironment();

    QString ConfigDir() const;
    QString WorkDir() const;
    /// Empties the configuration folder and sets it as the host's again; withDefaults: then copies
    /// the shipped defaults into it.
    bool ResetConfig(bool withDefaults = false) const;
    /// Writes text to a file in the configuration folder (replacing it); false on failure.
    bool WriteConfigFile(const QString& name, const QByteArray& text) const;

private:
    QTemporaryDir m_root;
    QString m_previousDir;
};

/// Where a test may keep outputs (screenshots) for a person to look at afterwards.
QString OutputDir();

/// A picture of the module's skin folder as the environment holds it, relative to the working
/// folder; an empty fileName gives the folder itself (ending in "/").
QString SkinFile(const QString& fileName, const QString& skin = QStringLiteral("DustyBlue"));

/// The contents of a file; empty when it cannot be read.
QByteArray ReadFile(const QString& path);

/// The built plug-in file.
QString PluginFile();

/// The shipped data folder of the build.
QString DataDir();

} // namespace TestSupport
