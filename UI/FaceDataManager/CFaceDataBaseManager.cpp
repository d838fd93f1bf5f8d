#include "FaceDataManager/CFaceDataBaseManager.h"

#include "Common/LocalText.h"

#include <QuarnModel/GetConfigPath.h>
#include <ztl/DPrintLog.h>

#include <QByteArray>
#include <QDateTime>

#include <sqlite3.h>

#include <iterator>
#include <memory>

namespace {

const char kRecognitionFile[] = "FaceRecognition.db";
const char kCandidateFile[] = "FaceCandidate.db";

const char kCreateRecognition[] =
    "CREATE TABLE IF NOT EXISTS FaceRecognition("
    "EVENTID varchar(100) NOT NULL, SEX INTEGER NOT NULL, AGE INTEGER NOT NULL, "
    "EYESTATE INTEGER NOT NULL, ATTRACTIVE INTEGER NOT NULL, MASK INTEGER NOT NULL, "
    "RACE INTEGER NOT NULL, BEARD INTEGER NOT NULL, CANDIDATENUM INTEGER NOT NULL, "
    "DEVICE_CODE INTEGER NOT NULL, DEVICE_CHANNEL INTEGER NOT NULL, "
    "DETECT_PICPATH varchar(200) NOT NULL, DETECT_GLOBALPICPATH varchar(200) NOT NULL, "
    "DETECTTIME varchar(200) NOT NULL, CHANNELNAME varchar(100) NOT NULL, "
    "FACE_EXPRESS varchar(64) NOT NULL, STRANGER INTEGER NOT NULL, EVENTTYPE INTERGER NOT NULL, "
    "DELETETIME sqlite_int64 NOT NULL)";

const char kCreateCandidate[] =
    "CREATE TABLE IF NOT EXISTS FaceCandidate("
    "EVENTID varchar(200) NOT NULL, CANDIDATE_SIMILATY INTEGER NOT NULL, "
    "CANDIDATE_NAME varchar(100) NOT NULL, CANDIDATE_SEX INTEGER NOT NULL, "
    "CANDIDATE_AGE INTEGER NOT NULL, CANDIDATE_BIRTHDAY varchar(25) NOT NULL, "
    "CANDIDATE_PROVINCE varchar(25) NOT NULL, CANDIDATE_CITY varchar(25) NOT NULL, "
    "CANDIDATE_CARDTYPE INTEGER NOT NULL, CANDIDATE_CARDID varchar(25) NOT NULL, "
    "DEVICE_CODE INTEGER NOT NULL, DEVICE_CHANNEL INTEGER NOT NULL, "
    "CANDIDATE_PICPATH varchar(200) NOT NULL, CANDIDATE_ADDRESS varchar(200) NOT NULL, "
    "CANDIDATE_TIME varchar(200) NOT NULL, DETECT_PICPATH varchar(200) NOT NULL, "
    "CANDIDATE_GROUPNAME varchar(200) NOT NULL, DELETETIME sqlite_int64 NOT NULL)";

// Event lookups (detail dialogs) select by EVENTID; the capture search by device, channel and
// time range.
const char kIndexRecognition[] =
    "CREATE INDEX IF NOT EXISTS FaceRecognition_EVENTID ON FaceRecognition(EVENTID)";
const char kIndexRecognitionSearch[] =
    "CREATE INDEX IF NOT EXISTS FaceRecognition_DEVICE_TIME "
    "ON FaceRecognition(DEVICE_CODE, DEVICE_CHANNEL, DETECTTIME)";
const char kIndexCandidate[] =
    "CREATE INDEX IF NOT EXISTS FaceCandidate_EVENTID ON FaceCandidate(EVENTID)";
// The recognition search selects by channel and a time window.
const char kIndexCandidateSearch[] =
    "CREATE INDEX IF NOT EXISTS FaceCandidate_CHANNEL_TIME "
    "ON FaceCandidate(DEVICE_CODE, DEVICE_CHANNEL, CANDIDATE_TIME)";

const char kInsertRecognition[] =
    "INSERT INTO FaceRecognition(EVENTID, SEX, AGE, EYESTATE, ATTRACTIVE, MASK, RACE, BEARD, "
    "CANDIDATENUM, DEVICE_CODE, DEVICE_CHANNEL, DETECT_PICPATH, DETECT_GLOBALPICPATH, DETECTTIME, "
    "CHANNELNAME, FACE_EXPRESS, STRANGER, EVENTTYPE, DELETETIME) "
    "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

const char kInsertCandidate[] =
    "INSERT INTO FaceCandidate(EVENTID, CANDIDATE_SIMILATY, CANDIDATE_NAME, CANDIDATE_SEX, "
    "CANDIDATE_AGE, CANDIDATE_BIRTHDAY, CANDIDATE_PROVINCE, CANDIDATE_CITY, CANDIDATE_CARDTYPE, "
    "CANDIDATE_CARDID, DEVICE_CODE, DEVICE_CHANNEL, CANDIDATE_PICPATH, CANDIDATE_ADDRESS, "
    "CANDIDATE_TIME, DETECT_PICPATH, CANDIDATE_GROUPNAME, DELETETIME) "
    "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// Columns a query must select to fill its record (DELETETIME is not read).
const int kRecognitionColumns = 18;
const int kCandidateColumns = 17;

const int64_t kDeleteTimeOffset = 1702967296;

struct StatementDeleter
{
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Texts are bound without a copy: the caller's data outlives the step.
void bindText(sqlite3_stmt* st, int index, const std::string& text)
{
    sqlite3_bind_text(st, index, text.data(), int(text.size()), SQLITE_STATIC);
}

void bindText(sqlite3_stmt* st, int index, const QByteArray& text)
{
    sqlite3_bind_text(st, index, text.constData(), text.size(), SQLITE_STATIC);
}

std::string columnText(sqlite3_stmt* st, int index)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, index));
    const int size = sqlite3_column_bytes(st, index);
    return text ? std::string(text, size_t(size)) : std::string();
}

