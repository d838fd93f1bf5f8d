#pragma once

#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <Halvik/OperateFacerecognitionDB_t.h>

namespace Orlenta {

/// Fills the platform's person block from a person: the birthday "YYYY-MM-DD" into year, month
/// and day (an empty birthday leaves them as they are), gender and certificate type as numbers,
/// name, nation, province, city and library name as local 8-bit text, certificate number,
/// identifier, library id and UID as UTF-8. The person's address has no field in the block: the
/// text field between city and name is reserved and stays as it was.
void FillPersonEntryRecord(const Person_info& person, PersonEntryRecord* out);

/// A person operation (Halvik::PersonOperateType) for person: its photo path as local 8-bit text,
/// the reserved fields as every sender sets them and the person block. The operation's device is
/// the person's device handle, passed beside the record.
Halvik::OperateFacerecognitionDB_t MakePersonOperation(const Person_info& person, int operation);

} // namespace Orlenta
