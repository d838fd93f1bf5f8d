/*
 * Keeps the blacklist flag of face groups in an SQLite table, one row per device and group. The
 * three write calls share one routine that prepares, binds and steps a statement, while Query runs
 * SQL text from the caller under an authorizer. One mutex covers the connection on both paths, so
 * a statement and the calls that read its outcome don't mix with another thread's. Without an open
 * connection, writes answer -1 and queries false.
 */
#include <Sim/BlacklistTable.h>

#include <QFile>

#include <sqlite3.h>

#include <cstring>

namespace Sim {
namespace {

const char kCreate[] =
    "CREATE TABLE IF NOT EXISTS BlackListFaceDB (DEVICE_CODE INTEGER NOT NULL, "
    "GROUPID TEXT NOT NULL, GROUPNAME TEXT, BLACKLIST INTEGER NOT NULL DEFAULT 0, "
    "PRIMARY KEY (DEVICE_CODE, GROUPID))";
// The write statements share their parameter numbers (1 group id, 2 name, 3 flag, 4 device), which
// lets change() bind them all the same way.
const char kInsert[] = "INSERT INTO BlackListFaceDB (GROUPID, GROUPNAME, BLACKLIST, DEVICE_CODE) "
                       "VALUES (?1, ?2, ?3, ?4)";
const char kUpdate[] = "UPDATE BlackListFaceDB SET GROUPNAME = ?2, BLACKLIST = ?3 "
                       "WHERE GROUPID = ?1 AND DEVICE_CODE = ?4";
const char kDelete[] = "DELETE FROM BlackListFaceDB WHERE GROUPID = ?1 AND DEVICE_CODE = ?4";

// A caller's query may read this table and call functions, nothing else: no writes, no ATTACH,
// no pragmas, no other tables.
int readOnlyBlacklist(void*, int action, const char* table, const char*, const char*, const char*)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
        return SQLITE_OK;
    case SQLITE_READ:
        return table && sqlite3_stricmp(table, "BlackListFaceDB") == 0 ? SQLITE_OK : SQLITE_DENY;
    default:
        return SQLITE_DENY;
    }
}

// Tells whether the text behind the first statement is empty: "SELECT ...; " passes, "SELECT ...;
// SELECT ..." does not.
bool onlySpace(const char* text)
{
    for (; text && *text; ++text) {
        if (!std::strchr(" \t\r\n;", *text))
            return false;
    }
    return true;
}

} // namespace

BlacklistTable::BlacklistTable(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK ||
        sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so it must be closed here too;
        // closing null does nothing.
        sqlite3_close(db);
        return;
    }
    m_db = db;
}

BlacklistTable::~BlacklistTable()
{
    sqlite3_close(m_db);
}

int BlacklistTable::Insert(const std::string& groupId, const std::string& groupName, int flag,
                           int64_t device)
{
    return change(kInsert, groupId, &groupName, flag, device);
}

int BlacklistTable::Update(const std::string& groupId, const std::string& groupName, int flag,
                           int64_t device)
{
    return change(kUpdate, groupId, &groupName, flag, device);
}

int BlacklistTable::Delete(const std::string& groupId, int64_t device)
{
    return change(kDelete, groupId, nullptr, 0, device);
}

int BlacklistTable::change(const char* sql, const std::string& groupId,
                           const std::string* groupName, int flag, int64_t device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    sqlite3_stmt* statement = nullptr;
    if (!m_db || sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_bind_text(statement, 1, groupId.data(), int(groupId.size()), SQLITE_TRANSIENT);
    // Delete passes no name: its statement has neither parameter 2 nor 3.
    if (groupName) {
        sqlite3_bind_text(statement, 2, groupName->data(), int(groupName->size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 3, flag);
    }
    sqlite3_bind_int64(statement, 4, device);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    // A duplicate key on insert fails the step; an update or delete that matches no row completes
    // but changes 0 rows. Both answer -1. The count belongs to the connection, so it is read under
    // the same lock.
    return done && sqlite3_changes(m_db) > 0 ? 0 : -1;
}

bool BlacklistTable::Query(const std::string& query, int* value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return false;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    // SQLite asks the authorizer while it compiles a statement, so it is set just for this
    // prepare; left in place, it would deny the writes that change() prepares.
    sqlite3_set_authorizer(m_db, readOnlyBlacklist, nullptr);
    const int prepared = sqlite3_prepare_v2(m_db, query.c_str(), -1, &statement, &tail);
    sqlite3_set_authorizer(m_db, nullptr, nullptr);
    if (prepared != SQLITE_OK || !statement || !onlySpace(tail) ||
        !sqlite3_stmt_readonly(statement)) {
        sqlite3_finalize(statement);
        return false;
    }
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    if (found && value) {
        // Only the first row is read. Without a column named BLACKLIST, value stays untouched
        // though the answer is still true.
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const char* name = sqlite3_column_name(statement, i);
            if (name && sqlite3_stricmp(name, "BLACKLIST") == 0)
                *value = sqlite3_column_int(statement, i);
        }
    }
    sqlite3_finalize(statement);
    return found;
}

} // namespace Sim
