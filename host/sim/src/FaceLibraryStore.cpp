#include <Sim/FaceLibraryStore.h>

#include <Sim/FaceAlarm.h>
#include <Sim/FacePictureMaker.h>
#include <Sim/SyntheticPerson.h>

#include <algorithm>

namespace Sim {
namespace {

std::string gbk(const QString& text)
{
    return FaceAlarm::ToDeviceText(text).toStdString();
}

bool isFaceDevice(int type)
{
    return type == 1 || type == 2 || type == 3 || type == 5;
}

// Seeded persons mostly modelled; some not (statuses 1 and 4), a few modelled twice (3).
int seededModelStatus(int index)
{
    if (index % 5 == 3)
        return 1;
    if (index % 11 == 7)
        return 4;
    return index % 13 == 6 ? 3 : 2;
}

void drawPhoto(StoredPerson& person)
{
    if (person.photo.isEmpty() && person.look)
        person.photo = FacePictureMaker::Jpeg(FacePictureMaker::Portrait(*person.look, 0));
}

StoredPerson makePerson(const SyntheticPerson& person, const std::string& uid)
{
    StoredPerson stored;
    PersonEntryRecord& entry = stored.entry;
    entry.birthYear = uint16_t(person.birthday.year());
    entry.birthMonth = uint8_t(person.birthday.month());
    entry.birthDay = uint8_t(person.birthday.day());
    entry.gender = uint8_t(person.sex);
    entry.certificateType = person.cardType;
    entry.certificateNo = person.cardId.toStdString();
    entry.nation = gbk(QStringLiteral("CN"));
    entry.province = gbk(person.province);
    entry.city = gbk(person.city);
    entry.address = gbk(person.address);
    entry.name = gbk(person.name);
    entry.uid = uid;
    stored.look = std::make_shared<const SyntheticPerson>(person);
    return stored;
}

} // namespace

Halvik::FaceLibraryGroupRecord StoredLibrary::Record(int64_t device) const
{
    Halvik::FaceLibraryGroupRecord record;
    record.deviceId = device;
    record.groupId = id;
    record.groupName = name;
    record.personCount = int32_t(persons.size());
    record.channelIds = channelIds;
    record.thresholds = thresholds;
    record.blacklist = blacklist;
    return record;
}

void FaceLibraryStore::Seed(const QList<SiteDevice>& devices)
{
    for (const SiteDevice& device : devices) {
        if (!isFaceDevice(device.type))
            continue;
        Libraries libraries;
        for (const SiteLibrary& site : device.libraries) {
            StoredLibrary library;
            library.id = site.id.toStdString();
            library.name = gbk(site.name);
            library.blacklist = site.blacklist ? 1 : 0;
            for (const auto& channel : site.channels) {
                library.channelIds.push_back(channel.first);
                library.thresholds.push_back(channel.second);
            }
            const quint32 seed = quint32(qHash(device.id) ^ qHash(site.id));
            const QList<SyntheticPerson> people = SyntheticPerson::MakePeople(site.persons, seed);
            for (int i = 0; i < people.size(); ++i) {
                const std::string uid =
                    QStringLiteral("%1-%2-%3").arg(device.id).arg(site.id).arg(i + 1).toStdString();
                library.persons.push_back(makePerson(people.at(i), uid));
                library.persons.back().modelStatus = seededModelStatus(i);
                library.persons.back().entry.groupId = library.id;
                library.persons.back().entry.groupName = library.name;
            }
            libraries.push_back(library);
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_devices[device.id] = libraries;
    }
}

void FaceLibraryStore::AddDevice(int64_t device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices[device];
}

bool FaceLibraryStore::HasDevice(int64_t device) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices.count(device) > 0;
}

bool FaceLibraryStore::Query(int64_t device, const std::string& id,
                             std::vector<Halvik::FaceLibraryGroupRecord>* out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(device);
    if (!out || it == m_devices.end())
        return false;
    out->clear();
    for (const StoredLibrary& library : it->second) {
        if (id.empty() || library.id == id)
            out->push_back(library.Record(device));
    }
    return true;
}

bool FaceLibraryStore::Add(int64_t device, const Halvik::FaceLibraryGroupRecord& record,
                           std::string* newId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(device);
    if (it == m_devices.end())
        return false;
    StoredLibrary library;
    library.id = nextId(it->second);
    library.name = record.groupName;
    library.blacklist = record.blacklist ? 1 : 0;
    it->second.push_back(library);
    if (newId)
        *newId = library.id;
    return true;
}

bool FaceLibraryStore::Modify(int64_t device, const std::string& id,
                              const Halvik::FaceLibraryGroupRecord& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StoredLibrary* library = find(device, id);
    if (!library)
        return false;
    library->name = record.groupName;
    library->blacklist = record.blacklist ? 1 : 0;
    for (StoredPerson& person : library->persons)
        person.entry.groupName = record.groupName;
    return true;
}

bool FaceLibraryStore::Remove(int64_t device, const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(device);
    if (it == m_devices.end())
        return false;
    Libraries& libraries = it->second;
    auto library = std::find_if(libraries.begin(), libraries.end(),
                                [&](const StoredLibrary& l) { return l.id == id; });
    if (library == libraries.end())
        return false;
    libraries.erase(library);
    return true;
}

bool FaceLibraryStore::Bind(int64_t device, const std::string& id,
                            const std::vector<Halvik::GroupChannelBind_t>& channels)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StoredLibrary* library = find(device, id);
    if (!library)
        return false;
    for (const Halvik::GroupChannelBind_t& channel : channels) {
        if (channel.threshold < 0 || channel.threshold > 100)
            return false;
    }
    for (const Halvik::GroupChannelBind_t& channel : channels) {
        auto bound =
            std::find(library->channelIds.begin(), library->channelIds.end(), channel.channelId);
        const size_t index = size_t(bound - library->channelIds.begin());
        if (bound == library->channelIds.end())
            library->channelIds.push_back(channel.channelId);
        library->thresholds.resize(library->channelIds.size(), 80);
        library->thresholds[index] = channel.threshold;
    }
    return true;
}

