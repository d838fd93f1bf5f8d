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
    : m_owner(owner), m_store(store)
{
}

int FaceDBExportHandler::Start(int64_t device, const Halvik::FaceDBExportTask_t* task)
{
    if (!task)
        return -1;
    Halvik::FaceDBExportTask_t echo = *task;
    echo.groupId[sizeof(echo.groupId) - 1] = '\0';
    echo.password[sizeof(echo.password) - 1] = '\0';
    const int64_t handle = m_store->HasDevice(device) ? m_nextHandle++ : -1;
    if (handle > 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handles[handle] = true;
    }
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

        const int step = m_stepMs;
        const std::string password(echo.password);
        StoredLibrary library;
        if (!m_store->Library(device, echo.groupId, &library)) {
            m_owner->PostAnswer([=] { report(handle, 0, Halvik::ExportStateNoFile, {}); }, step);
            return;
        }
        if (password.empty()) {
            m_owner->PostAnswer([=] { report(handle, 0, Halvik::ExportStateNoPassword, {}); },
                                step);
            return;
        }
        const QByteArray file = FaceLibraryFile::Write(library, password);
        if (file.isEmpty()) {
            m_owner->PostAnswer([=] { report(handle, 0, Halvik::ExportStateFileFailed, {}); },
                                step);
            return;
        }
        int at = step;
        m_owner->PostAnswer([=] { report(handle, 0, Halvik::ExportStateFileReady, {}); }, at);
        const int chunkSize = m_chunkSize;
        for (int sent = 0; sent < file.size(); sent += chunkSize) {
            const QByteArray chunk = file.mid(sent, chunkSize);
            const int progress = int(qint64(sent + chunk.size()) * 99 / file.size());
            m_owner->PostAnswer([=] { report(handle, progress, Halvik::ExportStateData, chunk); },
                                at += step);
        }
        m_owner->PostAnswer([=] { report(handle, 100, Halvik::ExportStateEnd, {}); }, at += step);
    });
    return 0;
}

int FaceDBExportHandler::Stop(int64_t device, int64_t handle)
{
    if (handle < 1)
        return -1;
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_handles.find(handle);
        known = it != m_handles.end();
        if (known)
            it->second = false;
    }
    m_owner->PostAnswer([this, device, known] {
        Halvik::HalvikCBMessage message{};
        message.messageType = Halvik::kMsgExportStopped;
        message.deviceId = device;
        message.result = known ? 0 : -1;
        m_owner->Deliver(&message);
    });
    return 0;
}

void FaceDBExportHandler::report(int64_t handle, int progress, int state, const QByteArray& chunk)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_handles.find(handle);
        if (it == m_handles.end() || !it->second)
            return;
    }
    Halvik::ExportProgressMsg message{};
    message.messageType = Halvik::kMsgExportProgress;
    message.progress = progress;
    message.state = state;
    message.data = chunk.isEmpty() ? nullptr : chunk.constData();
    message.length = chunk.size();
    m_owner->Deliver(reinterpret_cast<Halvik::HalvikCBMessage*>(&message));
}

} // namespace Sim
