#pragma once

#include <cstdint>

namespace Pelm {

/// Told by the preview just before it opens the stream of a local recording, so that the host
/// can prepare the camera's stream for it.
class IRecordStreamNotifier
{
public:
    virtual ~IRecordStreamNotifier() = default;
    /// What the host does with it is its own; the answer is not used.
    virtual int NotifyRecordStream(int64_t deviceId, int channelNo, int streamType) = 0;
};

} // namespace Pelm
