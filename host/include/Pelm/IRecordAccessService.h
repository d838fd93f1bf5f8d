#pragma once

#include <Pelm/IRecordAccessListen.h>
#include <Pelm/IStreamTarget.h>

#include <string>

namespace Pelm {

/// The local-recording service: a live stream is opened into it (in place of the render, with
/// its render id), then a record is created over the stream's session and written into a folder
/// until it is stopped.
class IRecordAccessService : public IStreamTarget
{
public:
    virtual ~IRecordAccessService() = default;

    /// The render id to open a recording stream with (IRealStreamService::OpenStream).
    virtual void* GetRenderId() = 0;
    /// A record of session's stream in folder (UTF-8, "\" between the parts, ending in "\");
    /// answers its handle, above 0, or 0 or less on failure. user comes back in the reports.
    virtual int CreateRecord(long session, const char* cameraId, int streamType, const char* folder,
                             const char* deviceName, const char* channelName, void* user,
                             int kind) = 0;
    /// 0, or -1 when the record cannot be written.
    virtual int StartRecord(int handle) = 0;
    /// Finishes the file; answers its path, empty when nothing was written or for an unknown
    /// handle.
    virtual std::string StopRecord(int handle) = 0;
    virtual int ReleaseRecord(int handle) = 0;
    virtual int AddListener(IRecordAccessListen* listener, void* user) = 0;
    /// Answers once no call to listener is in flight.
    virtual int RemoveListener(IRecordAccessListen* listener, void* user) = 0;
};

} // namespace Pelm
