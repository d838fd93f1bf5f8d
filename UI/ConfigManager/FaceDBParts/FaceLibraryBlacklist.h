#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace Halvik {
class IHalvikAlarm;
}

namespace Orlenta {

/// The host's local blacklist table (one row per library), reached through the alarm interface,
/// whose lookup takes query text: the device id goes in as a decimal number and the library id as
/// a quoted SQL literal with every single quote doubled, so neither can change the statement.
namespace FaceLibraryBlacklist {

std::string LookupQuery(int64_t deviceId, const QString& groupId);
/// The row's flag, 0 when there is no row (or it holds -1).
int QueryFlag(Halvik::IHalvikAlarm* alarm, int64_t deviceId, const QString& groupId);
/// Keeps the table in step with a library operation the device confirmed (1 add, 2 modify,
/// 3 delete). Answers false when the table refused the change.
bool Save(Halvik::IHalvikAlarm* alarm, int64_t deviceId, int operation, const QString& groupId,
          const QString& groupName, int flag);

} // namespace FaceLibraryBlacklist
} // namespace Orlenta
