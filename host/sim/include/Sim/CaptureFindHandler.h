#pragma once

#include <Sim/SimSnapshot.h>

#include <QDateTime>
#include <QMutex>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

struct CaptureFindCondition;
struct FindPageRequest;

namespace Sim {

class SimHalvikIntelligent;
class SnapshotStore;

/// StartFindFaceRecognition (message 513, or 513 without a total followed by 530) and
/// DoFindFaceRecognition (message 515, pages of at most 20 with the two tags echoed) over the
/// device's snapshots in the condition's time range, channels and similarity.
class CaptureFindHandler
{
public:
    /// What a start request asked for, as the device read it.
    struct StartLog
    {
        int64_t device = 0;
        std::vector<int32_t> channels;
        QDateTime from;
        QDateTime to;
        int similarity = 0;
        int pictureBytes = 0;   ///< the crop bytes handed over
        uint32_t described = 0; ///< the crop size its picture descriptor gives
    };
    struct PageLog
    {
        int64_t device = 0;
        int64_t handle = 0;
        int first = 0;
        int count = 0;
        int tag1 = 0;
        int tag2 = 0;
    };

    CaptureFindHandler(SimHalvikIntelligent* owner, SnapshotStore* store);

    /// 0 accepted; -1 for a null channel list or condition.
    int Start(int64_t device, const std::vector<int32_t>* channels,
              const CaptureFindCondition* condition);
    /// 0 accepted; -1 for a null request.
    int Page(int64_t device, const FindPageRequest* request, int tag1, int tag2);

    /// The similarity the device gives a snapshot (50 to 99).
    static int SimilarityOf(const SimSnapshot& snapshot);

    // Test control.
    /// Every find has this total from now on: -1 fails it, otherwise the matches are repeated or
    /// cut to that many (nullopt: the real matches).
    void SetScriptedTotal(std::optional<int> total);
    /// The start answer 513 carries no total (-1) and a message 530 brings it.
    void SetTotalLater(bool later);
    /// The state of the record pages are linked to (6: pages that belong to no find).
    void SetLinkState(int state);
    /// Pages claim this many records (clamped by readers); nullopt: the real number.
    void SetReportedCount(std::optional<int> count);
    std::vector<StartLog> Starts() const;
    std::vector<PageLog> Pages() const;

private:
    struct Find
    {
        int64_t device = 0;
        std::vector<SimSnapshot> results;
    };

    SimHalvikIntelligent* m_owner;
    SnapshotStore* m_store;
    mutable QMutex m_mutex;
    std::map<int64_t, Find> m_finds;
    int64_t m_nextHandle = 1001;
    std::optional<int> m_scriptedTotal;
    bool m_totalLater = false;
    int m_linkState = 0;
    std::optional<int> m_reportedCount;
    std::vector<StartLog> m_starts;
    std::vector<PageLog> m_pages;
};

} // namespace Sim
