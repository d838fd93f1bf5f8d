#pragma once

#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Orlenta {

/// Reads a folder of tagged photos (the gathered-photo file names) into local persons and checks
/// their places against the province, city and nation tables. The tables are read once, when the
/// reader is made, so a folder of many files costs one read of each table.
class BatchAddPhotoReader
{
public:
    /// At most this many files of a folder are read.
    static constexpr int kMaxFiles = 10000;
    /// A file of more KiB (rounded down) than this is skipped.
    static constexpr qint64 kMaxKiB = 256;

    /// Reads Province.xml and Nation.xml of the configuration folder.
    static BatchAddPhotoReader FromConfigFolder();
    /// Province entries [shown name, canonical name, "unlimit", cities...] after the whole-country
    /// entry; nation entries [native name, short name, English name].
    BatchAddPhotoReader(QList<QStringList> provinces, QList<QStringList> nations);

    /// The photo files of the folder: files (no links) whose name holds ".jpg" in any letter
    /// case, sorted by name without regard to case, at most kMaxFiles; truncated tells whether
    /// there were more.
    static QStringList ListPhotoFiles(const QString& folder, bool* truncated);
    /// One person per listed file of the folder that is not too large, in list order: the fields
    /// of its name, its path, the device, its position in the list as local id, not selected, not
    /// modelled.
    QVector<Person_info> ReadFiles(const QString& folder, const QStringList& files,
                                   qint64 deviceHandle) const;
    /// ReadFiles of ListPhotoFiles.
    QVector<Person_info> ReadFolder(const QString& folder, qint64 deviceHandle,
                                    bool* truncated) const;

    /// Reads the fields of one tagged file name into person; places that fail their check stay
    /// empty.
    void ParsePhotoFileName(const QString& fileName, Person_info& person) const;

    /// The short name of the nation that holds text as one of its names; empty when none does.
    QString LookupNation(const QString& text) const;
    /// Accepts a province's shown or canonical name or one of its cities, and rewrites province
    /// to that province's canonical name; a rejected one becomes empty.
    bool CheckProvince(QString& province) const;
    /// Whether city is a city of some province (never a province's name nor its "unlimit").
    bool CheckCity(const QString& city) const;
    /// yyyy-MM-dd: ten characters, "-" at 4 and 7, ASCII digits elsewhere.
    static bool CheckDate(const QString& text);
    /// Every character an ASCII digit; the empty text passes.
    static bool IsAllDigits(const QString& text);

private:
    QList<QStringList> m_provinces; ///< real provinces only
    QList<QStringList> m_nations;
};

} // namespace Orlenta
