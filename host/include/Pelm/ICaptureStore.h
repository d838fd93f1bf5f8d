#pragma once

#include <Pelm/IPicAccessListener.h>
#include <Pelm/PictureCaptureRecord.h>

namespace Pelm {

/// The capture store: captures a port's picture, writes picture files and keeps capture records.
class ICaptureStore
{
public:
    virtual ~ICaptureStore() = default;

    /// The folder (UTF-8) CaptureToFolder writes into.
    virtual int SetCaptureFolder(const char* folder) = 0;
    /// Captures the port's picture; it arrives later on listener slot 1, possibly on a thread of
    /// the store. The store keeps the listener until RemoveListener.
    virtual int CapturePort(IPicAccessListener* listener, int port, int arg) = 0;
    /// Captures and stores in one step into the folder of SetCaptureFolder.
    virtual int CaptureToFolder(IPicAccessListener* listener, int a, int b, const char* cameraText,
                                const char* deviceId, const char* cameraId, const char* deviceName,
                                const char* channelName, int streamType) = 0;
    /// Writes folder + "\" + stem + the format's extension (texts UTF-8). Answers kSaveFailed,
    /// kFolderMissing, or any other value when written.
    virtual int SavePictureFile(const char* bytes, int length, int format, const char* folder,
                                const char* stem, int reserved) = 0;
    /// Answers kSaveFailed when the record was not stored.
    virtual int StoreCaptureRecord(const char* bytes, int length,
                                   const PictureCaptureRecord* record) = 0;
    /// Answers once no call to listener is in flight; none follows.
    virtual int RemoveListener(IPicAccessListener* listener) = 0;

    static constexpr int kSaveFailed = -1;
    static constexpr int kFolderMissing = -2;
};

} // namespace Pelm