bool FaceLibraryStore::Unbind(int64_t device, const std::string& id,
                              const std::vector<Halvik::GroupChannelBind_t>& channels)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StoredLibrary* library = find(device, id);
    if (!library)
        return false;
    library->thresholds.resize(library->channelIds.size(), 80);
    for (const Halvik::GroupChannelBind_t& channel : channels) {
        auto bound =
            std::find(library->channelIds.begin(), library->channelIds.end(), channel.channelId);
        if (bound == library->channelIds.end())
            continue;
        library->thresholds.erase(library->thresholds.begin() +
                                  (bound - library->channelIds.begin()));
        library->channelIds.erase(bound);
    }
    return true;
}

bool FaceLibraryStore::Link(int64_t device, const Halvik::FaceGroupLinkRequest& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(device);
    if (it == m_devices.end() || request.groupIds.size() != request.thresholds.size())
        return false;
    for (size_t i = 0; i < request.groupIds.size(); ++i) {
        if (!find(device, request.groupIds[i]) || request.thresholds[i] < 0 ||
            request.thresholds[i] > 100)
            return false;
    }
    for (StoredLibrary& library : it->second) {
        library.channelIds.clear();
        library.thresholds.clear();
        auto listed = std::find(request.groupIds.begin(), request.groupIds.end(), library.id);
        if (listed == request.groupIds.end())
            continue;
        library.channelIds.push_back(0);
        library.thresholds.push_back(request.thresholds[size_t(listed - request.groupIds.begin())]);
    }
    return true;
}

bool FaceLibraryStore::Library(int64_t device, const std::string& id, StoredLibrary* out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StoredLibrary* library = const_cast<FaceLibraryStore*>(this)->find(device, id);
    if (!library)
        return false;
    if (out) {
        for (StoredPerson& person : library->persons)
            drawPhoto(person);
        *out = *library;
    }
    return true;
}

std::string FaceLibraryStore::PhotoPath(const std::string& groupId, const std::string& uid)
{
    return "facedb/" + groupId + "/" + uid + ".jpg";
}

bool FaceLibraryStore::Persons(int64_t device, const std::string& groupId,
                               std::vector<StoredPerson>* out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const StoredLibrary* library = const_cast<FaceLibraryStore*>(this)->find(device, groupId);
    if (!library)
        return false;
    if (out)
        *out = library->persons;
    return true;
}

bool FaceLibraryStore::PersonsByUid(int64_t device, const std::string& groupId,
                                    const std::vector<std::string>& uids,
                                    std::vector<StoredPerson>* out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const StoredLibrary* library = const_cast<FaceLibraryStore*>(this)->find(device, groupId);
    if (!library || !out)
        return library != nullptr;
    std::map<std::string, const StoredPerson*> byUid;
    for (const std::string& uid : uids)
        byUid[uid] = nullptr;
    for (const StoredPerson& person : library->persons) {
        auto it = byUid.find(person.entry.uid);
        if (it != byUid.end() && !it->second)
            it->second = &person;
    }
    out->clear();
    for (const std::string& uid : uids) {
        if (const StoredPerson* person = byUid[uid])
            out->push_back(*person);
    }
    return true;
}

