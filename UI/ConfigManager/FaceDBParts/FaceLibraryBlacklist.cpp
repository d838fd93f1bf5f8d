#include "ConfigManager/FaceDBParts/FaceLibraryBlacklist.h"

#include "Common/LocalText.h"

#include <Halvik/IHalvikAlarm.h>

namespace Orlenta {
namespace FaceLibraryBlacklist {

std::string LookupQuery(int64_t deviceId, const QString& groupId)
{
    QString literal = groupId;
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    const QString query =
        QStringLiteral("SELECT BLACKLIST FROM BlackListFaceDB WHERE DEVICE_CODE = %1 AND "
                       "GROUPID = '%2'")
            .arg(QString::number(static_cast<qlonglong>(deviceId)), literal);
    return query.toStdString();
}

int QueryFlag(Halvik::IHalvikAlarm* alarm, int64_t deviceId, const QString& groupId)
{
    if (!alarm)
        return 0;
    int value = 0;
    if (!alarm->QueryBlacklistGroup(LookupQuery(deviceId, groupId), &value))
        return 0;
    return value == -1 ? 0 : value;
}

bool Save(Halvik::IHalvikAlarm* alarm, int64_t deviceId, int operation, const QString& groupId,
          const QString& groupName, int flag)
{
    if (!alarm)
        return false;
    const std::string id = groupId.toStdString();
    const std::string name = ToLocal8Bit(groupName).toStdString();
    int value = 0;
    const bool exists =
        operation != 1 && alarm->QueryBlacklistGroup(LookupQuery(deviceId, groupId), &value);
    switch (operation) {
    case 1:
        return alarm->InsertBlacklistGroup(id, name, flag, deviceId) == 0;
    case 2:
        return exists ? alarm->UpdateBlacklistGroup(id, name, flag, deviceId) == 0
                      : alarm->InsertBlacklistGroup(id, name, flag, deviceId) == 0;
    case 3:
        return !exists || alarm->DeleteBlacklistGroup(id, name, flag, deviceId) == 0;
    default:
        return false;
    }
}

} // namespace FaceLibraryBlacklist
} // namespace Orlenta
