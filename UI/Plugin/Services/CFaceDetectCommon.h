#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <string>

namespace Orlenta {

/// Camera-id parsing and device and channel name lookups through the host's device manager.
/// A camera id reads "<device id>$1$0$<channel number>". The object keeps only the resource list
/// it was given, so it may be made and used on any thread (the face-event intake makes one on the
/// platform thread).
class CFaceDetectCommon : public QObject
{
    Q_OBJECT
public:
    /// list may be null: both name lookups then answer "".
    explicit CFaceDetectCommon(ResourceManagerList* list = nullptr);

    /// The name (UTF-8) of the device's channel with that number and type (callers pass type 1);
    /// "" when there is no device manager, no such device or no matching channel.
    std::string GetChannelNameByNumbers(int64_t deviceId, int channelNo, int channelType);
    /// The device's name (UTF-8); "" when there is no device manager or no such device.
    std::string GetDeviceString(int64_t deviceId);

    /// Splits a camera id: 0 with both outputs set; -1 for a null text, fewer than four parts or
    /// a part 0 or part 3 that is not a number (outputs are -1 where they could not be read).
    static int ParseChannelId(const char* cameraId, int64_t* deviceId, int* channelNo);
    /// True when part 0 of cameraId, read as a number (0 when it is none), equals deviceId; false
    /// for an empty id.
    static bool IsChannelOfDevice(const std::string& cameraId, int64_t deviceId);
    /// text without leading and trailing blanks (" " only; tabs and other white space stay).
    static QString TrimSpaces(const QString& text);

    /// The camera id of a device's channel, "<device id>$1$0$<channel number>".
    static QString MakeCameraId(int64_t deviceId, int channelNo);
    /// The number of parts of cameraId split at "$" (empty parts count).
    static int CameraIdPartCount(const QString& cameraId);

private:
    ResourceManagerList* m_resourceList = nullptr;
};

} // namespace Orlenta
