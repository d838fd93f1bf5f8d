/*
 * Simulates the intelligent function interface by passing each request to a handler member and
 * sending the answers back through the registered callbacks. PostAnswer queues work on one thread
 * with a delay made of the caller's, the configured and a random part, and counts it until Finish
 * so that WaitIdle can tell when nothing is left. Both Deliver overloads ask admit first, which
 * applies scripted drops and results and keeps the counts per message type. The mutex guards these
 * settings and counts, and is released before a task or callback runs.
 */
#include <Sim/IvsRuleRequests.h>
#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/FindPageRequest.h>

#include <chrono>

namespace Sim {

SimHalvikIntelligent::SimHalvikIntelligent() = default;

SimHalvikIntelligent::~SimHalvikIntelligent()
{
    // Queued tasks use this, so the thread is cleared while the other members still exist.
    m_thread.Clear();
}

int SimHalvikIntelligent::RegisterCallback(Halvik::HalvikCallback callback, void* user)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The lock covers only the flag. Register, Unregister and Deliver on m_callbacks are all
        // called without m_mutex.
        if (m_refuse)
            return -1;
    }
    return m_callbacks.Register(callback, user);
}

int SimHalvikIntelligent::UnregisterCallback(Halvik::HalvikCallback callback, void* user)
{
    return m_callbacks.Unregister(callback, user);
}

int SimHalvikIntelligent::RequestIvsRule(const char* cameraId, int session)
{
    return RequestIvsRuleAnswer(this, cameraId, session);
}

int SimHalvikIntelligent::Ptz3DPosition(const char* cameraId, int x1, int y1, int x2, int y2)
{
    return m_pointCommands.Ptz3DPosition(cameraId, x1, y1, x2, y2);
}

int SimHalvikIntelligent::SendPicturePoint(int64_t device, int x, int y)
{
    return m_pointCommands.SendPicturePoint(device, x, y);
}

int SimHalvikIntelligent::SendObjectId(int64_t device, int objectId)
{
    return m_pointCommands.SendObjectId(device, objectId);
}

int SimHalvikIntelligent::OperateFaceGroup(int64_t device, int operation,
                                           Halvik::FaceLibraryGroupRecord* group, std::string* id)
{
    return m_faceGroups.Operate(device, operation, group, id);
}

int SimHalvikIntelligent::QueryFaceGroup(int64_t device, std::string* id)
{
    return m_faceGroups.Query(device, id);
}

int SimHalvikIntelligent::OperateFaceDBPerson(int64_t device,
                                              Halvik::OperateFacerecognitionDB_t* operation,
                                              void* user)
{
    return m_personOperate.Operate(device, operation, user);
}

int SimHalvikIntelligent::StartFindGroupPerson(int64_t device, PersonFindCondition* condition)
{
    // Group and library searches share m_personFind, and the last argument tells it which of the
    // two was started.
    return m_personFind.Start(device, condition, PersonFindHandler::GroupFind);
}

int SimHalvikIntelligent::StartFindFaceRecognition(int64_t device, std::vector<int32_t>* channels,
                                                   CaptureFindCondition* condition)
{
    return m_captureFind.Start(device, channels, condition);
}

int SimHalvikIntelligent::DoFindFaceRecognition(int64_t device, int, FindPageRequest* request,
                                                int tag1, int tag2)
{
    // Pages of both person and capture searches arrive here, and only the handle tells them apart.
    // A null request has no handle to look at and goes to the capture search.
    if (request && PersonFindHandler::IsPersonHandle(request->handle))
        return m_personFind.Page(device, request, tag1, tag2);
    return m_captureFind.Page(device, request, tag1, tag2);
}

int SimHalvikIntelligent::DoFindFaceDBPerson(int64_t device, int, FindPageRequest* request)
{
    return m_personFind.LibraryPage(device, request);
}

int SimHalvikIntelligent::StartFindRecognition(int64_t device, RecognitionFindRequest* request)
{
    return m_recognitionFind.Start(device, request);
}

int SimHalvikIntelligent::DoFindRecognition(int64_t device, int, int64_t handle, int first,
                                            int count)
{
    return m_recognitionFind.Page(device, handle, first, count);
}

