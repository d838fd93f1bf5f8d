/*
 * Writes filler files in place of real recordings for live sessions. CreateRecord reserves a
 * handle, StartRecord opens the file, StopRecord returns its path and ReleaseRecord forgets the
 * handle. As a live sink the class learns which sessions have data, and a writer thread adds a
 * chunk to the open files of those sessions. One mutex guards the records and the set of flowing
 * sessions.
 */
#include <Sim/SimRecordAccessService.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <chrono>

namespace Sim {
namespace {

constexpr auto kChunkInterval = std::chrono::milliseconds(200);

} // namespace

// The thread starts at once, so m_writer must be declared after the members that writeLoop() uses.
SimRecordAccessService::SimRecordAccessService() : m_writer([this] { writeLoop(); }) {}

SimRecordAccessService::~SimRecordAccessService()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_writer.join();
}

void* SimRecordAccessService::GetRenderId()
{
    // The receiver casts the void pointer straight back to SimLiveSink, so it has to hold the
    // address of exactly that base.
    return static_cast<SimLiveSink*>(this);
}

int SimRecordAccessService::CreateRecord(long session, const char*, int, const char* folder,
                                         const char*, const char*, void*, int)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The forced failure works once; a null folder also uses it up.
    if (!folder || m_failCreate) {
        m_failCreate = false;
        return -1;
    }
    const int handle = m_nextHandle++;
    Record& record = m_records[handle];
    record.session = session;
    record.folder = folder;
    return handle;
}

int SimRecordAccessService::StartRecord(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_records.find(handle);
    if (it == m_records.end() || m_failStart) {
        m_failStart = false;
        return -1;
    }
    Record& record = it->second;
    // Starting a running record again succeeds and keeps the same file.
    if (record.file)
        return 0;
    // Backslashes become slashes for Qt, so "C:\rec\a" is created as "C:/rec/a".
    const QString folder = QString::fromUtf8(record.folder.c_str()).replace('\\', '/');
    if (!QDir().mkpath(folder))
        return -1;
    record.path = QDir(folder).filePath(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) + ".dav");
    record.file = std::make_unique<QFile>(record.path);
    if (!record.file->open(QIODevice::WriteOnly)) {
        // A non-null file means "being written" to StartRecord, StopRecord and WritingCount, so a
        // failed open must not leave one behind.
        record.file.reset();
        return -1;
    }
    m_wake.notify_all();
    return 0;
}

std::string SimRecordAccessService::StopRecord(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_records.find(handle);
    if (it == m_records.end() || !it->second.file)
        return std::string();
    Record& record = it->second;
    // A record that got no data leaves no file and returns an empty string, so a returned path
    // belongs to a file with content.
    const bool written = record.file->size() > 0;
    record.file->close();
    record.file.reset();
    if (!written) {
        QFile::remove(record.path);
        return std::string();
    }
    return QFile::encodeName(record.path).toStdString();
}

int SimRecordAccessService::ReleaseRecord(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Erasing a record that is still running closes its file through the QFile destructor, but
    // leaves it on disk, even when empty.
    return m_records.erase(handle) ? 0 : -1;
}

int SimRecordAccessService::AddListener(Pelm::IRecordAccessListen* listener, void*)
{
    return m_listeners.Add(listener);
}

int SimRecordAccessService::RemoveListener(Pelm::IRecordAccessListen* listener, void*)
{
    return m_listeners.Remove(listener);
}

void SimRecordAccessService::OnLiveSessionOpened(int, bool) {}

void SimRecordAccessService::OnLiveSessionData(int session, const QString&)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_flowing.insert(session);
    m_wake.notify_all();
}

void SimRecordAccessService::OnLiveSessionClosed(int session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_flowing.erase(session);
}

void SimRecordAccessService::OnLiveSessionReplaced(int oldSession, int newSession)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The new number counts as flowing only if the old one did. Records are moved over in both
    // cases, so they go on writing once data comes.
    if (m_flowing.erase(oldSession))
        m_flowing.insert(newSession);
    for (auto& entry : m_records)
        if (entry.second.session == oldSession)
            entry.second.session = newSession;
}

int SimRecordAccessService::RecordCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_records.size());
}

int SimRecordAccessService::WritingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int writing = 0;
    for (const auto& entry : m_records)
        writing += entry.second.file ? 1 : 0;
    return writing;
}

std::string SimRecordAccessService::RecordFolder(int handle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_records.find(handle);
    return it == m_records.end() ? std::string() : it->second.folder;
}

void SimRecordAccessService::writeLoop()
{
    const QByteArray chunk(kChunkBytes, '\x5a');
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_quit) {
        // The wait releases the mutex. A notification ends it early, so a record just started on a
        // flowing session gets its first chunk without waiting the full interval.
        m_wake.wait_for(lock, kChunkInterval);
        for (auto& entry : m_records) {
            Record& record = entry.second;
            if (record.file && m_flowing.count(record.session))
                record.file->write(chunk);
        }
    }
}

} // namespace Sim
