#pragma once

#include <Halvik/IHalvikFuncBase.h>

#include <cstdint>

namespace Halvik {

/// The intelligent-analysis interface (function kind 6): rule requests, device point commands,
/// searches, face libraries and persons, picture download, face detection in a picture. Requests
/// return at once (0 accepted, nonzero refused); answers arrive later as messages on every
/// registered callback. Slots are declared in the platform's order.
class IHalvikIntelligent : public IHalvikFuncBase
{
public:
    /// Asks for the intelligent rules of a camera's live stream; answered by message 502 with the
    /// stream session it was asked for.
    virtual int RequestIvsRule(const char* cameraId, int session) = 0;
    /// A point of the picture, in 0..8192 units, sent to the device (no answer).
    virtual int SendPicturePoint(int64_t device, int x, int y) = 0;
    /// An object id picked in the picture, sent to the device (no answer).
    virtual int SendObjectId(int64_t device, int objectId) = 0;
};

} // namespace Halvik
