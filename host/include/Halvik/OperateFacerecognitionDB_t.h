#pragma once

#include <Halvik/PersonEntryRecord.h>

#include <QMetaType>

#include <cstdint>
#include <string>

namespace Halvik {

/// Person operations of OperateFacerecognitionDB_t::operation.
enum PersonOperateType
{
    PersonOperateAdd = 1,
    PersonOperateDelete = 2,
    PersonOperateModify = 3,
    PersonOperateDeleteByUid = 4,
};

/// The platform's person-operation record: what to do with one person of a device face library.
/// The platform echoes it back with the result.
struct OperateFacerecognitionDB_t
{
    int32_t operation = 0; ///< PersonOperateType
    int32_t reserved0 = 0;
    int64_t reserved1 = 0;
    std::string photoPath; ///< local 8-bit (GBK): the picture file to register
    uint8_t reserved2 = 0; ///< set to 1 by every sender
    PersonEntryRecord person;
};

} // namespace Halvik

Q_DECLARE_METATYPE(Halvik::OperateFacerecognitionDB_t)
