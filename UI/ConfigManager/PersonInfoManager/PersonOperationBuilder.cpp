#include "ConfigManager/PersonInfoManager/PersonOperationBuilder.h"

#include "Common/SafePath.h"
#include "ConfigManager/PersonInfoManager/CAddPerson.h"
#include "ConfigManager/PersonInfoManager/CModifyPerson.h"
#include "ConfigManager/PersonInfoManager/PersonEntryFill.h"

#include <QStringList>

namespace Orlenta {
namespace PersonOperationBuilder {
namespace {

void fillFromStrategy(const CPersonBase& p, int operation, Halvik::OperateFacerecognitionDB_t* r)
{
    r->operation = operation;
    r->reserved0 = 0;
    r->photoPath = p.GetPhotoPath();
    r->reserved2 = 1;
    PersonEntryRecord& e = r->person;
    e.birthYear = uint16_t(p.GetBirthYear());
    e.birthMonth = uint8_t(p.GetBirthMonth());
    e.birthDay = uint8_t(p.GetBirthDay());
    e.gender = uint8_t(p.GetGender());
    e.certificateNo = p.GetCertificateNo();
    e.certificateType = p.GetCertificateType();
    e.nation = p.GetNation();
    e.province = p.GetProvince();
    e.city = p.GetCity();
    e.address = p.GetAddress();
    e.name = p.GetName();
    e.identifier = p.GetIdentifier();
}

} // namespace

CPersonBase* CreatePersonOperation(int mode)
{
    switch (mode) {
    case 0:
    case 2:
        return new CAddPerson();
    case 1:
    case 3:
        return new CModifyPerson();
    default:
        return nullptr;
    }
}

bool SplitBirthday(const QString& birthday, int* year, int* month, int* day)
{
    *year = *month = *day = 0;
    const QStringList parts = birthday.trimmed().split(QLatin1Char('-'));
    if (parts.size() != 3)
        return false;
    bool ok[3] = {};
    const int y = parts[0].toInt(&ok[0]);
    const int m = parts[1].toInt(&ok[1]);
    const int d = parts[2].toInt(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2])
        return false;
    *year = y;
    *month = m;
    *day = d;
    return true;
}

Halvik::OperateFacerecognitionDB_t MakeDeleteOperation(const Person_info& person)
{
    Person_info sent = person;
    // The shown birthday may be "1990-1-5"; the split below sets the three numbers.
    sent.birthday.clear();
    Halvik::OperateFacerecognitionDB_t r = MakePersonOperation(sent, Halvik::PersonOperateDelete);
    int year = 0, month = 0, day = 0;
    SplitBirthday(person.birthday, &year, &month, &day);
    r.person.birthYear = uint16_t(year);
    r.person.birthMonth = uint8_t(month);
    r.person.birthDay = uint8_t(day);
    r.photoPath = StoredPath(person.photoPath);
    r.person.identifier.clear();
    r.person.nation.clear();
    r.person.groupName.clear();
    return r;
}

Halvik::OperateFacerecognitionDB_t MakeModifyOperation(const CModifyPerson& person)
{
    Halvik::OperateFacerecognitionDB_t r;
    fillFromStrategy(person, Halvik::PersonOperateModify, &r);
    r.person.uid = person.GetUID();
    r.person.groupId = person.GetGroupId();
    r.person.groupName = person.GetGroupName();
    return r;
}

Halvik::OperateFacerecognitionDB_t MakeAddOperation(const CPersonBase& person,
                                                    const std::string& groupId)
{
    Halvik::OperateFacerecognitionDB_t r;
    fillFromStrategy(person, Halvik::PersonOperateAdd, &r);
    r.person.groupId = groupId;
    return r;
}

} // namespace PersonOperationBuilder
} // namespace Orlenta
