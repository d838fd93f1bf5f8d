#include "FaceGather/GatherDatabase.h"

#include "Common/SafePath.h"

#include <ztl/DPrintLog.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

namespace Orlenta {
namespace {

const char kCreate[] =
    "CREATE TABLE IF NOT EXISTS GatherTable(FILE_NAME varchar(200) NOT NULL , PERSON_NAME "
    "varchar(200) NOT NULL , GENDER varchar(200) NOT NULL , BIRTHDAY varchar(200) NOT NULL , "
    "CERTIFICATE_TYPE varchar(200) NOT NULL , CERTIFICATE_ID varchar(200) NOT NULL , COUNTRY "
    "varchar(200) NOT NULL , PROVINCE varchar(200) NOT NULL , CITY varchar(200) NOT NULL , "
    "ADDRESS varchar(200) NOT NULL , PERSON_ID varchar(200) NOT NULL , CREATE_TIME varchar(200) "
    ", UPDATE_TIME varchar(200) ,SYNC_STATE INTEGER )";
// Every update and delete selects by FILE_NAME; the page query orders by CREATE_TIME (rows made
// in the same millisecond newest first too).
const char kIndexFileName[] =
    "CREATE INDEX IF NOT EXISTS GatherTable_FILE_NAME ON GatherTable(FILE_NAME)";
const char kIndexCreateTime[] =
    "CREATE INDEX IF NOT EXISTS GatherTable_CREATE_TIME ON GatherTable(CREATE_TIME)";
const char kCount[] = "SELECT COUNT(*) FROM GatherTable";
const char kPage[] =
    "SELECT FILE_NAME, PERSON_NAME, GENDER, BIRTHDAY, CERTIFICATE_TYPE, CERTIFICATE_ID, COUNTRY, "
    "PROVINCE, CITY, ADDRESS, PERSON_ID, SYNC_STATE FROM GatherTable ORDER BY CREATE_TIME DESC, "
    "rowid DESC LIMIT ? OFFSET ?";
const char kInsert[] =
    "INSERT INTO GatherTable(FILE_NAME, PERSON_NAME, GENDER, BIRTHDAY, CERTIFICATE_TYPE, "
    "CERTIFICATE_ID, COUNTRY, PROVINCE, CITY, ADDRESS, PERSON_ID, CREATE_TIME) "
    "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char kUpdate[] =
    "UPDATE GatherTable SET FILE_NAME=?, PERSON_NAME=?, GENDER=?, BIRTHDAY=?, CERTIFICATE_TYPE=?, "
    "CERTIFICATE_ID=?, COUNTRY=?, PROVINCE=?, CITY=?, ADDRESS=?, PERSON_ID=?, UPDATE_TIME=? "
    "WHERE FILE_NAME=?";
const char kStatus[] = "UPDATE GatherTable SET SYNC_STATE=?, UPDATE_TIME=? WHERE FILE_NAME=?";
const char kDelete[] = "DELETE FROM GatherTable WHERE FILE_NAME=?";
const char kAllNames[] = "SELECT FILE_NAME FROM GatherTable";
const char kNameless[] = "SELECT FILE_NAME FROM GatherTable WHERE PERSON_NAME=''";

struct StatementDeleter
{
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// One path component: no separator, not "." or "..".
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString timeStamp()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyMMddhhmmsszzz"));
}

void bindText(sqlite3_stmt* st, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(st, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

void logSql(sqlite3* db, const char* sql)
{
    ZTL_LOG(ztl::DLogInfo, "SQL=[%s],ErrorMsg=[%s]", sql,
            db ? sqlite3_errmsg(db) : "database not open");
}

// The statement of sql on db; null, logged, when there is no connection or sql cannot be prepared.
Statement prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* raw = nullptr;
    if (!db || sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        logSql(db, sql);
        return nullptr;
    }
    return Statement(raw);
}

QString columnText(sqlite3_stmt* st, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(st, column)) : QString();
}

} // namespace

GatherDatabase::GatherDatabase(const QString& folder) : m_folder(folder) {}

GatherDatabase::~GatherDatabase()
{
    Close();
}

int GatherDatabase::Open()
{
    if (m_db)
        return 1;
    const QByteArray path = QFile::encodeName(m_folder + QStringLiteral("/Gather.db"));
    if (sqlite3_open(path.constData(), &m_db) != SQLITE_OK) {
        logSql(m_db, "open");
        sqlite3_close(m_db);
        m_db = nullptr;
        return 1;
    }
    if (!exec(kCreate))
        return 1;
    // An index an older file cannot take only slows it down.
    exec(kIndexFileName);
    exec(kIndexCreateTime);
    return 0;
}

int GatherDatabase::Close()
{
    if (!m_db || sqlite3_close(m_db) != SQLITE_OK)
        return 1;
    m_db = nullptr;
    return 0;
}

bool GatherDatabase::exec(const char* sql)
{
    if (!m_db) {
        logSql(m_db, sql);
        return false;
    }
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    ZTL_LOG(ztl::DLogInfo, "SQL=[%s],ErrorMsg=[%s]", sql, message ? message : "");
    sqlite3_free(message);
    return false;
}

int GatherDatabase::Count()
{
    const Statement st = prepare(m_db, kCount);
    if (!st)
        return -2;
    if (sqlite3_step(st.get()) != SQLITE_ROW)
        return -1;
    return sqlite3_column_int(st.get(), 0);
}

bool GatherDatabase::QueryPage(int page, int perPage, QList<QStringList>* rows)
{
    rows->clear();
    const Statement st = prepare(m_db, kPage);
    if (!st)
        return false;
    sqlite3_stmt* raw = st.get();
    sqlite3_bind_int(raw, 1, perPage);
    sqlite3_bind_int64(raw, 2, qint64(qMax(page - 1, 0)) * perPage);
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < kRowTexts; ++c)
            row << columnText(raw, c);
        rows->append(row);
    }
    if (rc != SQLITE_DONE) {
        logSql(m_db, kPage);
        rows->clear();
        return false;
    }
    return true;
}

