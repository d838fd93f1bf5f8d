#pragma once

#include <QMetaType>

#include <cstdint>
#include <string>

/// One face-detection or face-recognition event: one row of table FaceRecognition plus a few
/// fields that live only in memory. A plain value; it crosses threads by copy in queued signals.
struct FaceData_info
{
    int64_t DEVICE_CODE = 0;
    /// Filled by the capture search only (a one-byte value of the device's result).
    int32_t SEARCH_CODE = -1;
    int32_t DEVICE_CHANNEL = 0;
    /// Device id, channel, object id and "%04d%02d%02d%02d%02d%02d" event time, no separators.
    std::string EVENTID;
    std::string RESERVED_TEXT;
    std::string CHANNELNAME;
    /// "yyyy-MM-dd hh:mm:ss".
    std::string DETECTTIME;
    /// Face and scene picture paths (UTF-8).
    std::string DETECT_PICPATH;
    std::string DETECT_GLOBALPICPATH;
    int32_t SEX = 0;
    int32_t AGE = 0;
    int32_t RACE = 0;
    int32_t EYESTATE = 0;
    /// The face state between eye state and mask in the alarm; not stored.
    int32_t EXTRA_STATE = 0;
    int32_t MASK = 0;
    int32_t BEARD = 0;
    int32_t ATTRACTIVE = 0;
    int32_t CANDIDATENUM = 0;
    uint8_t RESERVED_FLAG = 0;
    /// Expression and glasses codes; the first EXPRESS_COUNT entries are valid.
    int32_t EXPRESS_CODES[32] = {};
    /// Capture search only: expression code of a device result.
    int32_t SEARCH_EXPRESS = 0;
    int32_t EXPRESS_COUNT = 0;
    /// The codes as text: "+05+10", "05" or "" (see FaceExpressText.h).
    std::string FACE_EXPRESS;
    /// Capture search only: 10 no glasses, 1 glasses, 0 unknown.
    int32_t SEARCH_GLASSES = 0;
    bool STRANGER = false;
    /// 0 detection, 1 recognition, 2 recognition of a stranger.
    int32_t EVENTTYPE = -1;
};

Q_DECLARE_METATYPE(FaceData_info)
