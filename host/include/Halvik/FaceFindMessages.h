#pragma once

#include <Halvik/DetectSmallPicInfo_t.h>
#include <Halvik/FindPageResult.h>
#include <Halvik/HalvikCBMessage.h>
#include <Halvik/PictureDownloadRequest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Halvik {

/// Message types of the searches, downloads and face detection of the intelligent interface.
constexpr uint32_t kMsgStartFindFace = 513;     ///< StartFindFaceMsg
constexpr uint32_t kMsgFindFacePage = 515;      ///< FindFacePageMsg
constexpr uint32_t kMsgStartFindFaceFile = 518; ///< StartFindFaceFileMsg
constexpr uint32_t kMsgDownloadPicture = 527;   ///< DownloadPictureMsg
constexpr uint32_t kMsgExportPicture = 528;     ///< ExportPicMsg
constexpr uint32_t kMsgFindFaceTotal = 530;     ///< FindFaceTotalMsg
constexpr uint32_t kMsgDetectFace = 541;        ///< DetectFaceMsg

/// 513: a capture find started; a total of -1 means the total follows in message 530.
struct StartFindFaceMsg
{
    HalvikCBMessage head;
    uint8_t reserved0[696];
    int64_t handle;
    int32_t total;
    uint8_t reserved1[4];
};

static_assert(offsetof(StartFindFaceMsg, handle) == 728);
static_assert(offsetof(StartFindFaceMsg, total) == 736);
static_assert(sizeof(StartFindFaceMsg) == 744);

/// 530: the total of the running capture find (-1 failed). This frame has no device id.
struct FindFaceTotalMsg
{
    uint8_t reserved0[8];
    uint32_t messageType;
    uint8_t reserved1[8];
    int32_t result;
    int32_t total;
    uint8_t reserved2[4];
};

static_assert(offsetof(FindFaceTotalMsg, messageType) == offsetof(HalvikCBMessage, messageType));
static_assert(offsetof(FindFaceTotalMsg, result) == offsetof(HalvikCBMessage, result));
static_assert(offsetof(FindFaceTotalMsg, total) == 24);
static_assert(sizeof(FindFaceTotalMsg) == 32);

/// The record a result page is linked to; state 6 marks a page that belongs to no find.
struct FindPageLink
{
    uint8_t reserved0[20];
    int32_t state;
};

static_assert(offsetof(FindPageLink, state) == 20);

/// 515: one result page, with the two tags of its page request echoed. The page and the link
/// belong to the message.
struct FindFacePageMsg
{
    uint8_t reserved0[8];
    uint32_t messageType;
    uint8_t reserved1[8];
    int32_t result;
    int32_t tag1;
    uint8_t reserved2[4];
    int64_t deviceId;
    uint8_t reserved3[4];
    int32_t tag2;
    const FindPageLink* link;
    const FindPageResult* page;
};

static_assert(offsetof(FindFacePageMsg, messageType) == offsetof(HalvikCBMessage, messageType));
static_assert(offsetof(FindFacePageMsg, result) == offsetof(HalvikCBMessage, result));
static_assert(offsetof(FindFacePageMsg, tag1) == 24);
static_assert(offsetof(FindFacePageMsg, deviceId) == 32);
static_assert(offsetof(FindFacePageMsg, tag2) == 44);
static_assert(offsetof(FindFacePageMsg, link) == 48);
static_assert(offsetof(FindFacePageMsg, page) == 56);
static_assert(sizeof(FindFacePageMsg) == 64);

/// 518: a recognition-record find started.
struct StartFindFaceFileMsg
{
    HalvikCBMessage head;
    uint8_t reserved0[8];
    int64_t handle;
    int32_t total;
    uint8_t reserved1[4];
};

static_assert(offsetof(StartFindFaceFileMsg, handle) == 0x28);
static_assert(offsetof(StartFindFaceFileMsg, total) == 0x30);
static_assert(sizeof(StartFindFaceFileMsg) == 56);

/// 527: a picture download finished; the request is echoed.
struct DownloadPictureMsg
{
    HalvikCBMessage head;
    PictureDownloadRequest request;
};

static_assert(offsetof(DownloadPictureMsg, request) == 32);
static_assert(sizeof(DownloadPictureMsg) == 96);

/// 528: a picture export finished; on failure the files that failed.
struct ExportPicMsg
{
    HalvikCBMessage head;
    uint8_t reserved0[40];
    std::vector<std::string> files;
};

static_assert(offsetof(ExportPicMsg, head.result) == 0x14);
static_assert(offsetof(ExportPicMsg, files) == 0x48);
static_assert(sizeof(ExportPicMsg) == 96);

/// 541: the faces found in a picture.
struct DetectFaceMsg
{
    HalvikCBMessage head;
    DetectSmallPicInfo_t info;
};

static_assert(offsetof(DetectFaceMsg, info) == 32);
static_assert(sizeof(DetectFaceMsg) == 64);

} // namespace Halvik
