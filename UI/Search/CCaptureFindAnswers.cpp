#include "Search/CCaptureFindAnswers.h"

#include "Common/LocalText.h"
#include "Common/SafePath.h"
#include "Search/CCaptureDeviceRecords.h"

#include <Halvik/FaceFindMessages.h>

namespace Orlenta {

void CCaptureFindAnswers::ExpectDetect(int64_t device)
{
    m_device = device;
    m_detectPending = true;
}

void CCaptureFindAnswers::ExpectStart(int64_t device)
{
    m_pagesPending = 0;
    m_handle = 0;
    m_device = device;
    m_startPending = true;
}

bool CCaptureFindAnswers::TakePage()
{
    int pending = m_pagesPending;
    while (pending > 0) {
        if (m_pagesPending.compare_exchange_weak(pending, pending - 1))
            return true;
    }
    return false;
}

bool CCaptureFindAnswers::Read(const Halvik::HalvikCBMessage* message, Answer* out)
{
    const uint32_t type = message->messageType;
    if (type < 511 || type > 541)
        return false;
    if (type == Halvik::kMsgExportPicture) {
        auto* m = reinterpret_cast<const Halvik::ExportPicMsg*>(message);
        out->kind = Export;
        out->ok = message->result == 0;
        for (const std::string& file : m->files)
            out->files.append(PathFromStored(file));
        return true;
    }
    if (message->result != 0)
        return false;
    switch (type) {
    case Halvik::kMsgStartFindFace: {
        auto* m = reinterpret_cast<const Halvik::StartFindFaceMsg*>(message);
        if (!m_startPending || message->deviceId != m_device)
            return false;
        m_handle = m->handle;
        // Without a total here, message 530 brings it.
        if (m->total == -1)
            return false;
        out->kind = Start;
        out->handle = m->handle;
        out->total = m->total;
        return true;
    }
    case Halvik::kMsgFindFaceTotal:
        if (!m_startPending)
            return false;
        out->kind = Start;
        out->handle = m_handle;
        out->total = reinterpret_cast<const Halvik::FindFaceTotalMsg*>(message)->total;
        return true;
    case Halvik::kMsgFindFacePage: {
        auto* m = reinterpret_cast<const Halvik::FindFacePageMsg*>(message);
        if (m->tag1 != 1 || m->tag2 != 0 || !m->page || (m->link && m->link->state == 6) ||
            m_pagesPending <= 0 || m->deviceId != m_device)
            return false;
        out->kind = Page;
        out->page = std::make_unique<FindPageResult>(*m->page);
        const int count = CCaptureDeviceRecords::RecordCount(*m->page);
        for (int i = 0; i < count; ++i) {
            const char* path = m->page->persons[i].photoPath;
            out->facePaths.append(path ? QByteArray(path) : QByteArray());
        }
        for (FindPagePersonRecord& person : out->page->persons)
            person.photoPath = nullptr;
        return true;
    }
    case Halvik::kMsgDownloadPicture: {
        auto* m = reinterpret_cast<const Halvik::DownloadPictureMsg*>(message);
        out->kind = Download;
        out->devicePath = FromLocal8Bit(m->request.devicePath.c_str());
        out->localPath = PathFromStored(m->request.localPath);
        return true;
    }
    case Halvik::kMsgDetectFace: {
        if (message->deviceId != m_device || !m_detectPending.exchange(false))
            return false;
        out->kind = Detect;
        out->info = reinterpret_cast<const Halvik::DetectFaceMsg*>(message)->info;
        out->faces = CCaptureDeviceRecords::CopyFaces(out->info);
        out->info.faces = nullptr;
        out->info.faceCount = out->faces.size();
        return true;
    }
    default:
        return false;
    }
}

} // namespace Orlenta
