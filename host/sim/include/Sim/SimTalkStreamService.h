#pragma once

#include <Sim/ListenerSet.h>
#include <Sim/SimServiceThread.h>

#include <Pelm/ITalkStreamService.h>

#include <QString>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace Sim {

/// The simulated voice-talk client: one talk at a time (a second start answers kTalkBusy). A start
/// answers a talk session from 1 up and reports its result on the client's thread; while that
/// report is pending the talk state is 1. Tests script refusals and start results.
class SimTalkStreamService : public Pelm::ITalkStreamService
{
public:
    SimTalkStreamService();
    ~SimTalkStreamService() override;

    SimTalkStreamService(const SimTalkStreamService&) = delete;
    SimTalkStreamService& operator=(const SimTalkStreamService&) = delete;

    int StartTalk(const char* cameraId, int talkType, void* renderId, Pelm::IRenderService* render,
                  int reserved) override;
    int StopTalk(const char* cameraId, int mode) override;
    int AddListener(Pelm::ITalkStreamListener* listener, int user) override;
    int RemoveListener(Pelm::ITalkStreamListener* listener, int user) override;
    int GetTalkState() override;
    Pelm::TalkDataCallback GetDataCallback() override;
    void* GetDataCallbackUser() override;

    // Control and inspection.

    /// The next start answers value at once (below 1: refused) and reports nothing.
    void RefuseNextStart(int value);
    /// Start results reported from now on (0 = talking).
    void SetStartResult(int result);
    /// A time-out report of the running talk.
    void TimeOutTalk();
    void WaitForReports();
    /// The camera of the running talk, "" when none.
    QString TalkingCamera() const;
    int StartCalls() const;
    /// Every StopTalk call as "<camera id> <mode>".
    std::vector<QString> StopCalls() const;
    int ListenerCount() const { return m_listeners.Count(); }

private:
    mutable std::mutex m_mutex;
    QString m_camera;
    int m_opening = 0;
    int m_nextSession = 1;
    int m_startResult = 0;
    int m_startCalls = 0;
    std::deque<int> m_refusals;
    std::vector<QString> m_stopCalls;
    ListenerSet<Pelm::ITalkStreamListener> m_listeners;
    std::unique_ptr<SimServiceThread> m_thread;
};

} // namespace Sim
