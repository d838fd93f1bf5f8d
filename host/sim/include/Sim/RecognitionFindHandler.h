#pragma once

#include <atomic>
#include <cstdint>

struct RecognitionFindRequest;

namespace Sim {

class SimHalvikIntelligent;

/// StartFindRecognition and DoFindRecognition (message 518): the simulated devices keep no
/// recognition records, so every find starts with a handle and a total of 0.
class RecognitionFindHandler
{
public:
    explicit RecognitionFindHandler(SimHalvikIntelligent* owner);

    /// 0 accepted; -1 for a null request.
    int Start(int64_t device, const RecognitionFindRequest* request);
    /// 0 accepted; -1 for a handle below 1.
    int Page(int64_t device, int64_t handle, int first, int count);

private:
    void Answer(int64_t device, int64_t handle);

    SimHalvikIntelligent* m_owner;
    std::atomic<int64_t> m_nextHandle{5001};
};

} // namespace Sim