int GatherDatabase::Save(const QString& oldFileName, const QString& newFileName,
                         const QStringList& details)
{
    if (details.size() != kDetailTexts)
        return 2;
    const QString photo = PhotoPath(newFileName);
    if (photo.isEmpty() || !QFileInfo(photo).isFile())
        return 2;
    const bool insert = oldFileName.isEmpty();
    const char* sql = insert ? kInsert : kUpdate;
    const Statement st = prepare(m_db, sql);
    if (!st)
        return 1;
    sqlite3_stmt* raw = st.get();
    int index = 1;
    bindText(raw, index++, newFileName);
    for (const QString& detail : details)
        bindText(raw, index++, detail);
    bindText(raw, index++, timeStamp());
    if (!insert)
        bindText(raw, index++, oldFileName);
    if (sqlite3_step(raw) != SQLITE_DONE) {
        logSql(m_db, sql);
        return 1;
    }
    return sqlite3_changes(m_db) > 0 ? 0 : 1;
}

int GatherDatabase::SaveStatus(const QString& fileName, int state)
{
    const Statement st = prepare(m_db, kStatus);
    if (!st)
        return 1;
    sqlite3_stmt* raw = st.get();
    sqlite3_bind_int(raw, 1, state);
    bindText(raw, 2, timeStamp());
    bindText(raw, 3, fileName);
    if (sqlite3_step(raw) != SQLITE_DONE) {
        logSql(m_db, kStatus);
        return 1;
    }
    return sqlite3_changes(m_db) > 0 ? 0 : 1;
}

int GatherDatabase::ExecDelete(const QString& fileName)
{
    if (!m_db && Open() != 0)
        return 1;
    const Statement st = prepare(m_db, kDelete);
    if (!st)
        return 1;
    bindText(st.get(), 1, fileName);
    if (sqlite3_step(st.get()) != SQLITE_DONE) {
        logSql(m_db, kDelete);
        return 1;
    }
    return 0;
}

bool GatherDatabase::queryTexts(const char* sql, QStringList* out)
{
    out->clear();
    const Statement st = prepare(m_db, sql);
    if (!st)
        return false;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW)
        out->append(columnText(st.get(), 0));
    if (rc != SQLITE_DONE) {
        logSql(m_db, sql);
        return false;
    }
    return true;
}

QStringList GatherDatabase::AllFileNames()
{
    QStringList names;
    queryTexts(kAllNames, &names);
    return names;
}

QStringList GatherDatabase::NamelessFileNames()
{
    QStringList names;
    queryTexts(kNameless, &names);
    return names;
}

int GatherDatabase::DeleteWithPhotos(const QStringList& fileNames)
{
    QStringList gone;
    for (const QString& name : fileNames) {
        // Only a plain name of the folder names a photo of ours. Removing a symbolic link removes
        // the link, never what it points at, so no further check is needed here.
        if (!isPlainName(name))
            continue;
        const QString path = m_folder + QLatin1Char('/') + name;
        if (!QFile::remove(path) && QFileInfo::exists(path)) {
            ZTL_LOG(ztl::DLogInfo, "remove file=[%s] failed", QFile::encodeName(path).constData());
            continue;
        }
        gone << name;
    }
    if (gone.isEmpty())
        return 0;
    if (!m_db && Open() != 0)
        return -1;
    if (!exec("BEGIN"))
        return -1;
    Statement st = prepare(m_db, kDelete);
    if (!st) {
        exec("ROLLBACK");
        return -1;
    }
    sqlite3_stmt* raw = st.get();
    int deleted = 0;
    for (const QString& name : qAsConst(gone)) {
        bindText(raw, 1, name);
        if (sqlite3_step(raw) != SQLITE_DONE) {
            logSql(m_db, kDelete);
            st.reset();
            exec("ROLLBACK");
            return -1;
        }
        deleted += sqlite3_changes(m_db);
        sqlite3_reset(raw);
    }
    st.reset();
    if (!exec("COMMIT")) {
        exec("ROLLBACK");
        return -1;
    }
    return deleted;
}

QString GatherDatabase::PhotoPath(const QString& fileName) const
{
    if (!isPlainName(fileName))
        return QString();
    const QString path = m_folder + QLatin1Char('/') + fileName;
    return IsRealPathInside(m_folder, path) ? path : QString();
}

} // namespace Orlenta
