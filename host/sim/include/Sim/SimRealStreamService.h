#pragma once

#include <Sim/ListenerSet.h>
#include <Sim/SimServiceThread.h>

#include <Pelm/IRealStreamService.h>
#include <QuarnLogic/IQuarnLogicObserver.h>

#include <QString>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Sim {

class SimDeviceManager;
class SimLiveSink;

/// The simulated live-stream client. Sessions are numbered from 1 up (SetNextSessionNumber
/// starts them elsewhere, 0 included, as a real client may). Every report is raised on
/// the client's own thread and reaches every registered listener (owners filter by session): an
/// open that the device accepts reports the stream notify, the get-stream result 0 and then the
/// first stream data, and its render port starts drawing the camera. A camera of an offline
/// device answers get-stream result 4, an unknown channel 3. Taking a device offline breaks its
/// sessions (run state -1) and closes them. Tests script the next opens (SetNextOpen) and break,
/// re-get or time out running sessions.
class SimRealStreamService : public Pelm::IRealStreamService, public QuarnLogic::IQuarnLogicObserver
{
public:
    explicit SimRealStreamService(SimDeviceManager* devices);
    ~SimRealStreamService() override;

    SimRealStreamService(const SimRealStreamService&) = delete;
    SimRealStreamService& operator=(const SimRealStreamService&) = delete;

    int OpenStream(const char* cameraId, int streamType, void* renderId,
                   Pelm::IStreamTarget* target, void* user, int extraA, int extraB) override;
    int CloseStream(long session) override;
    int AddListener(Pelm::IRealStreamListener* listener, void* user) override;
    int RemoveListener(Pelm::IRealStreamListener* listener, void* user) override;

    int OnDeviceChangeNotify(const DeviceNotifyMessage* message) override;
    int OnDeviceStatusNotify(const DeviceNotifyMessage* message) override;

    // Control and inspection (tests and the demo).

    /// How the next open is answered.
    enum Outcome
    {
        Accept,         ///< notify, get-stream result 0, first data
        Refuse,         ///< OpenStream answers -1
        GetStreamFails, ///< notify, get-stream result code
        OpenFails,      ///< notify, open-failed code
        FirstDataFails, ///< notify, get-stream result 0, first data with result code
        TimeOut,        ///< notify, time-out
        NoAnswer,       ///< nothing follows the open
    };
    void SetNextOpen(Outcome outcome, int code = 0);
    /// The number the next accepted open answers; later opens count up from it.
    void SetNextSessionNumber(int session);
    /// The running session breaks off (run state -1) and is closed; its port draws nothing more.
    void BreakSession(int session);
    /// The session is got again under a new number (re-get result 0); answers the new number.
    int ReGetSession(int session);
    /// A time-out report of the session.
    void TimeOutSession(int session);
    /// Returns once every report raised so far has been delivered.
    void WaitForReports();
    int OpenSessionCount() const;
    /// The camera id of an open session, "" when it is not open.
    QString SessionCamera(int session) const;
    /// The stream type a session was opened with, -1 when it is not open.
    int SessionStreamType(int session) const;
    /// Every CloseStream argument, in order.
    std::vector<long> CloseCalls() const;
    int ListenerCount() const { return m_listeners.Count(); }

private:
    struct Session
    {
        QString cameraId;
        qint64 deviceId = 0;
        int streamType = 0;
        QString cameraName;
        SimLiveSink* sink = nullptr;
    };
    struct Script
    {
        Outcome outcome = Accept;
        int code = 0;
    };

    void answer(int session, Script script);
    void breakOff(int session);

    SimDeviceManager* m_devices;
    mutable std::mutex m_mutex;
    std::map<int, Session> m_sessions;
    std::deque<Script> m_scripts;
    std::vector<long> m_closeCalls;
    int m_nextSession = 1;
    ListenerSet<Pelm::IRealStreamListener> m_listeners;
    std::unique_ptr<SimServiceThread> m_thread; ///< stops first
};

} // namespace Sim
