#pragma once

#include "FaceDetectRealPlay/InstantReplaySpan.h"

#include <QtGui/qwindowdefs.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Orlenta {

/// Window play states.
enum WndPlayState
{
    WndStateIdle = 0,
    WndStatePlaying = 1,
    WndStateFailed = 2,
    WndStateRequesting = 3,
};

/// Stream types of a live open.
enum StreamType
{
    StreamMultiPlay = 0,
    StreamMain = 1,
    StreamAssist = 2,
    StreamAssist2 = 3,
};

/// The play state of one window of the video grid. Copies carry every field.
struct WndPlayInfo
{
    std::string cameraId;   ///< "<device id>$1$0$<channel>" of the open video
    int32_t session = 0;    ///< any value from 0 up; held only while a render port is bound
    int32_t renderPort = 0; ///< 0 = none
    WId window = 0;
    int32_t streamType = 0;
    int32_t reserved0 = 0;
    int32_t extraA = -1;
    int32_t extraB = -1;
    int32_t audio0 = 0;
    int32_t audio1 = 0;
    int32_t reserved1 = 0;
    int32_t talk1 = 0;
    int32_t talk2 = 0;
    int32_t subPictureMode = 0;
    int32_t subPicture2 = 0;
    int32_t instantReplay = 0;
    int32_t renderMode = 0;
    int32_t localRecording = 0;
    int32_t electronicZoom = 0;
    int32_t playMode = 0;
    int32_t state = WndStateIdle;
    int32_t openFailure = 0;
    int32_t pictureWidth = 0;
    int32_t pictureHeight = 0;
    int32_t wndIndex = -1;
    int32_t reserved2 = 0;
    uint8_t openFlag = 0;
    uint8_t reserved3 = 1;
    int32_t subPictureKind = 0;
    int32_t deviceType = 0;
    uint8_t reserved4[3] = {0, 0, 0};
    uint8_t multiChannel = 0;
    uint8_t overlayKind1 = 1;
    uint8_t overlayKind3 = 1;
    uint8_t overlayKind2 = 1;
    uint8_t reserved5 = 0;
    int32_t talkPort = -1; ///< 1 or more: a talk runs in this window
    int32_t reserved6 = -1;
    int32_t closeReason = 0; ///< kCloseReasonOffline: reopened when the device returns
    int32_t scaleMode = 0;
    int32_t layoutA = -1;
    int32_t layoutB = -1;
    int32_t reserved7[2] = {0, 0};
    uint32_t replayPosition = 0;
    uint32_t replayRecordsEnd = 0;
    uint32_t replayRequestedEnd = 0;
    std::vector<InstantReplaySpan> replaySpans;

    /// Close reasons of CloseVideoByDevID: the device was deleted, or it went offline.
    static constexpr int kCloseReasonRemoved = 0;
    static constexpr int kCloseReasonOffline = 2;

    /// Back to a fresh record after a close; keeps the window index, the extra stream arguments,
    /// the scale mode and the layout parameters.
    void Reset();
    /// The window holds a stream (live or replay) on its session: a port is bound to it. Session 0
    /// is a session like any other, so the session alone never tells.
    bool HoldsStream() const { return state != WndStateIdle && renderPort > 0; }
    bool IsTalking() const { return talk1 != 0 || talk2 != 0 || talkPort >= 1; }
};

} // namespace Orlenta
