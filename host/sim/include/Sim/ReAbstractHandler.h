#pragma once

#include <Halvik/FaceGroupRequests.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Sim {

class FaceLibraryStore;
class SimHalvikIntelligent;

/// Feature re-extraction. ReAbstractGroupFeature: message 543 with a token (result -1 for an
/// unknown device or library), then 545 with the percent from 0 to 100 until done or stopped;
/// StopReAbstractFeature: 544 (result 0 for a token handed out, else -1). ReAbstractPersonFeature:
/// 542 echoing the requester's marker (result -1 for an unknown device), then 545 in steps of 25 %
/// up to 100 %, where the persons of those UIDs become modelled (status 2).
class ReAbstractHandler
{
public:
    ReAbstractHandler(SimHalvikIntelligent* owner, FaceLibraryStore* store);

    /// Each 0 taken; -1 for a null argument.
    int Groups(int64_t device, const Halvik::GroupReAbstractRequest* request);
    int Stop(int64_t device, const int32_t* token);
    int Persons(int64_t device, const std::vector<std::string>* uids, int marker);

    /// The pause between two progress reports (default 200 ms).
    void SetStepMs(int ms) { m_stepMs = ms < 0 ? 0 : ms; }

private:
    void progress(int64_t device, int32_t token, int percent);

    SimHalvikIntelligent* m_owner;
    FaceLibraryStore* m_store;
    std::atomic<int> m_stepMs{200};
    std::atomic<int32_t> m_nextToken{301};
    std::mutex m_mutex;
    std::map<int32_t, bool> m_tokens; ///< handed out; true while running
};

} // namespace Sim
