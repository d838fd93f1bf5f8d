#pragma once

#include <cstddef>
#include <cstdint>

/// A search of a device's recognition records by time (IHalvikIntelligent::StartFindRecognition),
/// answered by message 518.
struct RecognitionFindRequest
{
    uint32_t size = sizeof(RecognitionFindRequest);
    /// year, month, day, hour, minute, second
    int32_t start[6] = {};
    int32_t end[6] = {};
    uint8_t reserved[15452] = {};
};

static_assert(offsetof(RecognitionFindRequest, start) == 4);
static_assert(offsetof(RecognitionFindRequest, end) == 28);
static_assert(sizeof(RecognitionFindRequest) == 15504);
