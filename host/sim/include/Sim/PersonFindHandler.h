#pragma once

#include <Sim/FaceLibraryStore.h>

#include <QByteArray>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct FindPageRequest;
struct PersonFindCondition;

namespace Sim {

class SimHalvikIntelligent;

/// Person finds in one face library. StartFindGroupPerson answers 511 and its pages are asked with
/// DoFindFaceRecognition (515, both tags echoed); StartFindFaceDBPerson answers 512 and its pages
/// are asked with DoFindFaceDBPerson (516). Person find handles lie in a range of their own, so
/// the dispatcher tells their page requests from those of the capture finds. A find keeps the UIDs
/// that matched; a page shows those of them that are still in the library, with the device path
/// of each photo and a 32-byte block per match record.
class PersonFindHandler
{
public:
    enum Kind
    {
        GroupFind,   ///< 511, pages 515
        LibraryFind, ///< 512, pages 516
    };

    static constexpr int64_t kFirstHandle = 700001;
    static constexpr int64_t kLastHandle = 799999999;
    static bool IsPersonHandle(int64_t handle)
    {
        return handle >= kFirstHandle && handle <= kLastHandle;
    }

    /// What a start request asked for, as the device read it.
    struct StartLog
    {
        int64_t device = 0;
        Kind kind = GroupFind;
        std::string groupId;
        std::string groupIdAgain;
        QByteArray nameFilter;
        QByteArray certificateFilter;
        int gender = 0;
        int certificateType = 0;
        int modelStatus = 0;
        int bufferSize = 0;
        bool buffer = false;
    };
    struct PageLog
    {
        int64_t device = 0;
        int64_t handle = 0;
        int first = 0;
        int count = 0;
        int tag1 = 0;
        int tag2 = 0;
        Kind kind = GroupFind;
    };

    PersonFindHandler(SimHalvikIntelligent* owner, FaceLibraryStore* store);

    /// 0 accepted (an unknown device or library is answered with result -1 and handle 0); -1 for a
    /// null condition or a scripted refusal.
    int Start(int64_t device, const PersonFindCondition* condition, Kind kind);
    /// A 515 page; 0 accepted, -1 for a null request. An unknown handle or a negative first record
    /// is answered with result -1.
    int Page(int64_t device, const FindPageRequest* request, int tag1, int tag2);
    /// A 516 page; as Page.
    int LibraryPage(int64_t device, const FindPageRequest* request);

    /// Whether the person passes the condition's filters (library aside): the "*" patterns of the
    /// name and certificate number, gender and certificate type (0 and 255 all), modelling status
    /// (0 all, 2 modelled, 1 not modelled).
    static bool Matches(const StoredPerson& person, const PersonFindCondition& condition);

    // Test control.
    /// The next count start requests are refused (they return -1 and are never answered).
    void RefuseNext(int count);
    /// Right after each following find has matched, its library loses its last count persons, so
    /// the pages bring fewer records than the total said.
    void SetShrinkAfterFind(int count);
    /// Pages carry their first record again in place of their last.
    void SetDuplicateUids(bool on);
    std::vector<StartLog> Starts() const;
    std::vector<PageLog> Pages() const;
    void ClearLogs();

private:
    struct Find
    {
        int64_t device = 0;
        Kind kind = GroupFind;
        std::string groupId;
        std::vector<std::string> uids;
    };

    int page(int64_t device, const FindPageRequest* request, int tag1, int tag2, Kind kind);

    SimHalvikIntelligent* m_owner;
    FaceLibraryStore* m_store;
    mutable std::mutex m_mutex;
    std::map<int64_t, Find> m_finds;
    int64_t m_nextHandle = kFirstHandle;
    int m_refuse = 0;
    int m_shrink = 0;
    bool m_duplicates = false;
    std::vector<StartLog> m_starts;
    std::vector<PageLog> m_pages;
};

} // namespace Sim
