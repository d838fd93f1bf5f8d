#pragma once

#include <Sim/ListenerSet.h>
#include <Sim/SimLiveSink.h>

#include <Pelm/IRecordAccessService.h>

#include <QString>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

class QFile;

namespace Sim {

/// The simulated local-recording service. A live stream opened into it (its render id) delivers
/// data once the stream client reports the first data; a started record of such a session grows
/// a real file "<yyyyMMddhhmmss>.dav" in its folder (the folder's "\" read as "/"), a chunk every
/// 200 ms on the service's own writer thread, until it is stopped. Tests make the next
/// CreateRecord or StartRecord fail.
class SimRecordAccessService : public Pelm::IRecordAccessService, public SimLiveSink
{
public:
    static constexpr int kChunkBytes = 4096;

    SimRecordAccessService();
    ~SimRecordAccessService() override;

    SimRecordAccessService(const SimRecordAccessService&) = delete;
    SimRecordAccessService& operator=(const SimRecordAccessService&) = delete;

    void* GetRenderId() override;
    int CreateRecord(long session, const char* cameraId, int streamType, const char* folder,
                     const char* deviceName, const char* channelName, void* user,
                     int kind) override;
    int StartRecord(int handle) override;
    std::string StopRecord(int handle) override;
    int ReleaseRecord(int handle) override;
    int AddListener(Pelm::IRecordAccessListen* listener, void* user) override;
    int RemoveListener(Pelm::IRecordAccessListen* listener, void* user) override;

    void OnLiveSessionOpened(int session, bool fisheye) override;
    void OnLiveSessionData(int session, const QString& cameraName) override;
    void OnLiveSessionClosed(int session) override;
    void OnLiveSessionReplaced(int oldSession, int newSession) override;

    // Control and inspection.
    void FailNextCreate() { m_failCreate = true; }
    void FailNextStart() { m_failStart = true; }
    /// Records created and not released.
    int RecordCount() const;
    /// Records being written now.
    int WritingCount() const;
    /// The folder of a record as it was handed over, "" for an unknown handle.
    std::string RecordFolder(int handle) const;

private:
    struct Record
    {
        long session = 0;
        std::string folder;
        QString path;
        std::unique_ptr<QFile> file;
    };

    void writeLoop();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<int, Record> m_records;
    std::set<long> m_flowing; ///< sessions whose data has begun
    ListenerSet<Pelm::IRecordAccessListen> m_listeners;
    int m_nextHandle = 1;
    bool m_failCreate = false;
    bool m_failStart = false;
    bool m_quit = false;
    std::thread m_writer;
};

} // namespace Sim