// Binds values in order; false for a count that does not match or a value of another type.
bool bindValues(sqlite3_stmt* st, const QVariantList& values)
{
    if (sqlite3_bind_parameter_count(st) != values.size()) {
        ZTL_LOG(ztl::DLogError, "statement takes %d values, %d given",
                sqlite3_bind_parameter_count(st), int(values.size()));
        return false;
    }
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        const int index = i + 1;
        int rc = SQLITE_OK;
        switch (value.userType()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            rc = sqlite3_bind_null(st, index);
            break;
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(st, index, value.toLongLong());
            break;
        case QMetaType::Float:
        case QMetaType::Double:
            rc = sqlite3_bind_double(st, index, value.toDouble());
            break;
        case QMetaType::QString: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(st, index, text.constData(), text.size(), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray text = value.toByteArray();
            rc = sqlite3_bind_text(st, index, text.constData(), text.size(), SQLITE_TRANSIENT);
            break;
        }
        default:
            ZTL_LOG(ztl::DLogError, "value %d has the unsupported type %s", index,
                    value.typeName());
            return false;
        }
        if (rc != SQLITE_OK) {
            ZTL_LOG(ztl::DLogError, "binding value %d failed: %s", index, sqlite3_errstr(rc));
            return false;
        }
    }
    return true;
}

// Runs a SELECT and appends readRow's record of every row to rows, all or nothing.
template <typename Record, typename ReadRow>
int runQuery(sqlite3* db, const QString& sql, const QVariantList& values, int minColumns,
             std::vector<Record>* rows, ReadRow readRow)
{
    if (!rows)
        return -1;
    if (!db) {
        ZTL_LOG(ztl::DLogWarning, "query on a database that is not open");
        return -1;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), text.size(), &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        ZTL_LOG(ztl::DLogError, "preparing the query failed: %s", sqlite3_errmsg(db));
        return -1;
    }
    Statement st(raw);
    if (!st) {
        ZTL_LOG(ztl::DLogError, "the query holds no statement");
        return -1;
    }
    if (sqlite3_column_count(st.get()) < minColumns) {
        ZTL_LOG(ztl::DLogError, "the query selects %d columns, %d needed",
                sqlite3_column_count(st.get()), minColumns);
        return -1;
    }
    if (!bindValues(st.get(), values))
        return -1;

    std::vector<Record> found;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW)
        found.push_back(readRow(st.get()));
    if (rc != SQLITE_DONE) {
        ZTL_LOG(ztl::DLogError, "the query failed: %s", sqlite3_errmsg(db));
        return -1;
    }
    rows->insert(rows->end(), std::make_move_iterator(found.begin()),
                 std::make_move_iterator(found.end()));
    return 0;
}

