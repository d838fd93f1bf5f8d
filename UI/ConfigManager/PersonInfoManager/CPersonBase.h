#pragma once

#include "ConfigManager/PersonInfoManager/CPersonInfo.h"

namespace Orlenta {

/// The person fields behind CPersonInfo; a strategy of a person operation (CAddPerson,
/// CModifyPerson) adds what its operation needs.
class CPersonBase : public CPersonInfo
{
    Q_OBJECT
public:
    using CPersonInfo::CPersonInfo;

    std::string GetName() const override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }
    int GetGender() const override { return m_gender; }
    void SetGender(int gender) override { m_gender = gender; }
    void SetBirthYear(int year) override { m_birthYear = year; }
    int GetBirthYear() const override { return m_birthYear; }
    void SetBirthMonth(int month) override { m_birthMonth = month; }
    int GetBirthMonth() const override { return m_birthMonth; }
    void SetBirthDay(int day) override { m_birthDay = day; }
    int GetBirthDay() const override { return m_birthDay; }
    int GetCertificateType() const override { return m_certificateType; }
    void SetCertificateType(int type) override { m_certificateType = type; }
    std::string GetCertificateNo() const override { return m_certificateNo; }
    void SetCertificateNo(std::string number) override { m_certificateNo = std::move(number); }
    std::string GetNation() const override { return m_nation; }
    void SetNation(std::string nation) override { m_nation = std::move(nation); }
    std::string GetProvince() const override { return m_province; }
    void SetProvince(std::string province) override { m_province = std::move(province); }
    std::string GetCity() const override { return m_city; }
    void SetCity(std::string city) override { m_city = std::move(city); }
    std::string GetIdentifier() const override { return m_identifier; }
    void SetIdentifier(std::string identifier) override { m_identifier = std::move(identifier); }
    void SetPhotoPath(std::string path) override { m_photoPath = std::move(path); }
    std::string GetPhotoPath() const override { return m_photoPath; }
    void SetAddress(std::string address) override { m_address = std::move(address); }
    std::string GetAddress() const override { return m_address; }
    void SetGroupName(std::string name) override { m_groupName = std::move(name); }
    std::string GetGroupName() const override { return m_groupName; }

private:
    std::string m_name;
    int m_gender = 0;
    int m_certificateType = 0;
    std::string m_certificateNo;
    std::string m_nation;
    std::string m_province;
    std::string m_city;
    std::string m_identifier;
    int m_birthYear = 0;
    int m_birthMonth = 0;
    int m_birthDay = 0;
    std::string m_photoPath;
    std::string m_address;
    std::string m_groupName;
};

} // namespace Orlenta
