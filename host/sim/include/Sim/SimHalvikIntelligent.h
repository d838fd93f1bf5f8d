#pragma once

#include <Sim/CallbackRegistry.h>
#include <Sim/CaptureFindHandler.h>
#include <Sim/FaceDBExportHandler.h>
#include <Sim/FaceDBImportHandler.h>
#include <Sim/FaceDetectHandler.h>
#include <Sim/FaceGroupHandler.h>
#include <Sim/FaceLibraryStore.h>
#include <Sim/MessageArena.h>
#include <Sim/PersonFindHandler.h>
#include <Sim/PersonOperateHandler.h>
#include <Sim/PictureDownloadHandler.h>
#include <Sim/PictureExportHandler.h>
#include <Sim/PlatformThread.h>
#include <Sim/PointCommandLog.h>
#include <Sim/ReAbstractHandler.h>
#include <Sim/RecognitionFindHandler.h>
#include <Sim/SnapshotStore.h>

#include <Halvik/IHalvikIntelligent.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>

namespace Sim {

/// The simulated intelligent-analysis interface (function kind 6). Each family of requests (rules,
/// searches, libraries, ...) is answered by a handler of its own file; the handlers build their
/// answers on the interface's platform thread through PostAnswer and hand them to Deliver, which
/// applies the scripted faults and calls every registered callback. Requests of a family that has
/// no handler are refused with -1.
class SimHalvikIntelligent : public Halvik::IHalvikIntelligent
{
public:
    SimHalvikIntelligent();
    /// Discards pending answers and stops the platform thread.
    ~SimHalvikIntelligent() override;

    /// 0; -1 for a null callback, a pair already registered, or while registrations are refused.
    int RegisterCallback(Halvik::HalvikCallback callback, void* user) override;
    /// 0 once no call to the pair is in flight; -1 for a pair that is not registered.
    int UnregisterCallback(Halvik::HalvikCallback callback, void* user) override;

    int RequestIvsRule(const char* cameraId, int session) override;
    int Ptz3DPosition(const char* cameraId, int x1, int y1, int x2, int y2) override;
    int SendPicturePoint(int64_t device, int x, int y) override;
    int SendObjectId(int64_t device, int objectId) override;

    int OperateFaceGroup(int64_t device, int operation, Halvik::FaceLibraryGroupRecord* group,
                         std::string* id) override;
    int QueryFaceGroup(int64_t device, std::string* id) override;
    int OperateFaceDBPerson(int64_t device, Halvik::OperateFacerecognitionDB_t* operation,
                            void* user) override;
    int StartFindGroupPerson(int64_t device, PersonFindCondition* condition) override;
    int StartFindFaceRecognition(int64_t device, std::vector<int32_t>* channels,
                                 CaptureFindCondition* condition) override;
    int DoFindFaceRecognition(int64_t device, int reserved, FindPageRequest* request, int tag1,
                              int tag2) override;
    int DoFindFaceDBPerson(int64_t device, int reserved, FindPageRequest* request) override;
    int StartFindRecognition(int64_t device, RecognitionFindRequest* request) override;
    int DoFindRecognition(int64_t device, int reserved, int64_t handle, int first,
                          int count) override;
    int SetGroupLinkage(int64_t device, int kind, Halvik::FaceGroupLinkRequest* request) override;
    int ExportFacePictures(PictureExportRequest* request, int reserved, int flag) override;
    int DownloadPicture(int64_t device, PictureDownloadRequest* request) override;
    int BindGroupChannels(int64_t device, const std::string* groupId,
                          std::vector<Halvik::GroupChannelBind_t>* channels) override;
    int UnbindGroupChannels(int64_t device, const std::string* groupId,
                            std::vector<Halvik::GroupChannelBind_t>* channels) override;
    int StartImportFaceDB(int64_t device, Halvik::FaceDBImportTask_t* task) override;
    int StopImportFaceDB(int64_t device, int64_t handle) override;
    int StartExportFaceDB(int64_t device, Halvik::FaceDBExportTask_t* task) override;
    int StopExportFaceDB(int64_t device, int64_t handle) override;
    int DetectFacePicture(int64_t device, FaceDetectRequest* request) override;
    int ReAbstractPersonFeature(int64_t device, std::vector<std::string>* uids,
                                int marker) override;
    int ReAbstractGroupFeature(int64_t device, Halvik::GroupReAbstractRequest* request) override;
    int StopReAbstractFeature(int64_t device, int32_t* token) override;
    int StartFindFaceDBPerson(int64_t device, PersonFindCondition* condition) override;