bool FaceLibraryStore::AddPerson(int64_t device, StoredPerson person, std::string* uid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StoredLibrary* library = find(device, person.entry.groupId);
    if (!library)
        return false;
    person.entry.uid =
        std::to_string(device) + "-" + library->id + "-n" + std::to_string(m_nextUid++);
    person.entry.groupName = library->name;
    if (uid)
        *uid = person.entry.uid;
    library->persons.push_back(std::move(person));
    return true;
}

bool FaceLibraryStore::ModifyPerson(int64_t device, const PersonEntryRecord& entry,
                                    const QByteArray& photo)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StoredLibrary* library = find(device, entry.groupId);
    if (!library)
        return false;
    for (StoredPerson& person : library->persons) {
        if (person.entry.uid != entry.uid)
            continue;
        PersonEntryRecord changed = entry;
        changed.groupName = library->name;
        changed.pictures.clear();
        person.entry = changed;
        if (!photo.isEmpty()) {
            person.photo = photo;
            person.look.reset();
        }
        return true;
    }
    return false;
}

bool FaceLibraryStore::RemovePerson(int64_t device, const std::string& groupId,
                                    const std::string& uid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StoredLibrary* library = find(device, groupId);
    if (!library)
        return false;
    auto& persons = library->persons;
    auto it = std::find_if(persons.begin(), persons.end(),
                           [&](const StoredPerson& p) { return p.entry.uid == uid; });
    if (it == persons.end())
        return false;
    persons.erase(it);
    return true;
}

bool FaceLibraryStore::RemovePersonByUid(int64_t device, const std::string& uid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(device);
    if (it == m_devices.end())
        return false;
    bool removed = false;
    for (StoredLibrary& library : it->second) {
        auto& persons = library.persons;
        const auto before = persons.size();
        persons.erase(std::remove_if(persons.begin(), persons.end(),
                                     [&](const StoredPerson& p) { return p.entry.uid == uid; }),
                      persons.end());
        removed = removed || persons.size() != before;
    }
    return removed;
}

int FaceLibraryStore::Shrink(int64_t device, const std::string& groupId, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StoredLibrary* library = find(device, groupId);
    if (!library || count <= 0)
        return 0;
    const int removed = std::min<int>(count, int(library->persons.size()));
    library->persons.resize(library->persons.size() - size_t(removed));
    return removed;
}

int FaceLibraryStore::SetModelStatus(int64_t device, const std::vector<std::string>& uids,
                                     int status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(device);
    if (it == m_devices.end())
        return 0;
    int found = 0;
    for (StoredLibrary& library : it->second) {
        for (StoredPerson& person : library.persons) {
            if (std::find(uids.begin(), uids.end(), person.entry.uid) != uids.end()) {
                person.modelStatus = status;
                ++found;
            }
        }
    }
    return found;
}

bool FaceLibraryStore::Photo(int64_t device, const std::string& devicePath, QByteArray* jpeg) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(device);
    if (it == m_devices.end())
        return false;
    for (StoredLibrary& library : it->second) {
        for (StoredPerson& person : library.persons) {
            if (PhotoPath(library.id, person.entry.uid) != devicePath)
                continue;
            drawPhoto(person);
            if (jpeg)
                *jpeg = person.photo;
            return !person.photo.isEmpty();
        }
    }
    return false;
}

bool FaceLibraryStore::Restore(int64_t device, const StoredLibrary& library)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(device);
    if (it == m_devices.end() || library.id.empty())
        return false;
    if (StoredLibrary* existing = find(device, library.id))
        *existing = library;
    else
        it->second.push_back(library);
    return true;
}

StoredLibrary* FaceLibraryStore::find(int64_t device, const std::string& id)
{
    auto it = m_devices.find(device);
    if (it == m_devices.end())
        return nullptr;
    for (StoredLibrary& library : it->second) {
        if (library.id == id)
            return &library;
    }
    return nullptr;
}

std::string FaceLibraryStore::nextId(const Libraries& libraries) const
{
    long long highest = 0;
    for (const StoredLibrary& library : libraries) {
        bool ok = false;
        const long long number = QString::fromStdString(library.id).toLongLong(&ok);
        if (ok)
            highest = std::max(highest, number);
    }
    return std::to_string(highest + 1);
}

} // namespace Sim
