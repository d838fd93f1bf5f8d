/*
 * Plays the part of a device that imports a face library file. Start decides at once whether the
 * device accepts, and the posted answer sends the started message, queues the first progress phase
 * and reads the file. A bad file leads to one closing report; a good one leads to a second phase
 * whose last step writes the library to the store. Steps check the handle when they run, so Stop
 * silences those still queued.
 */
#include <Sim/FaceDBImportHandler.h>

#include <Sim/FaceLibraryFile.h>
#include <Sim/FaceLibraryStore.h>
#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/FaceLibraryMessages.h>
#include <UICommonMdl/ReadBoundedFile.h>

#include <QFile>

#include <cstring>
#include <string>

namespace Sim {
namespace {

/// Far more than a library of a device holds, photos included.
constexpr qint64 kMaxLibraryFileBytes = qint64(256) << 20;

// Null gives an empty string. Reading ends at the first zero or after size bytes, so text without
// a terminator is not read past its buffer.
std::string boundedText(const char* text, size_t size)
{
    return text ? std::string(text, strnlen(text, size)) : std::string();
}

} // namespace

FaceDBImportHandler::FaceDBImportHandler(SimHalvikIntelligent* owner, FaceLibraryStore* store)
    : m_owner(owner), m_store(store), m_handles(owner, 7001, Halvik::kMsgImportStopped)
{
}

// Holds until it is called again with false. Start reads the set, so imports already begun are not
// affected.
void FaceDBImportHandler::SetRefused(int64_t device, bool refused)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (refused)
        m_refused.insert(device);
    else
        m_refused.erase(device);
}

int FaceDBImportHandler::Start(int64_t device, const Halvik::FaceDBImportTask_t* task)
{
    if (!task)
        return -1;
    Halvik::FaceDBImportTask_t echo = *task;
    echo.groupId[sizeof(echo.groupId) - 1] = '\0';
    echo.password[sizeof(echo.password) - 1] = '\0';
    // The copied task holds just the caller's pointer, so the text itself is copied before Start
    // returns. The limit of one less than the buffer size leaves room for the terminator in
    // pathBuffer.
    const std::string path =
        boundedText(task->path, Halvik::FaceDBImportTask_t::kPathBufferSize - 1);
    const std::string password = boundedText(task->password, sizeof(task->password) - 1);
    bool refused = !m_store->HasDevice(device);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        refused = refused || m_refused.count(device) > 0;
    }
    // A refused device gets no handle, but it still gets a started message, with result -1.
    const int64_t handle = refused ? -1 : m_handles.Open();
    m_owner->PostAnswer([this, device, handle, echo, path, password] {
        Halvik::ImportStartedMsg message{};
        message.head.messageType = Halvik::kMsgImportStarted;
        message.head.deviceId = device;
        message.head.result = handle > 0 ? 0 : -1;
        message.handle = handle;
        message.task = echo;
        // Zero filled, so the copied path is terminated. The buffer ends with this answer, and the
        // receiver must not keep the pointer.
        char pathBuffer[Halvik::FaceDBImportTask_t::kPathBufferSize] = {};
        std::memcpy(pathBuffer, path.data(), path.size());
        message.task.path = pathBuffer;
        m_owner->Deliver(&message.head);
        if (handle < 1)
            return;

        FaceDBTransferSteps steps(m_owner, m_stepMs);
        // The first phase covers the lower half of the overall value: 0, 12, 25, 37 and 50.
        for (int progress = 0; progress <= 100; progress += 25)
            steps.Post([=] { report(handle, progress, 1, progress / 2); });
        // The first phase still runs, but no closing state follows, and the handle stays open
        // until Stop.
        if (m_stall)
            return;
        // Only a regular file of bounded size: a FIFO or a device would hold the platform thread.
        QByteArray bytes;
        StoredLibrary library;
        // Remains the outcome when the file cannot be read within the size limit.
        int outcome = Halvik::ImportStateFailed;
        if (UICommonMdl::ReadBoundedFile(QFile::decodeName(QByteArray::fromStdString(path)),
                                         kMaxLibraryFileBytes, &bytes)) {
            switch (FaceLibraryFile::Read(bytes, password, &library)) {
            case FaceLibraryFile::Ok:
                outcome = Halvik::ImportStateSuccess;
                break;
            case FaceLibraryFile::WrongPassword:
                outcome = Halvik::ImportStateCipherError;
                break;
            case FaceLibraryFile::NotALibraryFile:
                outcome = Halvik::ImportStateDataError;
                break;
            }
        }
        // The file has been read by now, but this report is queued behind the first phase, so the
        // receiver sees the steps in order.
        if (outcome != Halvik::ImportStateSuccess) {
            steps.Post([=] { report(handle, 100, outcome, 100); });
            return;
        }
        // The second phase covers the upper half: 50, 75 and 100.
        for (int progress = 0; progress <= 100; progress += 50)
            steps.Post([=] { report(handle, progress, 2, 50 + progress / 2); });
        // The store is changed in this last step and not before, so an import stopped earlier
        // leaves it untouched. If Stop comes during Restore, the library is stored but report
        // sends nothing.
        steps.Post([=] {
            if (!m_handles.IsRunning(handle))
                return;
            const bool stored = m_store->Restore(device, library);
            report(handle, 100, stored ? Halvik::ImportStateSuccess : Halvik::ImportStateFailed,
                   100);
        });
    });
    return 0;
}

int FaceDBImportHandler::Stop(int64_t device, int64_t handle)
{
    return m_handles.Stop(device, handle);
}

void FaceDBImportHandler::report(int64_t handle, int progress, int state, int overall)
{
    if (!m_handles.IsRunning(handle))
        return;
    Halvik::ImportProgressMsg message{};
    message.messageType = Halvik::kMsgImportProgress;
    message.progress = progress;
    message.state = state;
    message.value = overall;
    m_owner->Deliver(reinterpret_cast<Halvik::HalvikCBMessage*>(&message));
}

} // namespace Sim
