/*
 * Simulates a talk service that holds at most one talk at a time and can be scripted to refuse or
 * fail. Calls update the state under m_mutex and return at once, while the outcome reaches the
 * listeners later, in call order, from the service's own thread. Tests can inspect the recorded
 * calls and use WaitForReports to be sure that queued reports have been delivered.
 */
#include <Sim/SimTalkStreamService.h>

namespace Sim {
namespace {

int discardTalkData(const char*, int, void*)
{
    return 0;
}

} // namespace

// With a null tick the thread runs posted reports only, so the period of 0 never triggers
// anything.
SimTalkStreamService::SimTalkStreamService()
    : m_thread(std::make_unique<SimServiceThread>(nullptr, 0))
{
}

SimTalkStreamService::~SimTalkStreamService()
{
    // Joins the worker while m_mutex and m_listeners still exist, because the queued reports use
    // both through this.
    m_thread.reset();
}

int SimTalkStreamService::StartTalk(const char* cameraId, int talkType, void*,
                                    Pelm::IRenderService*, int)
{
    if (!cameraId)
        return -1;
    int session = 0;
    int result = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_startCalls;
        // A scripted refusal is used up by one call and returned directly: it counts as a start
        // call, but claims no camera and sends no report.
        if (!m_refusals.empty()) {
            const int value = m_refusals.front();
            m_refusals.pop_front();
            return value;
        }
        if (!m_camera.isEmpty())
            return kTalkBusy;
        m_camera = QString::fromUtf8(cameraId);
        session = m_nextSession++;
        // Taken now, so a later SetStartResult does not change a start already under way. A
        // non-zero result still returns a session here; the failure arrives through
        // OnStartTalkResult.
        result = m_startResult;
        m_opening = 1;
    }
    // The report runs after this call has returned, when the caller's string may be gone, so it
    // carries its own copy.
    const QByteArray camera(cameraId);
    m_thread->Post([this, camera, session, result, talkType] {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_opening = 0;
            if (result != 0)
                m_camera.clear();
        }
        // Called after m_mutex is released, so a listener may call back into the service; a failed
        // camera is already cleared by then.
        m_listeners.Each([&](Pelm::ITalkStreamListener* l) {
            l->OnStartTalkResult(result, camera.constData(), session, 1, 16, 8000, talkType,
                                 nullptr);
        });
    });
    return session;
}

int SimTalkStreamService::StopTalk(const char* cameraId, int mode)
{
    if (!cameraId)
        return -1;
    int result = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Recorded before the camera is checked, so stops that fail are listed too; camera "7"
        // with mode 1 becomes "7 1".
        m_stopCalls.push_back(QString::fromUtf8(cameraId) + ' ' + QString::number(mode));
        if (m_camera == QString::fromUtf8(cameraId))
            m_camera.clear();
        else
            result = -1;
    }
    const QByteArray camera(cameraId);
    m_thread->Post([this, camera, result] {
        m_listeners.Each([&](Pelm::ITalkStreamListener* l) {
            l->OnStopTalkResult(result, camera.constData(), nullptr);
        });
    });
    return result;
}

int SimTalkStreamService::AddListener(Pelm::ITalkStreamListener* listener, int)
{
    return m_listeners.Add(listener);
}

int SimTalkStreamService::RemoveListener(Pelm::ITalkStreamListener* listener, int)
{
    return m_listeners.Remove(listener);
}

int SimTalkStreamService::GetTalkState()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opening;
}

Pelm::TalkDataCallback SimTalkStreamService::GetDataCallback()
{
    return &discardTalkData;
}

void* SimTalkStreamService::GetDataCallbackUser()
{
    return this;
}

void SimTalkStreamService::RefuseNextStart(int value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refusals.push_back(value);
}

void SimTalkStreamService::SetStartResult(int result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_startResult = result;
}

void SimTalkStreamService::TimeOutTalk()
{
    QByteArray camera;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        camera = m_camera.toUtf8();
    }
    // Only reports the timeout: m_camera stays set, so further starts get kTalkBusy until the talk
    // is stopped.
    m_thread->Post([this, camera] {
        m_listeners.Each([&](Pelm::ITalkStreamListener* l) {
            l->OnTalkTimeOut(-1, camera.constData(), nullptr);
        });
    });
}

void SimTalkStreamService::WaitForReports()
{
    m_thread->Flush();
}

QString SimTalkStreamService::TalkingCamera() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_camera;
}

int SimTalkStreamService::StartCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_startCalls;
}

std::vector<QString> SimTalkStreamService::StopCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopCalls;
}

} // namespace Sim