FaceData_info readRecognition(sqlite3_stmt* st)
{
    FaceData_info r;
    r.EVENTID = columnText(st, 0);
    r.SEX = sqlite3_column_int(st, 1);
    r.AGE = sqlite3_column_int(st, 2);
    r.EYESTATE = sqlite3_column_int(st, 3);
    r.ATTRACTIVE = sqlite3_column_int(st, 4);
    r.MASK = sqlite3_column_int(st, 5);
    r.RACE = sqlite3_column_int(st, 6);
    r.BEARD = sqlite3_column_int(st, 7);
    r.CANDIDATENUM = sqlite3_column_int(st, 8);
    r.DEVICE_CODE = sqlite3_column_int64(st, 9);
    r.DEVICE_CHANNEL = sqlite3_column_int(st, 10);
    r.DETECT_PICPATH = columnText(st, 11);
    r.DETECT_GLOBALPICPATH = columnText(st, 12);
    r.DETECTTIME = columnText(st, 13);
    r.CHANNELNAME = columnText(st, 14);
    r.FACE_EXPRESS = columnText(st, 15);
    r.STRANGER = sqlite3_column_int(st, 16) != 0;
    r.EVENTTYPE = sqlite3_column_int(st, 17);
    return r;
}

CandidateRecord readCandidate(sqlite3_stmt* st)
{
    CandidateRecord r;
    r.EVENTID = columnText(st, 0);
    r.CANDIDATE_SIMILATY = sqlite3_column_int(st, 1);
    r.CANDIDATE_NAME = columnText(st, 2);
    r.CANDIDATE_SEX = sqlite3_column_int(st, 3);
    r.CANDIDATE_AGE = sqlite3_column_int(st, 4);
    r.CANDIDATE_BIRTHDAY = columnText(st, 5);
    r.CANDIDATE_PROVINCE = columnText(st, 6);
    r.CANDIDATE_CITY = columnText(st, 7);
    r.CANDIDATE_CARDTYPE = sqlite3_column_int(st, 8);
    r.CANDIDATE_CARDID = columnText(st, 9);
    r.DEVICE_CODE = sqlite3_column_int64(st, 10);
    r.DEVICE_CHANNEL = sqlite3_column_int(st, 11);
    r.CANDIDATE_PICPATH = columnText(st, 12);
    r.CANDIDATE_ADDRESS = columnText(st, 13);
    r.CANDIDATE_TIME = columnText(st, 14);
    r.DETECT_PICPATH = columnText(st, 15);
    r.CANDIDATE_GROUPNAME = columnText(st, 16);
    return r;
}

// Steps a bound insert and makes the statement ready for the next one.
int stepInsert(sqlite3* db, sqlite3_stmt* st, const char* table)
{
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE)
        ZTL_LOG(ztl::DLogError, "insert into %s failed: %s", table, sqlite3_errmsg(db));
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE ? 0 : -1;
}

} // namespace

CFaceDataBaseManager* CFaceDataBaseManager::Instance()
{
    static CFaceDataBaseManager* const instance = new CFaceDataBaseManager;
    return instance;
}

CFaceDataBaseManager::CFaceDataBaseManager(QObject* parent) : QObject(parent) {}

CFaceDataBaseManager::~CFaceDataBaseManager()
{
    CloseAll();
}

int CFaceDataBaseManager::InitRecognitionDB()
{
    ztl::DMutexGuard guard(m_mutex);
    return Open(m_recognition, kRecognitionFile, kCreateRecognition,
                {kIndexRecognition, kIndexRecognitionSearch});
}

int CFaceDataBaseManager::InitCandidateDB()
{
    ztl::DMutexGuard guard(m_mutex);
    return Open(m_candidate, kCandidateFile, kCreateCandidate,
                {kIndexCandidate, kIndexCandidateSearch});
}

