#pragma once

#include <QString>

/// Prepares the host's folders from the shipped data folder: the configuration folder gets
/// SystemConfig.ini, Settings.ini and Nation.xml, the working folder Skin/, sound/ and
/// WndSplit.xml. Configuration files and WndSplit.xml that exist are left alone; skin pictures
/// and sounds are replaced when the shipped file is newer. Answers false (with error) on a failed
/// copy.
bool PrepareConfigFolder(const QString& dataDir, const QString& configDir, QString* error);
bool PrepareWorkFolder(const QString& dataDir, const QString& workDir, QString* error);
