#pragma once

#include <Pelm/IRenderService.h>
#include <Pelm/ITalkStreamListener.h>

namespace Pelm {

/// The voice-talk client: one talk at a time in the whole client. Results arrive on every
/// registered ITalkStreamListener.
class ITalkStreamService
{
public:
    virtual ~ITalkStreamService() = default;

    /// Starts a talk of type 1 or 2 with the device of cameraId. Answers the talk session, at least
    /// 1; kTalkBusy while a talk runs; other values below 1 on failure.
    virtual int StartTalk(const char* cameraId, int talkType, void* renderId,
                          IRenderService* render, int reserved) = 0;
    /// Stops the talk of cameraId (mode 2; 1 undoes a start that failed). The result follows on
    /// the listener.
    virtual int StopTalk(const char* cameraId, int mode) = 0;
    virtual int AddListener(ITalkStreamListener* listener, int user) = 0;
    /// Answers once no call to listener is in flight; none follows.
    virtual int RemoveListener(ITalkStreamListener* listener, int user) = 0;
    /// 1 or 2 while a talk is being opened, 0 otherwise.
    virtual int GetTalkState() = 0;
    /// Where the render hands the captured local audio (IRenderService::SetTalkDataCallback).
    virtual TalkDataCallback GetDataCallback() = 0;
    virtual void* GetDataCallbackUser() = 0;

    static constexpr int kTalkBusy = -7002;
};

} // namespace Pelm
