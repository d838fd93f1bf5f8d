#pragma once

#include <Pelm/IRealStreamListener.h>

namespace Pelm {

class IStreamTarget;

/// The live-stream client: open, close, listener registration. Results of an open arrive later on
/// every registered IRealStreamListener, on a thread of the client.
class IRealStreamService
{
public:
    virtual ~IRealStreamService() = default;

    /// Opens the live stream of cameraId (stream type 0 multi-play, 1 main, 2 assist, 3 second
    /// assist) into target (the render service, or the local-recording service) with renderId
    /// from IRenderService::GetRenderId. Answers the session, at least 0; negative on failure.
    virtual int OpenStream(const char* cameraId, int streamType, void* renderId,
                           IStreamTarget* target, void* user, int extraA, int extraB) = 0;
    virtual int CloseStream(long session) = 0;
    virtual int AddListener(IRealStreamListener* listener, void* user) = 0;
    /// Answers once no call to listener is in flight; none follows.
    virtual int RemoveListener(IRealStreamListener* listener, void* user) = 0;
};

} // namespace Pelm
