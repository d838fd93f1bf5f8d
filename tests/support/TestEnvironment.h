#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace TestSupport {

/// A fresh host environment for one test: a temporary configuration folder (set as the host's
/// configuration folder) and a working folder with the built skin pictures and sounds, entered as
/// the current folder. The previous current folder is restored when the object goes.
class TestEnvironment
{
public:
    /// withDefaults: copy the shipped SystemConfig.ini, Settings.ini and Nation.xml.
    explicit TestEnvironment(bool withDefaults = false);
    ~TestEnvironment();

    QString ConfigDir() const;
    QString WorkDir() const;
    /// Writes text to a file in the configuration folder (replacing it); false on failure.
    bool WriteConfigFile(const QString& name, const QByteArray& text) const;

private:
    QTemporaryDir m_root;
    QString m_previousDir;
};

/// Where a test may keep outputs (screenshots) for a person to look at afterwards.
QString OutputDir();

/// The built plug-in file.
QString PluginFile();

/// The shipped data folder of the build.
QString DataDir();

} // namespace TestSupport
