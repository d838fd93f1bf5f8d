#pragma once

namespace Pelm {

/// Receives the reports of the voice-talk client on a thread of the client. Every slot answers 0.
class ITalkStreamListener
{
public:
    virtual ~ITalkStreamListener() = default;
    /// The device answered a talk start; result 0 = talking, with the device's audio format.
    virtual int OnStartTalkResult(int result, const char* cameraId, int session, long audioType,
                                  long bitsPerSample, long samplesPerSecond, int talkType,
                                  void* state) = 0;
    virtual int OnStopTalkResult(int result, const char* cameraId, void* state) = 0;
    virtual int OnTalkNotify(int code, const char* cameraId, void* state) = 0;
    /// The device stopped answering the talk of cameraId.
    virtual int OnTalkTimeOut(int code, const char* cameraId, void* state) = 0;
    virtual int OnTalkData(int code, const char* cameraId, void* state) = 0;
};

} // namespace Pelm
