#pragma once

#include <QMetaType>

#include <cstdint>
#include <string>
#include <vector>

/// One recognition match (one candidate of a recognition event) prepared for display. Texts are
/// in the devices' local 8-bit encoding (see LocalText.h).
struct RecogInfo_e
{
    std::string CANDIDATE_NAME;
    std::string DETECT_PICPATH;
    std::string CANDIDATE_PICPATH;
    std::string EVENTID;
    std::string RESERVED_TEXT_A;
    int64_t DEVICE_CODE = -1;
    /// As the device reports it, 0 to 255.
    int32_t CANDIDATE_SIMILATY = 0;
    int32_t DEVICE_CHANNEL = -1;
    /// "yyyy-MM-dd hh:mm:ss".
    std::string CANDIDATE_TIME;
    std::string RESERVED_TEXT_B;
    std::string CANDIDATE_GROUPNAME;
};

Q_DECLARE_METATYPE(RecogInfo_e)
Q_DECLARE_METATYPE(std::vector<RecogInfo_e>)
