#pragma once

#include <Pelm/IRecordStreamNotifier.h>

#include <mutex>
#include <vector>

namespace Sim {

/// The simulated record-stream notifier: records every call (any thread) and answers 0.
class SimRecordStreamNotifier : public Pelm::IRecordStreamNotifier
{
public:
    struct Call
    {
        int64_t deviceId = 0;
        int channelNo = 0;
        int streamType = 0;
    };

    int NotifyRecordStream(int64_t deviceId, int channelNo, int streamType) override;
    std::vector<Call> Calls() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
};

} // namespace Sim
