/*
 * Plays the part of a device that exports a face library: a started message first, then progress
 * messages that carry the encrypted file in pieces. Start opens a handle and posts the answer,
 * which builds the file in memory and queues timed steps. The steps go through report, which sends
 * nothing once Stop has marked the handle.
 */
#include <Sim/FaceDBExportHandler.h>

#include <Sim/FaceLibraryFile.h>
#include <Sim/FaceLibraryStore.h>
#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/FaceLibraryMessages.h>

#include <QByteArray>

#include <cstring>
#include <string>

namespace Sim {

FaceDBExportHandler::FaceDBExportHandler(SimHalvikIntelligent* owner, FaceLibraryStore* store)
    : m_owner(owner), m_store(store), m_handles(owner, 8001, Halvik::kMsgExportStopped)
{
}

// Returns -1 for a null task alone. An unknown device still returns 0 and is told through result
// and handle -1 in the started message.
int FaceDBExportHandler::Start(int64_t device, const Halvik::FaceDBExportTask_t* task)
{
    if (!task)
        return -1;
    // The answer runs later, so it works on a copy. The last byte of both arrays is set to zero
    // because they are read as C strings below.
    Halvik::FaceDBExportTask_t echo = *task;
    echo.groupId[sizeof(echo.groupId) - 1] = '\0';
    echo.password[sizeof(echo.password) - 1] = '\0';
    const int64_t handle = m_store->HasDevice(device) ? m_handles.Open() : -1;
    m_owner->PostAnswer([this, device, handle, echo] {
        Halvik::ExportStartedMsg message{};
        message.head.messageType = Halvik::kMsgExportStarted;
        message.head.deviceId = device;
        message.head.result = handle > 0 ? 0 : -1;
        message.handle = handle;
        message.task = echo;
        m_owner->Deliver(&message.head);
        if (handle < 1)
            return;

        FaceDBTransferSteps steps(m_owner, m_stepMs);
        const std::string password(echo.password);
        StoredLibrary library;
        // A missing library is reported before a missing password. Either one ends the export with
        // a single step.
        if (!m_store->Library(device, echo.groupId, &library)) {
            steps.Post([=] { report(handle, 0, Halvik::ExportStateNoFile, {}); });
            return;
        }
        if (password.empty()) {
            steps.Post([=] { report(handle, 0, Halvik::ExportStateNoPassword, {}); });
            return;
        }
        const QByteArray file = FaceLibraryFile::Write(library, password);
        if (file.isEmpty()) {
            steps.Post([=] { report(handle, 0, Halvik::ExportStateFileFailed, {}); });
            return;
        }
        steps.Post([=] { report(handle, 0, Halvik::ExportStateFileReady, {}); });
        const int chunkSize = m_chunkSize;
        for (int sent = 0; sent < file.size(); sent += chunkSize) {
            const QByteArray chunk = file.mid(sent, chunkSize);
            // The last piece gives 99, as 100 is kept for the end state. A file of 1000 bytes in
            // pieces of 400 gives 39, 79 and 99. The product is taken in 64 bits so that it cannot
            // overflow for a large file.
            const int progress = int(qint64(sent + chunk.size()) * 99 / file.size());
            steps.Post([=] { report(handle, progress, Halvik::ExportStateData, chunk); });
        }
        steps.Post([=] { report(handle, 100, Halvik::ExportStateEnd, {}); });
    });
    return 0;
}

int FaceDBExportHandler::Stop(int64_t device, int64_t handle)
{
    return m_handles.Stop(device, handle);
}

void FaceDBExportHandler::report(int64_t handle, int progress, int state, const QByteArray& chunk)
{
    if (!m_handles.IsRunning(handle))
        return;
    Halvik::ExportProgressMsg message{};
    message.messageType = Halvik::kMsgExportProgress;
    message.progress = progress;
    message.state = state;
    // Points into the chunk held by the queued step, so the receiver has to copy the bytes during
    // Deliver.
    message.data = chunk.isEmpty() ? nullptr : chunk.constData();
    message.length = chunk.size();
    m_owner->Deliver(reinterpret_cast<Halvik::HalvikCBMessage*>(&message));
}

} // namespace Sim
