#include "ConfigManager/PersonInfoManager/PersonRecordParser.h"

#include "Common/LocalText.h"
#include "Common/SafePath.h"

#include <cstring>

namespace Orlenta {
namespace PersonRecordParser {
namespace {

template <size_t N> QString local(const char (&field)[N])
{
    return FromLocal8Bit(FieldBytes(field, N));
}

template <size_t N> QString utf8(const char (&field)[N])
{
    return QString::fromUtf8(FieldBytes(field, N));
}

} // namespace

QByteArray FieldBytes(const char* field, size_t size)
{
    const void* end = std::memchr(field, 0, size);
    const size_t n = end ? size_t(static_cast<const char*>(end) - field) : size;
    return QByteArray(field, int(n));
}

QString BirthdayText(int year, int month, int day)
{
    if (year == 0 && month == 0 && day == 0)
        return QString();
    return QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day);
}

QString PhotoPath(const QString& folder, int64_t device, const QString& groupId,
                  const QString& uid)
{
    if (folder.isEmpty())
        return QString();
    return SafeChildPath(folder,
                         QStringLiteral("%1_%2_%3.jpg").arg(device).arg(groupId, uid));
}

Person_info ReadPerson(const FindPagePersonRecord& r, int64_t device, const QString& deviceName,
                       int64_t localId)
{
    Person_info p;
    p.flag = 1;
    p.registered = 1;
    p.modelStatus = r.modelStatus;
    p.deviceHandle = device;
    p.localId = localId;
    p.deviceName = deviceName;
    p.groupId = local(r.groupId);
    p.groupName = local(r.groupName);
    p.nation = local(r.nation);
    p.uid = utf8(r.uid);
    p.name = local(r.name);
    p.gender = r.gender;
    p.birthday = BirthdayText(r.birthYear, r.birthMonth, r.birthDay);
    p.certificateType = r.certificateType;
    p.certificateNo = utf8(r.certificateNo);
    p.province = local(r.province);
    p.city = local(r.city);
    p.address = local(r.address);
    p.identifier = utf8(r.identifier);
    return p;
}

} // namespace PersonRecordParser
} // namespace Orlenta
