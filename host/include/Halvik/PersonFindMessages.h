#pragma once

#include <Halvik/FindPageResult.h>
#include <Halvik/HalvikCBMessage.h>
#include <Halvik/OperateFacerecognitionDB_t.h>

#include <cstddef>
#include <cstdint>

namespace Halvik {

/// Message types of the person finds and person operations of the intelligent interface.
constexpr uint32_t kMsgPersonOperated = 510;        ///< PersonOperateMsg
constexpr uint32_t kMsgStartFindGroupPerson = 511;  ///< PersonFindStartMsg
constexpr uint32_t kMsgStartFindFaceDBPerson = 512; ///< PersonFindStartMsg
constexpr uint32_t kMsgFindFaceDBPersonPage = 516;  ///< PersonFindPageMsg

/// 510: a person operation finished; the record and the user data of the request are echoed.
struct PersonOperateMsg
{
    HalvikCBMessage head;
    OperateFacerecognitionDB_t operation;
    uint8_t reserved0[32];
    void* user;
};

static_assert(sizeof(OperateFacerecognitionDB_t) == 520);
static_assert(offsetof(PersonOperateMsg, operation) == 32);
static_assert(offsetof(PersonOperateMsg, user) == 584);

/// 511 and 512: a person find started (head.deviceId is the device).
struct PersonFindStartMsg
{
    HalvikCBMessage head;
    uint8_t reserved0[8];
    int64_t handle;
    int32_t total;
    uint8_t reserved1[4];
};

static_assert(offsetof(PersonFindStartMsg, head.deviceId) == 24);
static_assert(offsetof(PersonFindStartMsg, handle) == 40);
static_assert(offsetof(PersonFindStartMsg, total) == 48);
static_assert(sizeof(PersonFindStartMsg) == 56);

/// 516: one result page of the face-library page's person find; the page belongs to the message.
struct PersonFindPageMsg
{
    HalvikCBMessage head;
    uint8_t reserved0[16];
    const FindPageResult* page;
};

static_assert(offsetof(PersonFindPageMsg, page) == 48);
static_assert(sizeof(PersonFindPageMsg) == 56);

} // namespace Halvik
