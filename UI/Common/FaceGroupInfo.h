#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

/// One face library as the library tables show it. A plain value, copied freely.
struct FaceGroupInfo
{
    QString deviceName; ///< from the device manager's record of the device
    QString groupId;    ///< the library id on the device
    QString groupName;
    int64_t deviceId = 0;
    int32_t personCount = 0;
    int32_t blacklist = 0; ///< not shown in the tables
};

Q_DECLARE_METATYPE(FaceGroupInfo)
