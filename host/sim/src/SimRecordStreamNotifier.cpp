/*
 * Logs stream notification requests under a mutex and answers 0; Calls() hands out a copy for
 * checking afterwards.
 */
#include <Sim/SimRecordStreamNotifier.h>

namespace Sim {

int SimRecordStreamNotifier::NotifyRecordStream(int64_t deviceId, int channelNo, int streamType)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back({deviceId, channelNo, streamType});
    return 0;
}

std::vector<SimRecordStreamNotifier::Call> SimRecordStreamNotifier::Calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

} // namespace Sim
