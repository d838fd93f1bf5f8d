#pragma once

#include <Halvik/FaceDBTasks.h>
#include <Halvik/FaceLibraryGroupRecord.h>
#include <Halvik/HalvikCBMessage.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Halvik {

/// Message types of the face libraries, their import and export and the feature re-extraction.
constexpr uint32_t kMsgQueryFaceGroup = 524;      ///< QueryFaceGroupMsg
constexpr uint32_t kMsgOperateFaceGroup = 525;    ///< OperateFaceGroupMsg
constexpr uint32_t kMsgGroupLinkage = 526;        ///< GroupLinkageMsg
constexpr uint32_t kMsgBindGroupChannels = 531;   ///< HalvikCBMessage
constexpr uint32_t kMsgUnbindGroupChannels = 532; ///< HalvikCBMessage
constexpr uint32_t kMsgImportStarted = 533;       ///< ImportStartedMsg
constexpr uint32_t kMsgImportStopped = 534;       ///< HalvikCBMessage
constexpr uint32_t kMsgImportProgress = 535;      ///< ImportProgressMsg
constexpr uint32_t kMsgExportStarted = 537;       ///< ExportStartedMsg
constexpr uint32_t kMsgExportStopped = 538;       ///< HalvikCBMessage
constexpr uint32_t kMsgExportProgress = 539;      ///< ExportProgressMsg
constexpr uint32_t kMsgReAbstractPerson = 542;    ///< PersonReAbstractMsg
constexpr uint32_t kMsgReAbstractGroup = 543;     ///< GroupReAbstractMsg
constexpr uint32_t kMsgStopReAbstract = 544;      ///< HalvikCBMessage
constexpr uint32_t kMsgReAbstractProgress = 545;  ///< ReAbstractProgressMsg

/// Operations of OperateFaceGroup.
enum FaceGroupOperation
{
    FaceGroupAdd = 1,
    FaceGroupModify = 2,
    FaceGroupDelete = 3,
};

/// States of an import (message 535).
enum FaceDBImportState
{
    ImportStateSending = 1,   ///< the file goes to the device
    ImportStateDeploying = 2, ///< the device builds the library from it
    ImportStateBusy = 3,
    ImportStateDataError = 4,
    ImportStateInvalid = 5,
    ImportStateSuccess = 6,
    ImportStateFailed = 7,
    ImportStateDatabaseFull = 8,
    ImportStateStorageFull = 9,
    ImportStateCipherError = 10, ///< wrong password
};

/// States of an export (message 539).
enum FaceDBExportState
{
    ExportStateNoAuthority = 2,
    ExportStateNoFile = 3,
    ExportStateEnd = 4,
    ExportStateData = 5, ///< a data chunk
    ExportStateFileReady = 8,
    ExportStateFileFailed = 9,
    ExportStateBusy = 11,
    ExportStateNoPassword = 12,
};

/// 524: the libraries of a device; groupId is the id of the request ("" asked for all).
struct QueryFaceGroupMsg
{
    HalvikCBMessage head;
    std::string groupId;
    std::vector<FaceLibraryGroupRecord> groups;
};

static_assert(offsetof(QueryFaceGroupMsg, groupId) == 32);
static_assert(offsetof(QueryFaceGroupMsg, groups) == 64);

/// 525: a library added, modified or deleted; the record of the request is echoed. groupId is the
/// library's id (for an add, the one the device gave it).
struct OperateFaceGroupMsg
{
    HalvikCBMessage head;
    int32_t operation = 0; ///< FaceGroupOperation
    uint8_t reserved0[4] = {};
    std::string groupId;
    FaceLibraryGroupRecord group;
};

static_assert(offsetof(OperateFaceGroupMsg, operation) == 32);
static_assert(offsetof(OperateFaceGroupMsg, groupId) == 40);
static_assert(offsetof(OperateFaceGroupMsg, group) == 72);
static_assert(offsetof(OperateFaceGroupMsg, group.groupId) == 88);
static_assert(offsetof(OperateFaceGroupMsg, group.groupName) == 120);

