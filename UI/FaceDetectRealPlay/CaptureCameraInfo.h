#pragma once

#include <QMetaType>
#include <QString>

namespace Orlenta {

/// The five texts that describe a camera to the capture dialog.
struct CaptureCameraInfo
{
    QString
        text[5]; ///< [0] stays empty, [1] device id, [2] device name, [3] camera id, [4] channel

    enum Field
    {
        FieldReserved = 0,
        FieldDeviceId = 1,
        FieldDeviceName = 2,
        FieldCameraId = 3,
        FieldChannelName = 4,
    };
};

} // namespace Orlenta

Q_DECLARE_METATYPE(Orlenta::CaptureCameraInfo)
