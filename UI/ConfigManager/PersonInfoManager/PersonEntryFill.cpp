#include "ConfigManager/PersonInfoManager/PersonEntryFill.h"

#include "Common/LocalText.h"
#include "Common/SafePath.h"

namespace Orlenta {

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
    out->name = ToLocal8BitString(person.name);
    out->nation = ToLocal8BitString(person.nation);
    out->province = ToLocal8BitString(person.province);
    out->city = ToLocal8BitString(person.city);
    out->groupName = ToLocal8BitString(person.groupName);
    out->certificateNo = person.certificateNo.toStdString();
    out->identifier = person.identifier.toStdString();
    out->groupId = person.groupId.toStdString();
    out->uid = person.uid.toStdString();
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
