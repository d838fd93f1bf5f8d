#include "ConfigManager/ImportExportFaceDB/FaceDBImportQueue.h"

#include <ztl/DPrintLog.h>

namespace Orlenta {
namespace {
constexpr int kStateImporting = 1;
constexpr int kStateSuccess = 6;
} // namespace

FaceDBImportQueue::FaceDBImportQueue(Port* port, QObject* parent) : QObject(parent), m_port(port)
{
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(kStallMs);
    connect(&m_stallTimer, &QTimer::timeout, this, &FaceDBImportQueue::SignalStalled);
}

FaceDBImportQueue::~FaceDBImportQueue() = default;

void FaceDBImportQueue::Start(const QList<Task>& tasks)
{
    m_queue = tasks;
    ++m_generation;
    next(false, false);
}

void FaceDBImportQueue::next(bool closeDialogWhenDone, bool pause)
{
    m_stallTimer.stop();
    if (!m_queue.isEmpty())
        m_runCopy = m_queue;
    ZTL_LOG(ztl::DLogInfo, "vecImportFaceLibrary size:%d", m_queue.size());
    if (m_queue.isEmpty()) {
        m_importing = false;
        m_startPending = false;
        // Nothing is left to retry: the file's password is not kept any longer.
        m_runCopy.clear();
        m_current.password.clear();
        emit SignalQueueEmpty(closeDialogWhenDone);
        return;
    }
    m_importing = true;
    if (!pause || m_pauseMs <= 0) {
        startFirst();
        return;
    }
    const int generation = ++m_generation;
    QTimer::singleShot(m_pauseMs, this, [this, generation] {
        if (generation == m_generation)
            startFirst();
    });
}

void FaceDBImportQueue::startFirst()
{
    if (m_queue.isEmpty())
        return;
    m_current = m_queue.first();
    m_handle = -1;
    m_stops.CancelAdvance();
    m_startPending = true;
    emit SignalTaskStarted(m_current.deviceId);
    if (m_port->StartImport(m_current) != 0)
        OnStarted(-1, m_current.deviceId);
}

void FaceDBImportQueue::removeCurrent()
{
    for (int i = 0; i < m_queue.size(); ++i) {
        if (m_queue[i].deviceId == m_current.deviceId) {
            m_queue.removeAt(i);
            return;
        }
    }
}

void FaceDBImportQueue::sendStop(bool advanceOnAnswer)
{
    m_stallTimer.stop();
    if (m_handle > 0) {
        m_port->StopImport(m_current.deviceId, m_handle);
        if (advanceOnAnswer)
            m_stops.ExpectAdvance();
        else
            m_stops.ExpectStale();
    }
    m_handle = -1;
}

void FaceDBImportQueue::abandonPendingStart()
{
    if (m_startPending)
        m_abandonedStarts.append(m_current.deviceId);
    m_startPending = false;
}

void FaceDBImportQueue::OnStarted(int64_t handle, int64_t deviceId)
{
    // Answers of one device come in the order of its requests: the first one after a start was
    // given up belongs to that start, and an import it did begin is stopped at once.
    if (m_abandonedStarts.removeOne(deviceId)) {
        if (handle > 0) {
            m_port->StopImport(deviceId, handle);
            m_stops.ExpectStale();
        }
        return;
    }
    if (!m_startPending || deviceId != m_current.deviceId)
        return;
    m_startPending = false;
    ZTL_LOG(ztl::DLogInfo, "OnFaceDBImportInfo():iImportHandle:%lld",
            static_cast<long long>(handle));
    if (handle == 0 || handle == -1) {
        m_handle = -1;
        emit SignalStartFailed(deviceId);
        removeCurrent();
        next(false, false);
        return;
    }
    m_handle = handle;
}

void FaceDBImportQueue::OnProgress(int progress, int state)
{
    if (!m_importing || m_handle <= 0)
        return;
    if (progress == 100 && state == kStateImporting) {
        // One watch per task: further reports of 100 % do not stretch or double it.
        if (!m_stallTimer.isActive())
            m_stallTimer.start();
        return;
    }
    if (state != kStateImporting)
        m_stallTimer.stop();
    if (state == kStateSuccess && !m_stops.AwaitsAdvance())
        sendStop(true);
}

void FaceDBImportQueue::OnStopped()
{
    if (!m_stops.Confirm())
        return;
    removeCurrent();
    next(false, true);
}

void FaceDBImportQueue::OnRetry()
{
    ZTL_LOG(ztl::DLogInfo, "ImportHandle:%lld vecTryImportFaceLibrary size:%d",
            static_cast<long long>(m_handle), m_runCopy.size());
    if (!m_importing)
        return;
    const bool stopped = m_handle > 0;
    sendStop(false);
    m_stops.CancelAdvance();
    abandonPendingStart();
    m_queue = m_runCopy;
    ++m_generation;
    next(false, stopped);
}

void FaceDBImportQueue::OnOperatorEnd()
{
    ++m_generation;
    if (!m_importing) {
        emit SignalQueueEmpty(true);
        return;
    }
    const bool stopped = m_handle > 0;
    sendStop(false);
    m_stops.CancelAdvance();
    abandonPendingStart();
    removeCurrent();
    next(true, stopped);
}

} // namespace Orlenta