/// 526: the answer to SetGroupLinkage of that kind.
struct GroupLinkageMsg
{
    HalvikCBMessage head;
    int32_t operation = 0;
    uint8_t reserved0[4] = {};
};

static_assert(offsetof(GroupLinkageMsg, operation) == 32);

/// 533: an import started; a handle of 0 or -1 means it did not. The task is echoed.
struct ImportStartedMsg
{
    HalvikCBMessage head;
    int64_t handle = 0;
    FaceDBImportTask_t task;
};

static_assert(offsetof(ImportStartedMsg, handle) == 32);
static_assert(offsetof(ImportStartedMsg, task) == 40);
static_assert(offsetof(ImportStartedMsg, task.password) == 104);
static_assert(offsetof(ImportStartedMsg, task.path) == 168);

/// 535: the progress of the running import. This frame has no device id.
struct ImportProgressMsg
{
    uint8_t reserved0[8] = {};
    uint32_t messageType = 0;
    uint8_t reserved1[8] = {};
    int32_t result = 0;
    int32_t progress = 0; ///< percent of the current state
    int32_t state = 0;    ///< FaceDBImportState
    int32_t value = 0;
    uint8_t reserved2[4] = {};
};

static_assert(offsetof(ImportProgressMsg, messageType) == offsetof(HalvikCBMessage, messageType));
static_assert(offsetof(ImportProgressMsg, result) == offsetof(HalvikCBMessage, result));
static_assert(offsetof(ImportProgressMsg, progress) == 24);
static_assert(offsetof(ImportProgressMsg, state) == 28);
static_assert(offsetof(ImportProgressMsg, value) == 32);

/// 537: an export started; the task is echoed.
struct ExportStartedMsg
{
    HalvikCBMessage head;
    int64_t handle = 0;
    FaceDBExportTask_t task;
};

static_assert(offsetof(ExportStartedMsg, handle) == 32);
static_assert(offsetof(ExportStartedMsg, task) == 40);
static_assert(offsetof(ExportStartedMsg, task.password) == 104);

/// 539: the progress of the running export; in state 5 a chunk of the library file, valid only
/// during the call. This frame has no device id.
struct ExportProgressMsg
{
    uint8_t reserved0[8] = {};
    uint32_t messageType = 0;
    uint8_t reserved1[8] = {};
    int32_t result = 0;
    int32_t progress = 0;
    int32_t state = 0; ///< FaceDBExportState
    const char* data = nullptr;
    int32_t length = 0;
    uint8_t reserved2[4] = {};
};

static_assert(offsetof(ExportProgressMsg, messageType) == offsetof(HalvikCBMessage, messageType));
static_assert(offsetof(ExportProgressMsg, result) == offsetof(HalvikCBMessage, result));
static_assert(offsetof(ExportProgressMsg, progress) == 24);
static_assert(offsetof(ExportProgressMsg, state) == 28);
static_assert(offsetof(ExportProgressMsg, data) == 32);
static_assert(offsetof(ExportProgressMsg, length) == 40);

/// 542: the answer to ReAbstractPersonFeature; requester is the marker of the request.
struct PersonReAbstractMsg
{
    HalvikCBMessage head;
    uint8_t reserved0[36] = {};
    int32_t requester = 0;
};

static_assert(offsetof(PersonReAbstractMsg, requester) == 68);

/// 543: a library re-extraction accepted; the token stops it.
struct GroupReAbstractMsg
{
    HalvikCBMessage head;
    int32_t token = 0;
    uint8_t reserved0[4] = {};
};

static_assert(offsetof(GroupReAbstractMsg, token) == 32);

/// 545: the progress of a re-extraction, in percent.
struct ReAbstractProgressMsg
{
    HalvikCBMessage head;
    uint8_t reserved0[56] = {};
    int32_t percent = 0;
    int32_t token = 0; ///< of a library re-extraction; 0 for persons
};

static_assert(offsetof(ReAbstractProgressMsg, percent) == 88);

} // namespace Halvik
