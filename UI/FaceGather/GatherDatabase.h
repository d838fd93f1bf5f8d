#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace Orlenta {

/// Gather.db beside the gathered photos in one folder: the table GatherTable, one row per
/// gathered person, keyed by use on FILE_NAME (the photo's tagged file name). Every value is
/// bound; failures are logged and answered, never taken for success. One thread at a time.
class GatherDatabase
{
public:
    /// A row as the page query gives it: FILE_NAME, PERSON_NAME, GENDER, BIRTHDAY,
    /// CERTIFICATE_TYPE, CERTIFICATE_ID, COUNTRY, PROVINCE, CITY, ADDRESS, PERSON_ID, SYNC_STATE.
    static const int kRowTexts = 12;
    /// The details of a save: the row's texts from PERSON_NAME to PERSON_ID.
    static const int kDetailTexts = 10;

    explicit GatherDatabase(const QString& folder);
    ~GatherDatabase();
    GatherDatabase(const GatherDatabase&) = delete;
    GatherDatabase& operator=(const GatherDatabase&) = delete;

    QString Folder() const { return m_folder; }
    /// Opens (or creates) the file and the table; 0 when the table is there, 1 when already open
    /// or opening or creating failed.
    int Open();
    /// 0 when a connection was closed; 1 when there was none or closing failed.
    int Close();
    bool IsOpen() const { return m_db != nullptr; }

    /// Rows of the table; -1 when the count gives no row, -2 when it cannot be asked.
    int Count();
    /// One page, newest first (page counts from 1); false on a failed query.
    bool QueryPage(int page, int perPage, QList<QStringList>* rows);

    /// Inserts (empty oldFileName) or updates the row of oldFileName. 0 success; 1 SQL failure
    /// or an update that matched no row; 2 for a details list of another size or a missing photo.
    int Save(const QString& oldFileName, const QString& newFileName, const QStringList& details);
    /// Sets SYNC_STATE and UPDATE_TIME; 0, or 1 on failure or when no row matched.
    int SaveStatus(const QString& fileName, int state);
    /// Deletes the rows of that file name; 0 or 1.
    int ExecDelete(const QString& fileName);

    QStringList AllFileNames();
    QStringList NamelessFileNames();
    /// Removes each photo; the rows of the photos that are gone afterwards are deleted in one
    /// transaction. A row whose photo stays keeps its row. Answers the rows deleted, -1 on failure.
    int DeleteWithPhotos(const QStringList& fileNames);

    /// folder + "/" + fileName, or an empty text when the name is no plain file name of the folder.
    QString PhotoPath(const QString& fileName) const;

private:
    bool exec(const char* sql);
    bool queryTexts(const char* sql, QStringList* out);

    QString m_folder;
    sqlite3* m_db = nullptr;
};

} // namespace Orlenta
