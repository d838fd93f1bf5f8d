#pragma once

#include <Sim/ListenerSet.h>
#include <Sim/SimServiceThread.h>

#include <Pelm/ICaptureStore.h>

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

namespace Sim {

class SimRenderService;

/// The simulated capture store. CapturePort takes a JPEG of what the render port shows and hands
/// it to the listener on the store's thread; SavePictureFile writes the file under the folder it
/// is given ('\' separators are read as '/'); StoreCaptureRecord keeps a copy of every record and
/// appends it as a line to kRecordListName in the record's folder (refused when it cannot).
/// Tests script the answers -1 and -2.
class SimCaptureStore : public Pelm::ICaptureStore
{
public:
    explicit SimCaptureStore(SimRenderService* render);
    ~SimCaptureStore() override;

    SimCaptureStore(const SimCaptureStore&) = delete;
    SimCaptureStore& operator=(const SimCaptureStore&) = delete;

    int SetCaptureFolder(const char* folder) override;
    int CapturePort(Pelm::IPicAccessListener* listener, int port, int arg) override;
    int CaptureToFolder(Pelm::IPicAccessListener* listener, int a, int b, const char* cameraText,
                        const char* deviceId, const char* cameraId, const char* deviceName,
                        const char* channelName, int streamType) override;
    int SavePictureFile(const char* bytes, int length, int format, const char* folder,
                        const char* stem, int reserved) override;
    int StoreCaptureRecord(const char* bytes, int length,
                           const Pelm::PictureCaptureRecord* record) override;
    int RemoveListener(Pelm::IPicAccessListener* listener) override;

    // Control and inspection.

    /// The next SavePictureFile answers this (kSaveFailed or kFolderMissing) without writing.
    void FailNextSave(int result);
    /// The next StoreCaptureRecord answers kSaveFailed without storing.
    void FailNextRecord();
    std::vector<Pelm::PictureCaptureRecord> Records() const;
    /// The paths of the files written, in order.
    std::vector<QString> SavedFiles() const;
    int ListenerCount() const { return m_listeners.Count(); }

    static constexpr const char* kRecordListName = "capture-records.tsv";
    void WaitForCaptures();

private:
    SimRenderService* m_render;
    mutable std::mutex m_mutex;
    QString m_folder;
    int m_failSave = 0;
    bool m_failRecord = false;
    std::vector<Pelm::PictureCaptureRecord> m_records;
    std::vector<QString> m_saved;
    ListenerSet<Pelm::IPicAccessListener> m_listeners;
    std::unique_ptr<SimServiceThread> m_thread;
};

} // namespace Sim
