#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

struct RecognitionFindRequest;

namespace Sim {

class SimHalvikIntelligent;

/// StartFindRecognition and DoFindRecognition (message 518): the simulated devices keep no
/// recognition records; every find starts with a new handle and the scripted total (0 unless set),
/// and every page request is answered with its handle. The last requests are kept for tests.
class RecognitionFindHandler
{
public:
    /// The last find started: its device and its time window (year, month, day, hour, minute,
    /// second).
    struct StartRequest
    {
        int64_t device = 0;
        std::array<int32_t, 6> start{};
        std::array<int32_t, 6> end{};
    };
    /// The last page asked for.
    struct PageRequest
    {
        int64_t device = 0;
        int64_t handle = 0;
        int first = -1;
        int count = 0;
    };

    explicit RecognitionFindHandler(SimHalvikIntelligent* owner);

    /// 0 accepted; -1 for a null request.
    int Start(int64_t device, const RecognitionFindRequest* request);
    /// 0 accepted; -1 for a handle below 1.
    int Page(int64_t device, int64_t handle, int first, int count);

    void SetTotal(int total);
    StartRequest LastStart() const;
    PageRequest LastPage() const;

private:
    void Answer(int64_t device, int64_t handle);

    SimHalvikIntelligent* m_owner;
    std::atomic<int64_t> m_nextHandle{5001};
    std::atomic<int> m_total{0};
    mutable std::mutex m_mutex;
    StartRequest m_lastStart;
    PageRequest m_lastPage;
};

} // namespace Sim