int CFaceDataBaseManager::Open(Connection& conn, const char* fileName, const char* createTable,
                               std::initializer_list<const char*> createIndexes)
{
    if (conn.db)
        return 0;
    const std::string path = QuarnModel::GetConfigPath::instance()->GetAbsolutePath(fileName);
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        ZTL_LOG(ztl::DLogError, "cannot open %s: %s", path.c_str(),
                db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return -1;
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        ZTL_LOG(ztl::DLogError, "cannot open %s for writing", path.c_str());
        sqlite3_close(db);
        return -1;
    }

    // WAL with NORMAL sync: each insert commits without a full sync of the file.
    sqlite3_stmt* journal = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &journal, nullptr) == SQLITE_OK &&
        sqlite3_step(journal) == SQLITE_ROW)
        mode = columnText(journal, 0);
    sqlite3_finalize(journal);
    if (mode != "wal")
        ZTL_LOG(ztl::DLogWarning, "%s stays in journal mode '%s': %s", path.c_str(), mode.c_str(),
                sqlite3_errmsg(db));
    if (sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        ZTL_LOG(ztl::DLogWarning, "%s: synchronous mode not set: %s", path.c_str(),
                sqlite3_errmsg(db));

    if (sqlite3_exec(db, createTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        ZTL_LOG(ztl::DLogError, "cannot create the table of %s: %s", path.c_str(),
                sqlite3_errmsg(db));
        sqlite3_close(db);
        return -1;
    }
    // An older table without a column has no index on it; it is used as it is.
    for (const char* createIndex : createIndexes) {
        if (sqlite3_exec(db, createIndex, nullptr, nullptr, nullptr) != SQLITE_OK)
            ZTL_LOG(ztl::DLogWarning, "index missing in %s: %s", path.c_str(), sqlite3_errmsg(db));
    }
    conn.db = db;
    return 0;
}

void CFaceDataBaseManager::Close(Connection& conn)
{
    sqlite3_finalize(conn.insert);
    conn.insert = nullptr;
    sqlite3_close(conn.db);
    conn.db = nullptr;
}

sqlite3_stmt* CFaceDataBaseManager::InsertStatement(Connection& conn, const char* sql)
{
    if (!conn.db) {
        ZTL_LOG(ztl::DLogError, "insert into a database that is not open");
        return nullptr;
    }
    // Prepared once per connection; the manager mutex keeps it to one user at a time.
    if (!conn.insert && sqlite3_prepare_v2(conn.db, sql, -1, &conn.insert, nullptr) != SQLITE_OK) {
        ZTL_LOG(ztl::DLogError, "preparing the insert failed: %s", sqlite3_errmsg(conn.db));
        sqlite3_finalize(conn.insert);
        conn.insert = nullptr;
    }
    return conn.insert;
}

int CFaceDataBaseManager::InsertRecognition(const FaceData_info* record, int64_t deleteTime)
{
    ztl::DMutexGuard guard(m_mutex);
    if (!record) {
        ZTL_LOG(ztl::DLogWarning, "no record to insert");
        return -1;
    }
    return InsertRecognitionLocked(*record, deleteTime);
}

int CFaceDataBaseManager::InsertRecognitionLocked(const FaceData_info& r, int64_t deleteTime)
{
    sqlite3_stmt* st = InsertStatement(m_recognition, kInsertRecognition);
    if (!st)
        return -1;
    bindText(st, 1, r.EVENTID);
    sqlite3_bind_int(st, 2, r.SEX);
    sqlite3_bind_int(st, 3, r.AGE);
    sqlite3_bind_int(st, 4, r.EYESTATE);
    sqlite3_bind_int(st, 5, r.ATTRACTIVE);
    sqlite3_bind_int(st, 6, r.MASK);
    sqlite3_bind_int(st, 7, r.RACE);
    sqlite3_bind_int(st, 8, r.BEARD);
    sqlite3_bind_int(st, 9, r.CANDIDATENUM);
    sqlite3_bind_int64(st, 10, r.DEVICE_CODE);
    sqlite3_bind_int(st, 11, r.DEVICE_CHANNEL);
    bindText(st, 12, r.DETECT_PICPATH);
    bindText(st, 13, r.DETECT_GLOBALPICPATH);
    bindText(st, 14, r.DETECTTIME);
    bindText(st, 15, r.CHANNELNAME);
    bindText(st, 16, r.FACE_EXPRESS);
    sqlite3_bind_int(st, 17, r.STRANGER ? 1 : 0);
    sqlite3_bind_int(st, 18, r.EVENTTYPE);
    sqlite3_bind_int64(st, 19, deleteTime);
    return stepInsert(m_recognition.db, st, "FaceRecognition");
}

int CFaceDataBaseManager::InsertCandidate(const CandidateRecord* record, int64_t deleteTime)
{
    ztl::DMutexGuard guard(m_mutex);
    if (!record) {
        ZTL_LOG(ztl::DLogWarning, "no record to insert");
        return -1;
    }
    return InsertCandidateLocked(*record, deleteTime);
}

int CFaceDataBaseManager::InsertCandidateLocked(const CandidateRecord& r, int64_t deleteTime)
{
    sqlite3_stmt* st = InsertStatement(m_candidate, kInsertCandidate);
    if (!st)
        return -1;
    const QByteArray name =
        Orlenta::FromLocal8Bit(QByteArray::fromStdString(r.CANDIDATE_NAME)).toUtf8();
    bindText(st, 1, r.EVENTID);
    sqlite3_bind_int(st, 2, r.CANDIDATE_SIMILATY);
    bindText(st, 3, name);
    sqlite3_bind_int(st, 4, r.CANDIDATE_SEX);
    sqlite3_bind_int(st, 5, r.CANDIDATE_AGE);
    bindText(st, 6, r.CANDIDATE_BIRTHDAY);
    bindText(st, 7, r.CANDIDATE_PROVINCE);
    bindText(st, 8, r.CANDIDATE_CITY);
    sqlite3_bind_int(st, 9, r.CANDIDATE_CARDTYPE);
    bindText(st, 10, r.CANDIDATE_CARDID);
    sqlite3_bind_int64(st, 11, r.DEVICE_CODE);
    sqlite3_bind_int(st, 12, r.DEVICE_CHANNEL);
    bindText(st, 13, r.CANDIDATE_PICPATH);
    bindText(st, 14, r.CANDIDATE_ADDRESS);
    bindText(st, 15, r.CANDIDATE_TIME);
    bindText(st, 16, r.DETECT_PICPATH);
    bindText(st, 17, r.CANDIDATE_GROUPNAME);
    sqlite3_bind_int64(st, 18, deleteTime);
    return stepInsert(m_candidate.db, st, "FaceCandidate");
}

int CFaceDataBaseManager::InsertRecognitionEvent(const FaceData_info& event,
                                                 const std::vector<CandidateRecord>& candidates,
                                                 int64_t deleteTime)
{
    ztl::DMutexGuard guard(m_mutex);
    if (!m_candidate.db || !m_recognition.db) {
        ZTL_LOG(ztl::DLogError, "insert into a database that is not open");
        return -1;
    }
    if (sqlite3_exec(m_candidate.db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ZTL_LOG(ztl::DLogError, "cannot begin the candidates of %s: %s", event.EVENTID.c_str(),
                sqlite3_errmsg(m_candidate.db));
        return -1;
    }
    bool stored = true;
    for (const CandidateRecord& candidate : candidates)
        stored = stored && InsertCandidateLocked(candidate, deleteTime) == 0;
    if (!stored || sqlite3_exec(m_candidate.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ZTL_LOG(ztl::DLogError, "the candidates of %s were not stored: %s", event.EVENTID.c_str(),
                sqlite3_errmsg(m_candidate.db));
        sqlite3_exec(m_candidate.db, "ROLLBACK", nullptr, nullptr, nullptr);
        return -1;
    }
    return InsertRecognitionLocked(event, deleteTime);
}

int CFaceDataBaseManager::QueryRecognition(const std::string& /*eventId*/, const QString& sql,
                                           const QVariantList& values,
                                           std::vector<FaceData_info>* rows)
{
    ztl::DMutexGuard guard(m_mutex);
    return runQuery(m_recognition.db, sql, values, kRecognitionColumns, rows, readRecognition);
}

int CFaceDataBaseManager::QueryCandidate(const std::string& /*eventId*/, const QString& sql,
                                         const QVariantList& values,
                                         std::vector<CandidateRecord>* rows)
{
    ztl::DMutexGuard guard(m_mutex);
    return runQuery(m_candidate.db, sql, values, kCandidateColumns, rows, readCandidate);
}

void CFaceDataBaseManager::CloseAll()
{
    ztl::DMutexGuard guard(m_mutex);
    Close(m_recognition);
    Close(m_candidate);
}

sqlite3* CFaceDataBaseManager::GetRecognitionDB() const
{
    ztl::DMutexGuard guard(m_mutex);
    return m_recognition.db;
}

sqlite3* CFaceDataBaseManager::GetCandidateDB() const
{
    ztl::DMutexGuard guard(m_mutex);
    return m_candidate.db;
}

int64_t CFaceDataBaseManager::CurrentDeleteTime()
{
    return QDateTime::currentSecsSinceEpoch() - kDeleteTimeOffset;
}
