#pragma once

#include <cstddef>
#include <cstdint>

/// The request of one page of a find: at most 20 records from first on
/// (IHalvikIntelligent::DoFindFaceRecognition, DoFindFaceDBPerson).
struct FindPageRequest
{
    uint32_t size = sizeof(FindPageRequest);
    uint8_t reserved0[4] = {};
    int64_t handle = 0; ///< from the find's start answer
    int32_t first = 0;  ///< 0-based
    int32_t count = 20;
    int32_t kind = 3;
    uint8_t reserved1[4] = {};
};

static_assert(offsetof(FindPageRequest, handle) == 8);
static_assert(offsetof(FindPageRequest, first) == 16);
static_assert(offsetof(FindPageRequest, count) == 20);
static_assert(offsetof(FindPageRequest, kind) == 24);
static_assert(sizeof(FindPageRequest) == 32);
