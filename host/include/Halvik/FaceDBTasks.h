#pragma once

#include <cstddef>
#include <cstdint>

namespace Halvik {

/// The request of StartImportFaceDB, echoed in message 533. Texts are NUL-terminated.
struct FaceDBImportTask_t
{
    static constexpr int kPathBufferSize = 128;

    char groupId[64] = {};
    char password[64] = {}; ///< UTF-8
    char* path = nullptr;   ///< a kPathBufferSize buffer: the library file, local 8-bit text
    int64_t deviceId = 0;
};

static_assert(offsetof(FaceDBImportTask_t, password) == 64);
static_assert(offsetof(FaceDBImportTask_t, path) == 128);
static_assert(offsetof(FaceDBImportTask_t, deviceId) == 136);
static_assert(sizeof(FaceDBImportTask_t) == 144);

/// The request of StartExportFaceDB, echoed in message 537. Texts are NUL-terminated UTF-8.
struct FaceDBExportTask_t
{
    char groupId[64] = {};
    char password[64] = {};
    int64_t deviceId = 0;
};

static_assert(offsetof(FaceDBExportTask_t, password) == 64);
static_assert(offsetof(FaceDBExportTask_t, deviceId) == 128);
static_assert(sizeof(FaceDBExportTask_t) == 136);

} // namespace Halvik
