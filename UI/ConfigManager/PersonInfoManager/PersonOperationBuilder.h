#pragma once

#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <Halvik/OperateFacerecognitionDB_t.h>

#include <string>

namespace Orlenta {

class CAddPerson;
class CModifyPerson;
class CPersonBase;

/// The person operations of the persons panel: the strategy for a dialog mode and the platform
/// records built from a strategy or a shown person.
namespace PersonOperationBuilder {

/// Modes 0 and 2 an add, 1 and 3 a modify strategy; null for any other mode. The caller owns it.
CPersonBase* CreatePersonOperation(int mode);

/// "YYYY-M-D" (leading zeros optional) into its three numbers; false, with all three 0, unless
/// the text has exactly three numeric parts.
bool SplitBirthday(const QString& birthday, int* year, int* month, int* day);

/// Delete (2) of a shown person: its photo, birthday, gender, certificate, province, city, name,
/// whole UID and library id; identifier empty, nation, address and library name not set.
Halvik::OperateFacerecognitionDB_t MakeDeleteOperation(const Person_info& person);
/// Modify (3): every field of the strategy with its UID and library id.
Halvik::OperateFacerecognitionDB_t MakeModifyOperation(const CModifyPerson& person);
/// Add (1) into the library groupId (UTF-8): every field of the strategy but UID and library name.
Halvik::OperateFacerecognitionDB_t MakeAddOperation(const CPersonBase& person,
                                                    const std::string& groupId);

} // namespace PersonOperationBuilder
} // namespace Orlenta
