#pragma once

#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <Halvik/FindPageResult.h>

#include <QString>

#include <cstdint>

namespace Orlenta {

/// Reading the person records of a result page.
namespace PersonRecordParser {

/// A fixed text field of a record: up to its first zero or its end, never past it.
QByteArray FieldBytes(const char* field, size_t size);

/// "Y-M-D" without leading zeros; empty when all three are 0.
QString BirthdayText(int year, int month, int day);

/// The local file for a person's photo in folder: the device, library and whole UID made safe as
/// one file name, so two UIDs that begin alike get two files. Empty when folder is empty.
QString PhotoPath(const QString& folder, int64_t device, const QString& groupId,
                  const QString& uid);

/// The person of record as the person pages show it: read from a device (flag and registered
/// set), its device, device name and local id as given; the photo path is left empty.
Person_info ReadPerson(const FindPagePersonRecord& record, int64_t device,
                       const QString& deviceName, int64_t localId);

} // namespace PersonRecordParser
} // namespace Orlenta
