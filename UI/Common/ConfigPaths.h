#pragma once

#include <QString>

/// The host's configuration folder.
QString GetConfigDir();

/// The absolute path of relPath ("\" or "/" separated) inside the configuration folder, creating
/// the folders on the way; the last part is not created. An empty relPath answers the folder
/// itself. A path that would leave the folder (absolute, with a ".." part, or through a symbolic
/// link on the way or in its last part) answers an empty text; a folder level that cannot be
/// created answers relPath unchanged.
QString MakeConfigSubPath(const QString& relPath);

/// The configuration folder, "/" and sub.
QString GetConfigFilePath(const QString& sub);

/// The host's alternative configuration folder.
QString GetConfigDirUnderC();
