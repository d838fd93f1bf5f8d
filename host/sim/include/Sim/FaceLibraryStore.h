#pragma once

#include <Sim/SiteDescription.h>
#include <Sim/SyntheticPerson.h>

#include <Halvik/FaceGroupRequests.h>
#include <Halvik/FaceLibraryGroupRecord.h>
#include <Halvik/PersonEntryRecord.h>

#include <QByteArray>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Sim {

/// One person of a simulated face library, with the JPEG photo the device keeps of it.
struct StoredPerson
{
    PersonEntryRecord entry; ///< texts as the platform carries them (see PersonEntryRecord)
    QByteArray photo;        ///< empty until drawn from look (a seeded person)
    int modelStatus = 2;     ///< 0, 1 and 4 not modelled, 2 and 3 modelled
    std::shared_ptr<const SyntheticPerson> look; ///< a seeded person's looks, for its photo
};

/// One face library of a simulated device.
struct StoredLibrary
{
    std::string id;
    std::string name; ///< local 8-bit (GBK), as the platform carries it
    int blacklist = 0;
    std::vector<int> channelIds; ///< bound channels, parallel to thresholds
    std::vector<int> thresholds;
    std::vector<StoredPerson> persons;

    Halvik::FaceLibraryGroupRecord Record(int64_t device) const;
};

/// The face libraries of the simulated recognition devices, with their bound channels and their
/// persons. Only devices that were added keep libraries; the others are unknown to it. Callable
/// from any thread.
class FaceLibraryStore
{
public:
    /// Every face device of the site (types 1, 2, 3 and 5), with the libraries the site file gives
    /// it; their persons and photos are drawn.
    void Seed(const QList<SiteDevice>& devices);
    /// A device that keeps libraries (none at first); an existing one keeps its libraries.
    void AddDevice(int64_t device);
    bool HasDevice(int64_t device) const;

    /// The libraries of the device ("" all, else the one with that id) as platform records; false
    /// for an unknown device.
    bool Query(int64_t device, const std::string& id,
               std::vector<Halvik::FaceLibraryGroupRecord>* out) const;
    /// A new library with the record's name and blacklist flag; newId receives the id it got.
    bool Add(int64_t device, const Halvik::FaceLibraryGroupRecord& record, std::string* newId);
    /// Renames the library and sets its blacklist flag; its channels are bound separately.
    bool Modify(int64_t device, const std::string& id,
                const Halvik::FaceLibraryGroupRecord& record);
    bool Remove(int64_t device, const std::string& id);
    /// Binds the channels (or changes their thresholds); false for an unknown library or a
    /// threshold outside 0 to 100, which changes nothing.
    bool Bind(int64_t device, const std::string& id,
              const std::vector<Halvik::GroupChannelBind_t>& channels);
    bool Unbind(int64_t device, const std::string& id,
                const std::vector<Halvik::GroupChannelBind_t>& channels);
    /// Device-wide defence: the listed libraries are bound (channel 0) with their threshold, every
    /// other library of the device is unbound. False, changing nothing, for an unknown library.
    bool Link(int64_t device, const Halvik::FaceGroupLinkRequest& request);

    /// Whether the library exists, and a copy of it into out (when given), photos drawn.
    bool Library(int64_t device, const std::string& id, StoredLibrary* out) const;
    /// Puts a library (an imported one) on the device: it replaces the library of the same id, or
    /// is added under that id.
    bool Restore(int64_t device, const StoredLibrary& library);

    // Persons.

    /// The device path of a person's photo, as result pages carry it.
    static std::string PhotoPath(const std::string& groupId, const std::string& uid);
    /// The persons of a library (photos not drawn); false for an unknown library.
    bool Persons(int64_t device, const std::string& groupId, std::vector<StoredPerson>* out) const;
    /// The persons of the library with those UIDs, in the order of uids; UIDs no longer in the
    /// library are left out. False for an unknown library.
    bool PersonsByUid(int64_t device, const std::string& groupId,
                      const std::vector<std::string>& uids, std::vector<StoredPerson>* out) const;
    /// Adds the person to the library its entry names; uid receives the UID it got.
    bool AddPerson(int64_t device, StoredPerson person, std::string* uid);
    /// Replaces the fields of the person with the entry's UID in the entry's library (its photo
    /// too when photo is not empty); its UID and library stay.
    bool ModifyPerson(int64_t device, const PersonEntryRecord& entry, const QByteArray& photo);
    bool RemovePerson(int64_t device, const std::string& groupId, const std::string& uid);
    /// Removes the person with that UID from every library of the device.
    bool RemovePersonByUid(int64_t device, const std::string& uid);
    /// Removes the last count persons of the library; answers how many went.
    int Shrink(int64_t device, const std::string& groupId, int count);
    /// Sets the modelling status of the persons with those UIDs; answers how many were found.
    int SetModelStatus(int64_t device, const std::vector<std::string>& uids, int status);
    /// The JPEG of a person's photo path (PhotoPath), drawn on the first request.
    bool Photo(int64_t device, const std::string& devicePath, QByteArray* jpeg) const;

private:
    using Libraries = std::vector<StoredLibrary>;

    StoredLibrary* find(int64_t device, const std::string& id);
    std::string nextId(const Libraries& libraries) const;

    mutable std::mutex m_mutex;
    mutable std::map<int64_t, Libraries> m_devices; // photos are drawn into it on demand
    uint64_t m_nextUid = 1;
};

} // namespace Sim
