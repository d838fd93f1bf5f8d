#pragma once

#include <QString>

#include <cstdint>
#include <mutex>
#include <string>

struct sqlite3;

namespace Sim {

/// The host's local blacklist table BlackListFaceDB in an SQLite database: one row per face
/// library of a device, (DEVICE_CODE, GROUPID) its key, with GROUPNAME and the BLACKLIST flag.
/// Every statement is fixed text with bound values, except Query, which runs a caller's read-only
/// SELECT of this table and nothing else. Callable from any thread.
class BlacklistTable
{
public:
    /// Opens (and creates) the database; ":memory:" keeps it in memory.
    explicit BlacklistTable(const QString& path = QStringLiteral(":memory:"));
    ~BlacklistTable();

    BlacklistTable(const BlacklistTable&) = delete;
    BlacklistTable& operator=(const BlacklistTable&) = delete;

    bool IsOpen() const { return m_db != nullptr; }

    /// 0, or -1 when the row exists already or cannot be written.
    int Insert(const std::string& groupId, const std::string& groupName, int flag, int64_t device);
    /// 0, or -1 without a row of that device and library id.
    int Update(const std::string& groupId, const std::string& groupName, int flag, int64_t device);
    int Delete(const std::string& groupId, int64_t device);
    /// True when the query yields a row; value receives its BLACKLIST column when selected.
    /// Refuses (false) anything but one SELECT that reads this table.
    bool Query(const std::string& query, int* value);

private:
    int change(const char* sql, const std::string& groupId, const std::string* groupName, int flag,
               int64_t device);

    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};

} // namespace Sim
