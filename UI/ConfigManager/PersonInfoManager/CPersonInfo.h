#pragma once

#include <QObject>

#include <string>

namespace Orlenta {

/// A person as the add and modify dialog collects it for the persons panel: the getters and
/// setters every person operation is built from. Texts are the bytes the dialog gave (local 8-bit,
/// except certificate number and identifier in UTF-8).
class CPersonInfo : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual std::string GetName() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual int GetGender() const = 0;
    virtual void SetGender(int gender) = 0;
    virtual void SetBirthYear(int year) = 0;
    virtual int GetBirthYear() const = 0;
    virtual void SetBirthMonth(int month) = 0;
    virtual int GetBirthMonth() const = 0;
    virtual void SetBirthDay(int day) = 0;
    virtual int GetBirthDay() const = 0;
    virtual int GetCertificateType() const = 0;
    virtual void SetCertificateType(int type) = 0;
    virtual std::string GetCertificateNo() const = 0;
    virtual void SetCertificateNo(std::string number) = 0;
    virtual std::string GetNation() const = 0;
    virtual void SetNation(std::string nation) = 0;
    virtual std::string GetProvince() const = 0;
    virtual void SetProvince(std::string province) = 0;
    virtual std::string GetCity() const = 0;
    virtual void SetCity(std::string city) = 0;
    virtual std::string GetIdentifier() const = 0;
    virtual void SetIdentifier(std::string identifier) = 0;
    virtual void SetPhotoPath(std::string path) = 0;
    virtual std::string GetPhotoPath() const = 0;
    virtual void SetAddress(std::string address) = 0;
    virtual std::string GetAddress() const = 0;
    virtual void SetGroupName(std::string name) = 0;
    virtual std::string GetGroupName() const = 0;
};

} // namespace Orlenta
