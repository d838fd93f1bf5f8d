#include "ConfigManager/PersonInfoManager/PersonEntryFill.h"

#include "Common/LocalText.h"
#include "Common/SafePath.h"

namespace Orlenta {
namespace {

std::string local8Bit(const QString& text)
{
    return ToLocal8Bit(text).toStdString();
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

} // namespace

void FillPersonEntryRecord(const Person_info& person, PersonEntryRecord* out)
{
    if (!out)
        return;
    if (!person.birthday.isEmpty()) {
        out->birthYear = uint16_t(person.birthday.mid(0, 4).toInt());
        out->birthMonth = uint8_t(person.birthday.mid(5, 2).toInt());
        out->birthDay = uint8_t(person.birthday.mid(8, 2).toInt());
    }
    out->gender = uint8_t(person.gender);
    out->certificateType = person.certificateType;
    out->name = local8Bit(person.name);
    out->nation = local8Bit(person.nation);
    out->province = local8Bit(person.province);
    out->city = local8Bit(person.city);
    out->groupName = local8Bit(person.groupName);
    out->certificateNo = utf8(person.certificateNo);
    out->identifier = utf8(person.identifier);
    out->groupId = utf8(person.groupId);
    out->uid = utf8(person.uid);
}

Halvik::OperateFacerecognitionDB_t MakePersonOperation(const Person_info& person, int operation)
{
    Halvik::OperateFacerecognitionDB_t request;
    request.operation = operation;
    request.reserved0 = 0;
    // The device reads the photo from the file system, which names it in its own encoding.
    request.photoPath = StoredPath(person.photoPath);
    request.reserved2 = 1;
    FillPersonEntryRecord(person, &request.person);
    return request;
}

} // namespace Orlenta