int SimHalvikIntelligent::SetGroupLinkage(int64_t device, int kind,
                                          Halvik::FaceGroupLinkRequest* request)
{
    return m_faceGroups.Link(device, kind, request);
}

int SimHalvikIntelligent::ExportFacePictures(PictureExportRequest* request, int, int)
{
    return m_pictureExport.Export(request);
}

int SimHalvikIntelligent::DownloadPicture(int64_t device, PictureDownloadRequest* request)
{
    return m_pictureDownload.Download(device, request);
}

int SimHalvikIntelligent::BindGroupChannels(int64_t device, const std::string* groupId,
                                            std::vector<Halvik::GroupChannelBind_t>* channels)
{
    // Binding and unbinding share one handler method; the last argument is true to bind and false
    // to unbind.
    return m_faceGroups.Bind(device, groupId, channels, true);
}

int SimHalvikIntelligent::UnbindGroupChannels(int64_t device, const std::string* groupId,
                                              std::vector<Halvik::GroupChannelBind_t>* channels)
{
    return m_faceGroups.Bind(device, groupId, channels, false);
}

int SimHalvikIntelligent::StartImportFaceDB(int64_t device, Halvik::FaceDBImportTask_t* task)
{
    return m_import.Start(device, task);
}

int SimHalvikIntelligent::StopImportFaceDB(int64_t device, int64_t handle)
{
    return m_import.Stop(device, handle);
}

int SimHalvikIntelligent::StartExportFaceDB(int64_t device, Halvik::FaceDBExportTask_t* task)
{
    return m_export.Start(device, task);
}

int SimHalvikIntelligent::StopExportFaceDB(int64_t device, int64_t handle)
{
    return m_export.Stop(device, handle);
}

int SimHalvikIntelligent::DetectFacePicture(int64_t device, FaceDetectRequest* request)
{
    return m_faceDetect.Detect(device, request);
}

int SimHalvikIntelligent::ReAbstractPersonFeature(int64_t device, std::vector<std::string>* uids,
                                                  int marker)
{
    return m_reAbstract.Persons(device, uids, marker);
}

int SimHalvikIntelligent::ReAbstractGroupFeature(int64_t device,
                                                 Halvik::GroupReAbstractRequest* request)
{
    return m_reAbstract.Groups(device, request);
}

int SimHalvikIntelligent::StopReAbstractFeature(int64_t device, int32_t* token)
{
    return m_reAbstract.Stop(device, token);
}

int SimHalvikIntelligent::StartFindFaceDBPerson(int64_t device, PersonFindCondition* condition)
{
    return m_personFind.Start(device, condition, PersonFindHandler::LibraryFind);
}

void SimHalvikIntelligent::PostAnswer(std::function<void()> task)
{
    PostAnswer(std::move(task), 0);
}

void SimHalvikIntelligent::PostAnswer(std::function<void()> task, int laterMs)
{
    // A negative extra delay counts as none. With laterMs 20, a configured delay of 100 and a
    // shuffle of 50, the answer is posted with 120 to 170 ms.
    int delayMs = laterMs < 0 ? 0 : laterMs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counted before the task is posted, so WaitIdle cannot find zero while an answer is on
        // its way to the thread.
        ++m_pending;
        delayMs += m_delayMs;
        // The remainder is taken by the maximum plus one, which makes the maximum itself a
        // possible extra delay. With shuffling off the generator is not advanced.
        if (m_shuffleMs > 0)
            delayMs += int(m_shuffle() % uint32_t(m_shuffleMs + 1));
    }
    m_thread.Post(
        [this, task = std::move(task)] {
            // The task runs without m_mutex and may therefore call Deliver or PostAnswer. An
            // answer it posts is counted before its own Finish, so WaitIdle sees a chain of
            // answers as one stretch of work.
            task();
            Finish();
        },
        delayMs);
}

void SimHalvikIntelligent::Deliver(Halvik::HalvikCBMessage* message)
{
    std::optional<int32_t> result;
    // A null message is left out before admit, so it uses up no scripted drop and changes no
    // count.
    if (!message || !admit(message->messageType, &result))
        return;
    // The scripted result is written into the caller's own message, which keeps it after the call.
    if (result)
        message->result = *result;
    m_callbacks.Deliver(0, message);
}

