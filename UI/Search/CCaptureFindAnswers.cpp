#include "Search/CCaptureFindAnswers.h"

#include "Common/LocalText.h"
#include "Common/SafePath.h"
#include "Search/CCaptureDeviceRecords.h"

#include <Halvik/FaceFindMessages.h>

namespace Orlenta {
namespace {

// Picture exports name no device: they are the platform's as a whole.
const int64_t kPlatform = 0;

} // namespace

void CCaptureFindAnswers::ExpectDetect(int64_t device)
{
    m_ledger.RemoveFamily(Halvik::kMsgDetectFace);
    m_ledger.Add(device, Halvik::kMsgDetectFace);
}

void CCaptureFindAnswers::CancelDetect()
{
    m_ledger.RemoveFamily(Halvik::kMsgDetectFace);
}

void CCaptureFindAnswers::ExpectStart(int64_t device)
{
    EndFind();
    m_device = device;
    m_start = m_ledger.Add(device, Halvik::kMsgStartFindFace);
}

void CCaptureFindAnswers::StartAnswered()
{
    m_ledger.Remove(m_start.exchange(0));
}

bool CCaptureFindAnswers::IsStartPending() const
{
    const Token start = m_start;
    return start != 0 && m_ledger.IsPending(start);
}

void CCaptureFindAnswers::EndFind()
{
    StartAnswered();
    ForgetPages();
    m_ledger.RemoveFamily(Halvik::kMsgDownloadPicture);
    m_handle = 0;
}

CCaptureFindAnswers::Token CCaptureFindAnswers::ExpectPage(PageUse use, int first)
{
    const Token token = m_ledger.Add(m_device, Halvik::kMsgFindFacePage, m_handle);
    m_pages.insert(token, {use, first});
    return token;
}

bool CCaptureFindAnswers::TakePage(Token request, PageRequest* out)
{
    const auto it = m_pages.find(request);
    if (it == m_pages.end())
        return false;
    if (out)
        *out = it.value();
    m_pages.erase(it);
    return true;
}

void CCaptureFindAnswers::ForgetPages()
{
    m_ledger.RemoveFamily(Halvik::kMsgFindFacePage);
    m_pages.clear();
}

bool CCaptureFindAnswers::IsPagePending(PageUse use) const
{
    for (const PageRequest& request : m_pages) {
        if (request.use == use)
            return true;
    }
    return false;
}

CCaptureFindAnswers::Token CCaptureFindAnswers::ExpectDownload(const QString& localPath)
{
    return m_ledger.AddKeyed(m_device, Halvik::kMsgDownloadPicture, StoredPath(localPath));
}

void CCaptureFindAnswers::ExpectExport()
{
    m_ledger.Add(kPlatform, Halvik::kMsgExportPicture);
}

void CCaptureFindAnswers::CancelExport()
{
    m_ledger.RemoveFamily(Halvik::kMsgExportPicture);
}

bool CCaptureFindAnswers::Dropped()
{
    m_ledger.Drop();
    return false;
}

bool CCaptureFindAnswers::Read(const Halvik::HalvikCBMessage* message, Answer* out)
{
    const uint32_t type = message->messageType;
    const int64_t device = message->deviceId;
    switch (type) {
    case Halvik::kMsgExportPicture: {
        if (!m_ledger.TakeOldest(kPlatform, type))
            return Dropped();
        auto* m = reinterpret_cast<const Halvik::ExportPicMsg*>(message);
        out->kind = Export;
        out->ok = message->result == 0;
        for (const std::string& file : m->files)
            out->files.append(PathFromStored(file));
        return true;
    }
    case Halvik::kMsgStartFindFace: {
        auto* m = reinterpret_cast<const Halvik::StartFindFaceMsg*>(message);
        const Token start = m_start;
        if (message->result != 0 || !m_ledger.MatchToken(start, device, type))
            return Dropped();
        m_handle = m->handle;
        m_ledger.SetHandle(start, m->handle);
        // Without a total here, message 530 brings it.
        if (m->total == -1)
            return false;
        out->kind = Start;
        out->handle = m->handle;
        out->total = m->total;
        return true;
    }
    case Halvik::kMsgFindFaceTotal:
        // The frame names no device: it is the total of the find this page started, if any.
        if (message->result != 0 ||
            !m_ledger.MatchToken(m_start, m_device, Halvik::kMsgStartFindFace))
            return Dropped();
        out->kind = Start;
        out->handle = m_handle;
        out->total = reinterpret_cast<const Halvik::FindFaceTotalMsg*>(message)->total;
        return true;
    case Halvik::kMsgFindFacePage: {
        auto* m = reinterpret_cast<const Halvik::FindFacePageMsg*>(message);
        if (message->result != 0 || m->tag1 != 1 || m->tag2 != 0 || !m->page ||
            (m->link && m->link->state == 6))
            return Dropped();
        const Token request = m_ledger.TakeOldest(m->deviceId, type);
        if (!request)
            return Dropped();
        out->kind = Page;
        out->request = request;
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
        if (!m_ledger.TakeKey(device, type, m->request.localPath) || message->result != 0)
            return Dropped();
        out->kind = Download;
        out->devicePath = FromLocal8Bit(m->request.devicePath.c_str());
        out->localPath = PathFromStored(m->request.localPath);
        return true;
    }
    case Halvik::kMsgDetectFace: {
        if (message->result != 0 || !m_ledger.TakeOldest(device, type))
            return Dropped();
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
