#include "Search/CRecognitionSearchDataMgr.h"

#include "Common/SafePath.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "Plugin/Services/HostServices.h"
#include "Search/CRecognitionSearchQuery.h"

#include <Halvik/FaceFindMessages.h>
#include <Halvik/IHalvikIntelligent.h>
#include <Halvik/RecognitionFindRequest.h>
#include <ZtGUI/ZtMessageNotify.h>

#include <QDateTime>

#include <algorithm>
#include <iterator>

namespace Orlenta {
namespace {

// Picture exports name no device: they are the platform's as a whole.
const int64_t kPlatform = 0;

void putTime(const QDateTime& time, int32_t* out)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    const int32_t fields[6] = {date.year(),  date.month(),   date.day(),
                               clock.hour(), clock.minute(), clock.second()};
    std::copy(std::begin(fields), std::end(fields), out);
}

} // namespace

CRecognitionSearchDataMgr::CRecognitionSearchDataMgr(QObject* parent,
                                                     CFaceDataBaseManager* database)
    : QObject(parent), m_database(database ? database : CFaceDataBaseManager::Instance())
{
    qRegisterMetaType<QVector<QString>>("QVector<QString>");
    connect(this, &CRecognitionSearchDataMgr::sgnFindRecognition, this,
            &CRecognitionSearchDataMgr::OnFindRecognition, Qt::QueuedConnection);
}

CRecognitionSearchDataMgr::~CRecognitionSearchDataMgr()
{
    if (m_intelligent)
        m_intelligent->UnregisterCallback(&CRecognitionSearchDataMgr::DeviceFindCallback, this);
}

void CRecognitionSearchDataMgr::SetResourceManager(ResourceManagerList* list)
{
    if (!list || m_intelligent)
        return;
    m_intelligent = GetHalvikIntelligent(list);
    if (m_intelligent &&
        m_intelligent->RegisterCallback(&CRecognitionSearchDataMgr::DeviceFindCallback, this) != 0)
        m_intelligent = nullptr;
}

int CRecognitionSearchDataMgr::DeviceFindCallback(int, const Halvik::HalvikCBMessage* message,
                                                  void* user)
{
    if (!message || !user)
        return -1;
    auto* self = static_cast<CRecognitionSearchDataMgr*>(user);
    CRequestLedger& ledger = self->m_ledger;
    if (message->messageType == Halvik::kMsgStartFindFaceFile) {
        const auto* start = reinterpret_cast<const Halvik::StartFindFaceFileMsg*>(message);
        // The device answers its page requests with the same message: only the start is taken.
        if (ledger.KeepOrDrop(
                ledger.TakeToken(self->m_start, message->deviceId, Halvik::kMsgStartFindFaceFile)))
            emit self->sgnFindRecognition(start->handle, start->total);
    } else if (message->messageType == Halvik::kMsgExportPicture) {
        if (!ledger.KeepOrDrop(ledger.TakeOldest(kPlatform, Halvik::kMsgExportPicture)))
            return 0;
        const auto* answer = reinterpret_cast<const Halvik::ExportPicMsg*>(message);
        QVector<QString> files;
        for (const std::string& file : answer->files)
            files.push_back(PathFromStored(file));
        emit self->sgnExportPic(message->result == 0, files);
    }
    return 0;
}

void CRecognitionSearchDataMgr::SetSearchMode(int mode)
{
    m_mode = mode;
}

void CRecognitionSearchDataMgr::StartSearch(int64_t deviceId)
{
    m_deviceId = deviceId;
    if (m_mode == 0) {
        SearchLocalCandidates();
        return;
    }
    if (m_mode != 1 || !m_intelligent)
        return;
    RecognitionFindRequest request;
    putTime(m_condition.startTime, request.start);
    putTime(m_condition.endTime, request.end);
    m_ledger.RemoveFamily(Halvik::kMsgStartFindFaceFile);
    m_start = m_ledger.Add(deviceId, Halvik::kMsgStartFindFaceFile);
    if (m_intelligent->StartFindRecognition(deviceId, &request) != 0)
        m_ledger.Remove(m_start);
}

int CRecognitionSearchDataMgr::ExportPictures(PictureExportRequest* request)
{
    if (!m_intelligent)
        return -1;
    const CRequestLedger::Token token = m_ledger.Add(kPlatform, Halvik::kMsgExportPicture);
    const int result = m_intelligent->ExportFacePictures(request, 0, -1);
    if (result != 0)
        m_ledger.Remove(token);
    return result;
}

void CRecognitionSearchDataMgr::ForgetExports()
{
    m_ledger.RemoveFamily(Halvik::kMsgExportPicture);
}

void CRecognitionSearchDataMgr::OnFindRecognition(int64_t handle, int total)
{
    // Only the answer to the find started last; the device answers its page requests with the
    // same message.
    if (m_answered == m_start.load())
        return;
    m_answered = m_start;
    m_total = total;
    m_findHandle = handle;
    FetchDevicePage(1);
}

bool CRecognitionSearchDataMgr::FetchDevicePage(int page)
{
    if (page < 1 || m_findHandle < 1 || !m_intelligent)
        return false;
    return m_intelligent->DoFindRecognition(m_deviceId, 0, m_findHandle,
                                            (page - 1) * kDevicePageSize, kDevicePageSize) == 0;
}

void CRecognitionSearchDataMgr::SearchLocalCandidates()
{
    if (!CRecognitionSearchQuery::AgesValid(m_condition)) {
        ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(
            tr("start age can not pass end age!"));
        return;
    }
    std::vector<RecogInfo_e> records = CRecognitionSearchQuery::Run(m_database, m_condition);
    const int count = int(records.size());
    emit sgnUpdateViewInfo(std::move(records), count);
}

} // namespace Orlenta
