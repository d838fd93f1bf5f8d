#pragma once

#include "ConfigManager/ImportExportFaceDB/PendingStops.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace Orlenta {

/// The queue of one export run: the chosen libraries are exported one at a time into their own
/// files in the chosen folder, the next one after the platform confirmed the end of the previous
/// one and a pause.
///
/// Each library's file is named from its device and library id, both made safe as file-name
/// parts, and must lie inside the folder; its data chunks go only to that file. A file that cannot
/// be created or written fails that library's export: it is stopped, its file removed, and the run
/// ends reported as failed.
class FaceDBExportQueue : public QObject
{
    Q_OBJECT
public:
    struct Task
    {
        int64_t deviceId = -1;
        QString libraryId;
        QString password;
    };

    class Port
    {
    public:
        /// 0 when the request went out; otherwise the library is taken as failed.
        virtual ~Port() = default;
        virtual int StartExport(const Task& task) = 0;
        virtual int StopExport(int64_t deviceId, int64_t handle) = 0;
    };

    static constexpr int kPauseMs = 4000;

    explicit FaceDBExportQueue(Port* port, QObject* parent = nullptr);

    /// Starts a run over tasks into folder (created when missing).
    void Start(const QString& folder, const QList<Task>& tasks);
    bool IsRunning() const { return m_running; }
    int64_t Handle() const { return m_handle; }
    const Task& CurrentTask() const { return m_current; }
    /// The files written completely in this run.
    const QStringList& WrittenFiles() const { return m_written; }

    /// The file of one library in folder: "facedb_<device>_<library>.bin", or empty when it would
    /// not lie inside folder.
    static QString ExportFilePath(const QString& folder, int64_t deviceId,
                                  const QString& libraryId);

    /// Message 537: the export of (deviceId, libraryId) started under handle.
    void OnStarted(int64_t handle, int64_t deviceId, const QString& libraryId);
    /// Message 539: state 8 creates the file, 5 appends chunk, 4 ends the library.
    void OnProgress(int progress, int state, const QByteArray& chunk);
    /// Message 538 without error.
    void OnStopped();
    /// The operator stops the run.
    void OnOperatorStop();

    void SetPauseMs(int ms) { m_pauseMs = ms; }

signals:
    void SignalTaskStarted(qlonglong deviceId);
    /// The run is over: ok false when a library could not be written (failedFiles names them).
    void SignalFinished(bool ok, const QStringList& failedFiles);

private:
    void next();
    void startFirst();
    void finish();
    void failCurrent();
    void refuseCurrent();
    bool ensureFile();

    Port* m_port = nullptr;
    QString m_folder;
    QList<Task> m_queue;
    Task m_current;
    QString m_file;
    QStringList m_written;
    QStringList m_failed;
    bool m_running = false;
    bool m_startPending = false;
    bool m_fileReady = false;
    bool m_currentFailed = false;
    PendingStops m_stops;
    int64_t m_handle = -1;
    int m_pauseMs = kPauseMs;
    int m_generation = 0;
};

} // namespace Orlenta
