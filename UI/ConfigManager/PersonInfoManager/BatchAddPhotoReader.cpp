#include "ConfigManager/PersonInfoManager/BatchAddPhotoReader.h"

#include "Common/TaggedPhotoName.h"
#include "Common/XmlProvinceData.h"

#include <UICommonMdl/CommonFun.h>

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace Orlenta {
namespace {

const int kMaxPlaceChars = 64;
const int kMaxPlaceBytes = 64;

// Entries of a province list: 0 shown name, 1 canonical name, 2 "unlimit", then its cities.
const int kCanonical = 1;
const int kFirstCity = 3;

QString placeText(const QString& text)
{
    return text.size() > kMaxPlaceChars
               ? UICommonMdl::CommonFun::GetUtf8ValidByteLenString(text, kMaxPlaceBytes)
               : text;
}

} // namespace

BatchAddPhotoReader BatchAddPhotoReader::FromConfigFolder()
{
    XmlProvinceData tables;
    tables.LoadProvinceXml();
    tables.LoadNationXml();
    return BatchAddPhotoReader(tables.GetProvinceList(), tables.GetNationList());
}

BatchAddPhotoReader::BatchAddPhotoReader(QList<QStringList> provinces, QList<QStringList> nations)
    : m_nations(std::move(nations))
{
    // The whole-country entry and entries without a canonical name name no province.
    for (QStringList& entry : provinces) {
        if (entry.size() > kCanonical && !entry.at(kCanonical).isEmpty())
            m_provinces.append(std::move(entry));
    }
}

QStringList BatchAddPhotoReader::ListPhotoFiles(const QString& folder, bool* truncated)
{
    QDir dir(folder);
    QStringList files = dir.entryList({QStringLiteral("*.jpg*")}, QDir::Files | QDir::NoSymLinks,
                                      QDir::Name | QDir::IgnoreCase);
    if (truncated)
        *truncated = files.size() > kMaxFiles;
    if (files.size() > kMaxFiles)
        files.erase(files.begin() + kMaxFiles, files.end());
    return files;
}

QVector<Person_info> BatchAddPhotoReader::ReadFolder(const QString& folder, qint64 deviceHandle,
                                                     bool* truncated) const
{
    return ReadFiles(folder, ListPhotoFiles(folder, truncated), deviceHandle);
}

QVector<Person_info> BatchAddPhotoReader::ReadFiles(const QString& folder, const QStringList& files,
                                                    qint64 deviceHandle) const
{
    QVector<Person_info> persons;
    persons.reserve(files.size());
    for (int i = 0; i < files.size(); ++i) {
        const QString path = folder + QLatin1Char('/') + files.at(i);
        if (QFileInfo(path).size() / 1024 > kMaxKiB)
            continue;
        Person_info person;
        ParsePhotoFileName(files.at(i), person);
        person.photoPath = path;
        person.deviceHandle = deviceHandle;
        person.localId = i;
        person.selected = 0;
        person.modelStatus = 0;
        persons.append(person);
    }
    return persons;
}

void BatchAddPhotoReader::ParsePhotoFileName(const QString& fileName, Person_info& person) const
{
    const TaggedPhotoFields fields = ParseTaggedPhotoName(fileName);
    person.name = fields.name;
    person.gender = fields.gender;
    person.birthday = CheckDate(fields.birthday) ? fields.birthday : QString();
    person.certificateType = fields.certificateType < 0 ? 0 : fields.certificateType;
    person.certificateNo = fields.certificateNo;
    person.identifier = IsAllDigits(fields.personId) ? fields.personId : QString();
    person.nation = LookupNation(fields.country);
    QString province = fields.province;
    person.province = CheckProvince(province) ? province : QString();
    const QString city = placeText(fields.city);
    person.city = CheckCity(city) ? city : QString();
}

QString BatchAddPhotoReader::LookupNation(const QString& text) const
{
    if (text.isEmpty())
        return QString();
    for (const QStringList& nation : m_nations) {
        if (nation.size() >= 2 && nation.contains(text))
            return nation.at(1);
    }
    return QString();
}

bool BatchAddPhotoReader::CheckProvince(QString& province) const
{
    const QString text = placeText(province);
    for (const QStringList& entry : m_provinces) {
        bool named = entry.at(0) == text || entry.at(kCanonical) == text;
        for (int i = kFirstCity; !named && i < entry.size(); ++i)
            named = entry.at(i) == text;
        if (named && !text.isEmpty()) {
            province = entry.at(kCanonical);
            return true;
        }
    }
    province.clear();
    return false;
}

bool BatchAddPhotoReader::CheckCity(const QString& city) const
{
    const QString text = placeText(city);
    if (text.isEmpty())
        return false;
    for (const QStringList& entry : m_provinces) {
        for (int i = kFirstCity; i < entry.size(); ++i) {
            if (entry.at(i) == text)
                return true;
        }
    }
    return false;
}

bool BatchAddPhotoReader::CheckDate(const QString& text)
{
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return false;
    return IsAllDigits(text.left(4)) && IsAllDigits(text.mid(5, 2)) && IsAllDigits(text.mid(8, 2));
}

bool BatchAddPhotoReader::IsAllDigits(const QString& text)
{
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace Orlenta
