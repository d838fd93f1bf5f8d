#include "ConfigManager/ImportExportFaceDB/FaceDBExportQueue.h"

#include "Common/SafePath.h"

#include <ztl/DPrintLog.h>

#include <QDir>
#include <QFile>
#include <QTimer>

namespace Orlenta {
namespace {
constexpr int kStateEnd = 4;
constexpr int kStateData = 5;
constexpr int kStateFileReady = 8;
} // namespace

FaceDBExportQueue::FaceDBExportQueue(Port* port, QObject* parent) : QObject(parent), m_port(port) {}

QString FaceDBExportQueue::ExportFilePath(const QString& folder, int64_t deviceId,
                                          const QString& libraryId)
{
    const QString name =
        QStringLiteral("facedb_%1_%2.bin")
            .arg(QString::number(static_cast<qlonglong>(deviceId)), SafeFileName(libraryId));
    return SafeChildPath(folder, name);
}

void FaceDBExportQueue::Start(const QString& folder, const QList<Task>& tasks)
{
    m_folder = folder;
    m_queue = tasks;
    m_written.clear();
    m_failed.clear();
    ++m_generation;
    m_running = true;
    next();
}

void FaceDBExportQueue::next()
{
    ZTL_LOG(ztl::DLogInfo, "ExportHandle:%lld vecExportFaceLibrary Size:%d",
            static_cast<long long>(m_handle), m_queue.size());
    if (m_queue.isEmpty()) {
        finish();
        return;
    }
    startFirst();
}

void FaceDBExportQueue::startFirst()
{
    m_current = m_queue.first();
    m_handle = -1;
    m_file.clear();
    m_fileReady = false;
    m_currentFailed = false;
    m_stops.CancelAdvance();
    m_startPending = true;
    emit SignalTaskStarted(m_current.deviceId);
    if (m_port->StartExport(m_current) != 0)
        refuseCurrent();
}

void FaceDBExportQueue::refuseCurrent()
{
    // The request did not go out (a library id too long for the request, say): no answer will
    // come for it, so the run moves on at once.
    m_startPending = false;
    failCurrent();
    m_queue.removeFirst();
    next();
}

void FaceDBExportQueue::finish()
{
    ZTL_LOG(ztl::DLogInfo, "Success Finish");
    const bool wasRunning = m_running;
    m_running = false;
    m_startPending = false;
    m_queue.clear();
    m_current.password.clear();
    if (wasRunning)
        emit SignalFinished(m_failed.isEmpty(), m_failed);
}

void FaceDBExportQueue::OnStarted(int64_t handle, int64_t deviceId, const QString& libraryId)
{
    if (!m_running || !m_startPending || deviceId != m_current.deviceId ||
        libraryId != m_current.libraryId)
        return;
    m_startPending = false;
    m_handle = handle;
}

bool FaceDBExportQueue::ensureFile()
{
    if (m_fileReady)
        return true;
    m_file = ExportFilePath(m_folder, m_current.deviceId, m_current.libraryId);
    if (m_file.isEmpty() || !QDir().mkpath(m_folder) || !IsRealPathInside(m_folder, m_file))
        return false;
    QFile file(m_file);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    m_fileReady = true;
    return true;
}

void FaceDBExportQueue::failCurrent()
{
    if (m_currentFailed)
        return;
    m_currentFailed = true;
    const QString name = m_file.isEmpty()
                             ? ExportFilePath(m_folder, m_current.deviceId, m_current.libraryId)
                             : m_file;
    m_failed.append(name.isEmpty() ? m_current.libraryId : name);
    if (m_fileReady)
        QFile::remove(m_file);
    m_fileReady = false;
    if (m_handle > 0) {
        m_port->StopExport(m_current.deviceId, m_handle);
        m_stops.ExpectAdvance();
        m_handle = -1;
    }
}

void FaceDBExportQueue::OnProgress(int /*progress*/, int state, const QByteArray& chunk)
{
    if (!m_running || m_handle <= 0 || m_currentFailed)
        return;
    if (state == kStateFileReady) {
        m_fileReady = false;
        if (!ensureFile())
            failCurrent();
        return;
    }
    if (state == kStateData) {
        if (chunk.isEmpty())
            return;
        if (!ensureFile()) {
            failCurrent();
            return;
        }
        QFile file(m_file);
        const bool written =
            file.open(QIODevice::Append) && file.write(chunk) == chunk.size() && file.flush();
        file.close();
        if (!written || file.error() != QFileDevice::NoError)
            failCurrent();
        return;
    }
    if (state == kStateEnd) {
        if (!ensureFile()) {
            failCurrent();
            return;
        }
        m_written.append(m_file);
        m_port->StopExport(m_current.deviceId, m_handle);
        m_stops.ExpectAdvance();
        m_handle = -1;
    }
}

void FaceDBExportQueue::OnStopped()
{
    if (!m_stops.Confirm())
        return;
    if (!m_running)
        return;
    if (!m_queue.isEmpty())
        m_queue.removeFirst();
    if (m_queue.isEmpty()) {
        finish();
        return;
    }
    if (m_pauseMs <= 0) {
        startFirst();
        return;
    }
    const int generation = ++m_generation;
    QTimer::singleShot(m_pauseMs, this, [this, generation] {
        if (generation == m_generation && m_running)
            startFirst();
    });
}

void FaceDBExportQueue::OnOperatorStop()
{
    if (!m_running)
        return;
    ++m_generation;
    if (m_handle > 0) {
        m_port->StopExport(m_current.deviceId, m_handle);
        m_stops.ExpectStale();
        m_handle = -1;
    }
    m_fileReady = false;
    m_stops.CancelAdvance();
    m_failed.clear();
    m_running = false;
    m_startPending = false;
    m_queue.clear();
    m_current.password.clear();
}

} // namespace Orlenta
