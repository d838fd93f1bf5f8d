#pragma once

#include <cstdint>
#include <string>

/// One row of table FaceCandidate. CANDIDATE_NAME is local 8-bit on insert and UTF-8 when read
/// back; the other texts are stored as given (local 8-bit as the platform delivers them).
struct CandidateRecord
{
    int64_t DEVICE_CODE = 0;
    int32_t DEVICE_CHANNEL = 0;
    std::string CANDIDATE_PICPATH;
    std::string CANDIDATE_ADDRESS;
    /// "yyyy-MM-dd hh:mm:ss".
    std::string CANDIDATE_TIME;
    int32_t RESERVED_INT_A = 0;
    int32_t RESERVED_INT_B = 0;
    std::string EVENTID;
    std::string RESERVED_TEXT_C;
    int32_t CANDIDATE_SIMILATY = 0;
    std::string CANDIDATE_NAME;
    int32_t CANDIDATE_SEX = 0;
    int32_t CANDIDATE_AGE = 0;
    /// "%d - %d - %d" of year, month and day.
    std::string CANDIDATE_BIRTHDAY;
    std::string CANDIDATE_PROVINCE;
    std::string CANDIDATE_CITY;
    int32_t CANDIDATE_CARDTYPE = 0;
    std::string CANDIDATE_CARDID;
    std::string DETECT_PICPATH;
    std::string CANDIDATE_GROUPNAME;
};
