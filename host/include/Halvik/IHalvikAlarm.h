#pragma once

#include <Halvik/IHalvikFuncBase.h>

#include <cstdint>
#include <string>

namespace Halvik {

/// The alarm interface (function kind 7): alarm messages and the host's local blacklist table
/// BlackListFaceDB, one row per face library (DEVICE_CODE, GROUPID, GROUPNAME, BLACKLIST).
class IHalvikAlarm : public IHalvikFuncBase
{
public:
    /// Adds the row of a library; 0, or -1 when it cannot be stored (a row of that device and
    /// library id already exists, say).
    virtual int InsertBlacklistGroup(const std::string& groupId, const std::string& groupName,
                                     int flag, int64_t device) = 0;
    /// Rewrites name and flag of the row of that device and library id; 0, or -1 without a row.
    virtual int UpdateBlacklistGroup(const std::string& groupId, const std::string& groupName,
                                     int flag, int64_t device) = 0;
    /// Removes the row of that device and library id; 0, or -1 without a row.
    virtual int DeleteBlacklistGroup(const std::string& groupId, const std::string& groupName,
                                     int flag, int64_t device) = 0;
    /// Runs one read-only SELECT over the table. True when it yields a row; value then receives
    /// that row's BLACKLIST column (when the query selects it). False for a query that does not
    /// run, changes data or holds more than one statement.
    virtual bool QueryBlacklistGroup(const std::string& query, int* value) = 0;
};

} // namespace Halvik
