#pragma once

#include "ConfigManager/ImportExportFaceDB/PendingStops.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>

namespace Orlenta {

/// The per-device queue of one library-file import: one platform import runs at a time; the next
/// starts once the platform has confirmed the end of the previous one, after a pause.
///
/// Answers are trusted only when they fit what this queue asked for: a start answer only for the
/// device whose start is pending, a stop confirmation only for a stop the queue sent to move on.
/// Stops sent for any other reason (the operator's button, a retry) are counted, and their
/// confirmations are dropped when they come, so a late one never takes out a task that has just
/// started.
class FaceDBImportQueue : public QObject
{
    Q_OBJECT
public:
    struct Task
    {
        int64_t deviceId = -1;
        QString libraryId;
        QString password;
        QString path;
    };

    /// The platform requests of the queue.
    class Port
    {
    public:
        /// 0 when the request went out; otherwise the task is taken as not started.
        virtual ~Port() = default;
        virtual int StartImport(const Task& task) = 0;
        virtual int StopImport(int64_t deviceId, int64_t handle) = 0;
    };

    static constexpr int kPauseMs = 1500;
    static constexpr int kStallMs = 60000;

    explicit FaceDBImportQueue(Port* port, QObject* parent = nullptr);
    ~FaceDBImportQueue() override;

    /// Replaces the queue with tasks and starts the first; an empty list ends at once.
    void Start(const QList<Task>& tasks);
    bool IsImporting() const { return m_importing; }
    int64_t Handle() const { return m_handle; }
    const Task& CurrentTask() const { return m_current; }
    int PendingCount() const { return m_queue.size(); }

    /// Message 533: the import of deviceId started under handle (0 or -1: it did not).
    void OnStarted(int64_t handle, int64_t deviceId);
    /// Message 535.
    void OnProgress(int progress, int state);
    /// Message 534 without error.
    void OnStopped();
    /// The progress dialog asks for the running task again (after a stall).
    void OnRetry();
    /// The operator ended the running task (the dialog's Stop or OK): it is stopped and left out,
    /// and the queue moves on; with nothing left the dialog is to close.
    void OnOperatorEnd();

    void SetPauseMs(int ms) { m_pauseMs = ms; }
    void SetStallMs(int ms) { m_stallTimer.setInterval(ms); }
    bool IsStallWatchActive() const { return m_stallTimer.isActive(); }

signals:
    /// A task was sent to its device.
    void SignalTaskStarted(qlonglong deviceId);
    /// The device answered a start without a valid handle; the queue has moved on.
    void SignalStartFailed(qlonglong deviceId);
    /// Nothing is left to import; closeDialog when the operator ended the last task.
    void SignalQueueEmpty(bool closeDialog);
    /// The running import stood at 100 % of its first phase for the stall time.
    void SignalStalled();

private:
    void next(bool closeDialogWhenDone, bool pause);
    void startFirst();
    void removeCurrent();
    void sendStop(bool advanceOnAnswer);
    void abandonPendingStart();

    Port* m_port = nullptr;
    QList<Task> m_queue;
    QList<Task> m_runCopy;
    Task m_current;
    bool m_importing = false;
    bool m_startPending = false;
    PendingStops m_stops;
    QList<int64_t> m_abandonedStarts;
    int64_t m_handle = -1;
    int m_pauseMs = kPauseMs;
    // Starts scheduled after a pause carry the generation they were scheduled in; anything that
    // changes the queue's course in between makes them void.
    int m_generation = 0;
    QTimer m_stallTimer;
};

} // namespace Orlenta
