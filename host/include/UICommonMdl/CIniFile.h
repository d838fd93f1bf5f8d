#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace UICommonMdl {

/// Reads keys of one ini file. Every read opens and parses the file anew, so changes are seen at
/// once and any number of threads may read concurrently.
///
/// Format: "[Section]" lines, "key=value" lines, comments starting with ';' or '#'. Names are
/// matched case-sensitively; white space around names and values is ignored; a value may be
/// enclosed in double quotes. Values are UTF-8; a value that is not valid UTF-8 is read as GBK.
/// Only a regular file of at most 1 MiB is read: anything else reads as a missing file.
class CIniFile
{
public:
    explicit CIniFile(const QString& path);

    QString FilePath() const { return m_path; }

    /// The value of section/key, or defaultValue when the file, the section or the key is missing.
    QVariant ReadValue(const QString& section, const QString& key,
                       const QVariant& defaultValue = QVariant()) const;
    /// The values of several keys of one section, in the order of keys, from one read of the
    /// file; defaultValue for each one that is missing.
    QVariantList ReadValues(const QString& section, const QStringList& keys,
                            const QVariant& defaultValue = QVariant()) const;

private:
    QString m_path;
};

} // namespace UICommonMdl