    /// The snapshots of the devices, which the capture finds search.
    SnapshotStore* Snapshots() { return &m_snapshots; }
    FaceDetectHandler* FaceDetect() { return &m_faceDetect; }
    CaptureFindHandler* CaptureFind() { return &m_captureFind; }
    /// The face libraries of the devices, with their persons.
    FaceLibraryStore* Libraries() { return &m_libraries; }
    FaceDBImportHandler* Import() { return &m_import; }
    FaceDBExportHandler* Export() { return &m_export; }
    ReAbstractHandler* ReAbstract() { return &m_reAbstract; }
    RecognitionFindHandler* RecognitionFind() { return &m_recognitionFind; }
    PersonFindHandler* PersonFind() { return &m_personFind; }
    PersonOperateHandler* PersonOperate() { return &m_personOperate; }

    // The dispatcher, for the request handlers.

    /// Runs task on the platform thread after the scripted answer delay. The task copies what it
    /// needs; it builds its message and calls Deliver.
    void PostAnswer(std::function<void()> task);
    /// The same, laterMs after the scripted delay: the later steps of a long operation.
    void PostAnswer(std::function<void()> task, int laterMs);
    /// Delivers one answer (on the platform thread): a scripted drop discards it, a scripted result
    /// replaces its result code; then every registered callback is called with it.
    void Deliver(Halvik::HalvikCBMessage* message);
    /// Builds a message into the arena it is given.
    using MessageBuilder = std::function<Halvik::HalvikCBMessage*(MessageArena&)>;
    /// The same for a message whose memory the arena holds: in poison mode every callback gets a
    /// build of its own, wiped and freed as soon as that callback returns.
    void Deliver(uint32_t messageType, const MessageBuilder& build);

    // The control API, for tests and the demo.

    void SetAnswerDelayMs(int ms);
    /// Discards the next count answers of that message type.
    void DropNext(uint32_t messageType, int count = 1);
    /// Answers of that message type carry this result code from now on.
    void SetResult(uint32_t messageType, int result);
    void ClearFaults();
    void SetRefuseRegistration(bool refuse);
    /// Messages built into an arena are wiped and freed right after each callback returns, so a
    /// callback that keeps a pointer into one reads freed memory.
    void SetPoisonMode(bool on);
    /// Each answer posted from now on waits up to maxMs more, drawn from seed: answers of
    /// requests sent together come in a shuffled order. 0 switches it off.
    void SetShuffle(int maxMs, uint32_t seed = 1);
    /// Waits until every posted answer has been delivered or dropped; false on time-out.
    bool WaitIdle(int timeoutMs);
    /// Answers of that type delivered so far (dropped ones not counted).
    int DeliveredCount(uint32_t messageType) const;
    int DroppedCount(uint32_t messageType) const;
    int CallbackCount() const { return m_callbacks.Count(); }
    /// The picture points and object ids sent to devices so far.
    const PointCommandLog& PointCommands() const { return m_pointCommands; }

private:
    void Finish();
    /// Applies a scripted drop (false: discard the message) or result.
    bool admit(uint32_t messageType, std::optional<int32_t>* result);

    CallbackRegistry m_callbacks;
    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_pending = 0;
    int m_delayMs = 0;
    bool m_refuse = false;
    bool m_poison = false;
    int m_shuffleMs = 0;
    std::mt19937 m_shuffle;
    std::map<uint32_t, int> m_dropNext;
    std::map<uint32_t, int> m_results;
    std::map<uint32_t, int> m_delivered;
    std::map<uint32_t, int> m_dropped;
    SnapshotStore m_snapshots;
    FaceDetectHandler m_faceDetect{this, &m_snapshots};
    CaptureFindHandler m_captureFind{this, &m_snapshots};
    PictureExportHandler m_pictureExport{this, &m_snapshots};
    RecognitionFindHandler m_recognitionFind{this};
    FaceLibraryStore m_libraries;
    PictureDownloadHandler m_pictureDownload{this, &m_snapshots, &m_libraries};
    FaceGroupHandler m_faceGroups{this, &m_libraries};
    FaceDBImportHandler m_import{this, &m_libraries};
    FaceDBExportHandler m_export{this, &m_libraries};
    ReAbstractHandler m_reAbstract{this, &m_libraries};
    PersonFindHandler m_personFind{this, &m_libraries};
    PersonOperateHandler m_personOperate{this, &m_libraries};
    PointCommandLog m_pointCommands;
    // Last member: its thread stops first, while the state above is still alive.
    PlatformThread m_thread;
};

} // namespace Sim
