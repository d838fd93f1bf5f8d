#pragma once

namespace Pelm {

/// Reports of the local-recording service, on a thread of the service.
class IRecordAccessListen
{
public:
    virtual ~IRecordAccessListen() = default;
    /// A record changed state (1 writing, 0 stopped).
    virtual int OnRecordState(int handle, int state, void* user) = 0;
    /// Writing a record failed (code: the service's reason); the record stops.
    virtual int OnRecordError(int handle, int code, void* user) = 0;
};

} // namespace Pelm