void SimHalvikIntelligent::Deliver(uint32_t messageType, const MessageBuilder& build)
{
    std::optional<int32_t> result;
    // The message is built only once it is admitted; for a dropped one build never runs.
    if (!admit(messageType, &result))
        return;
    bool poison = false;
    {
        // The mode is read once under the lock, so a switch during delivery takes effect from the
        // next message.
        std::lock_guard<std::mutex> lock(m_mutex);
        poison = m_poison;
    }
    // Lives outside make, so that whatever build places in it lasts until the callbacks have
    // returned.
    MessageArena arena;
    // Every message made here gets the scripted result, including those made again for a further
    // callback.
    auto make = [&]() -> const Halvik::HalvikCBMessage* {
        Halvik::HalvikCBMessage* message = build(arena);
        if (result)
            message->result = *result;
        return message;
    };
    if (!poison) {
        m_callbacks.Deliver(0, make());
        return;
    }
    // DeliverEach receives the means to make a message and to wipe the arena, not a finished
    // message. Memory that a callback kept a pointer to can thus be overwritten between
    // deliveries.
    m_callbacks.DeliverEach(0, make, [&] { arena.Wipe(); });
}

// Decides the fate of one message and counts it. After DropNext(type, 2), two messages of that
// type return false and count as dropped, and the third counts as delivered. That count goes up
// before the callbacks run and does not depend on whether one is registered.
bool SimHalvikIntelligent::admit(uint32_t messageType, std::optional<int32_t>* result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto drop = m_dropNext.find(messageType);
    if (drop != m_dropNext.end() && drop->second > 0) {
        --drop->second;
        ++m_dropped[messageType];
        return false;
    }
    auto scripted = m_results.find(messageType);
    // Left unset when no result is scripted, which lets the callers tell that apart from a
    // scripted result of 0.
    if (scripted != m_results.end())
        *result = scripted->second;
    ++m_delivered[messageType];
    return true;
}

void SimHalvikIntelligent::Finish()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The count is lowered under the same mutex that WaitIdle tests it with, so the change to zero
    // cannot slip in between its test and its wait.
    if (--m_pending == 0)
        m_idle.notify_all();
}

void SimHalvikIntelligent::SetAnswerDelayMs(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_delayMs = ms < 0 ? 0 : ms;
}

void SimHalvikIntelligent::DropNext(uint32_t messageType, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Adds to the drops still open: 2 and then 3 make 5. A total of zero or less drops nothing.
    m_dropNext[messageType] += count;
}

void SimHalvikIntelligent::SetResult(uint32_t messageType, int result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Applies to every later message of this type until it is replaced or ClearFaults runs.
    m_results[messageType] = result;
}

// Puts the fault settings back to none. The delivered and dropped counts stay, and so do answers
// already queued, with the delay they were posted with.
void SimHalvikIntelligent::ClearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dropNext.clear();
    m_results.clear();
    m_delayMs = 0;
    m_refuse = false;
    m_poison = false;
    m_shuffleMs = 0;
}

void SimHalvikIntelligent::SetRefuseRegistration(bool refuse)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuse = refuse;
}

void SimHalvikIntelligent::SetPoisonMode(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_poison = on;
}

void SimHalvikIntelligent::SetShuffle(int maxMs, uint32_t seed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shuffleMs = maxMs < 0 ? 0 : maxMs;
    // Seeding restarts the sequence, so the same seed, maximum and order of posts give the same
    // extra delays again.
    m_shuffle.seed(seed);
}

bool SimHalvikIntelligent::WaitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns false if answers are still pending when the time runs out. It must not be called
    // from an answer task, whose own count is lowered only after it returns.
    return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return m_pending == 0; });
}

int SimHalvikIntelligent::DeliveredCount(uint32_t messageType) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_delivered.find(messageType);
    // A type that was never admitted reads as 0 and gets no entry in the map.
    return it == m_delivered.end() ? 0 : it->second;
}

int SimHalvikIntelligent::DroppedCount(uint32_t messageType) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_dropped.find(messageType);
    return it == m_dropped.end() ? 0 : it->second;
}

} // namespace Sim
