#include "ConfigManager/PersonInfoManager/SearchPerson.h"

#include "Common/CSystemCfgManager.h"
#include "Common/LocalText.h"
#include "Common/SafePath.h"
#include "ConfigManager/PersonInfoManager/CAddPerson.h"
#include "ConfigManager/PersonInfoManager/CModifyPerson.h"
#include "ConfigManager/PersonInfoManager/PersonMetaTypes.h"
#include "ConfigManager/PersonInfoManager/PersonOperationBuilder.h"
#include "ConfigManager/PersonInfoManager/PersonRecordParser.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "Plugin/Services/HostServices.h"

#include <Halvik/FaceFindMessages.h>
#include <Halvik/IHalvikIntelligent.h>
#include <Halvik/PersonFindMessages.h>
#include <Halvik/PictureDownloadRequest.h>
#include <ztl/DPrintLog.h>

#include <QDir>

namespace Orlenta {
namespace {

constexpr uint32_t kFindStarted = Halvik::kMsgStartFindGroupPerson;
constexpr uint32_t kPage = Halvik::kMsgFindFacePage;
constexpr uint32_t kOperated = Halvik::kMsgPersonOperated;
constexpr uint32_t kDownloaded = Halvik::kMsgDownloadPicture;

// Tags of this object's page requests; the single-library dialog uses 0 and 1, the capture
// search 1 and 0.
constexpr int kTag1 = 0;
constexpr int kTag2 = 0;

void registerTypes()
{
    RegisterPersonMetaTypes();
    qRegisterMetaType<FindPageResult>("FindPageResult");
    qRegisterMetaType<SearchPerson::PagePtr>("Orlenta::SearchPerson::PagePtr");
    qRegisterMetaType<Halvik::OperateFacerecognitionDB_t>("Halvik::OperateFacerecognitionDB_t");
}

} // namespace

SearchPerson::SearchPerson(ResourceManagerList* list, QObject* parent)
    : CPersonManager(parent), m_resources(list)
{
    m_pIntelligent = list ? GetHalvikIntelligent(list) : nullptr;
    init();
}

SearchPerson::SearchPerson(Halvik::IHalvikIntelligent* intelligent, QObject* parent)
    : CPersonManager(parent), m_pIntelligent(intelligent)
{
    init();
}

void SearchPerson::init()
{
    registerTypes();
    m_photoFolder =
        CSystemCfgManager::Instance()->GetCachePath() + QStringLiteral("/FaceDetect/CaptureDetail");
    connect(this, &SearchPerson::SignalFindStarted, this, &SearchPerson::OnFindStarted,
            Qt::QueuedConnection);
    connect(this, &SearchPerson::SignalDoSearchFaceInfo, this, &SearchPerson::OnDoSearchFaceInfo,
            Qt::QueuedConnection);
    connect(this, &SearchPerson::SignalOperateDBNotify, this, &SearchPerson::OnOperateDBNotify,
            Qt::QueuedConnection);
    connect(this, &SearchPerson::SignalPhotoDownloaded, this, &SearchPerson::OnPhotoDownloaded,
            Qt::QueuedConnection);
    if (m_pIntelligent)
        m_pIntelligent->RegisterCallback(&SearchPerson::SearchEventCallback, this);
}

SearchPerson::~SearchPerson()
{
    if (m_pIntelligent)
        m_pIntelligent->UnregisterCallback(&SearchPerson::SearchEventCallback, this);
}

void SearchPerson::notify(const QString& text)
{
    if (m_notify)
        m_notify(text);
}

int SearchPerson::StartGroupFind(int index)
{
    if (!m_pIntelligent)
        return -1;
    const std::vector<QString> libraries = GetGroupList();
    ++m_iFindIndex;
    PersonPageMapping::LibraryEntry library;
    if (index < 0 || size_t(index) >= libraries.size() ||
        !PersonPageMapping::ParseLibraryEntry(libraries[size_t(index)], &library)) {
        libraryAnswered(CPersonFindRecords::FindRecordText(0, 0, 0));
        return 0;
    }
    CPersonFindRecords::Filter filter;
    filter.libraryId = library.libraryId;
    filter.name = m_strPersonName;
    filter.certificateNo = m_strCardID;
    filter.gender = m_iGender;
    filter.certificateType = m_iCardType;
    // The platform may read the condition and its buffer after the call returns; the last one
    // stays alive until the next find starts.
    m_condition = std::make_unique<CPersonFindRecords::Condition>();
    CPersonFindRecords::Fill(m_condition.get(), filter);

    m_ledger.Remove(m_findToken);
    m_findToken = m_ledger.Add(library.device, kFindStarted);
    if (m_pIntelligent->StartFindGroupPerson(library.device, m_condition->Get()) != 0) {
        m_ledger.Remove(m_findToken);
        const CRequestLedger::Token refused = m_findToken;
        OnFindStarted(refused, -1, 0, 0, library.device);
    }
    return 0;
}

void SearchPerson::OnFindStarted(quint64 token, int result, qint64 handle, int total, qint64 device)
{
    if (token == 0 || token != m_findToken)
        return;
    m_findToken = 0;
    if (result != 0 || handle < 1) {
        const std::vector<QString> libraries = GetGroupList();
        const int index = m_iFindIndex - 1;
        PersonPageMapping::LibraryEntry library;
        if (index >= 0 && size_t(index) < libraries.size() &&
            PersonPageMapping::ParseLibraryEntry(libraries[size_t(index)], &library))
            m_failedLibraries << library.libraryId;
        ZTL_LOG(ztl::DLogWarning, "person find of a library on device %lld failed (%d)",
                static_cast<long long>(device), result);
        handle = 0;
        total = 0;
    }
    libraryAnswered(CPersonFindRecords::FindRecordText(handle, total, device));
}

void SearchPerson::libraryAnswered(const QString& record)
{
    m_vecFindResults.push_back(record);
    const size_t libraries = GetGroupList().size();
    if (size_t(m_iFindIndex) < libraries) {
        StartGroupFind(m_iFindIndex);
        return;
    }
    if (m_vecFindResults.size() < libraries)
        return;
    if (!m_failedLibraries.isEmpty()) {
        notify(tr("Failed to search face library: %1").arg(m_failedLibraries.join(", ")));
        m_failedLibraries.clear();
    }
    SetFindCondition(m_vecFindResults);
}

void SearchPerson::ChangePage(int page, int perPage)
{
    m_vecPersons.clear();
    m_iCurrentPage = page;
    m_iPerPage = perPage > 0 ? perPage : 20;
    // While the chain still runs the page is mapped when its last library has answered.
    if (!m_vecFindResults.empty() && m_vecFindResults.size() >= GetGroupList().size())
        SetFindCondition(m_vecFindResults);
    if (m_iTotalCount >= 1)
        StartWait();
}

void SearchPerson::StartWait()
{
    if (m_bWaitStarted)
        return;
    m_bWaitStarted = true;
    emit SignalStartWait();
}

void SearchPerson::endPage()
{
    emit signalUpdatePersonInfo(m_vecPersons);
    // Each stop pairs with one announced start, so a late start is never left waiting.
    if (m_bWaitStarted) {
        m_bWaitStarted = false;
        emit SignalStopWait();
    }
}

void SearchPerson::SetFindCondition(const std::vector<QString>& records)
{
    ZTL_LOG(ztl::DLogInfo, "In");
    if (records.empty())
        return;
    std::vector<PersonPageMapping::FindRecord> finds;
    for (const QString& text : records) {
        ZTL_LOG(ztl::DLogInfo, "%s", text.toUtf8().constData());
        PersonPageMapping::FindRecord find;
        if (PersonPageMapping::ParseFindRecord(text, &find))
            finds.push_back(find);
    }
    for (CRequestLedger::Token token : m_pageTokens)
        m_ledger.Remove(token);
    m_pageTokens.clear();
    m_vecPersons.clear();

    const PersonPageMapping::PagePlan plan =
        PersonPageMapping::MapPage(finds, m_iCurrentPage, m_iPerPage);
    m_iTotalCount = plan.total;
    emit SignalUpdatePersonTotalNumber(m_iTotalCount);
    m_iCurrentPage = plan.page;
    m_iRealSearchNum = plan.expected;
    ZTL_LOG(ztl::DLogInfo, "Out [%d]", m_iRealSearchNum);
    if (plan.requests.empty() || !m_pIntelligent) {
        endPage();
        return;
    }
    for (const PersonPageMapping::PageRequest& r : plan.requests) {
        FindPageRequest request;
        if (!CPersonFindRecords::MakePageRequest(r.handle, r.first, r.count, &request))
            continue;
        const CRequestLedger::Token token = m_ledger.Add(r.device, kPage, r.handle);
        m_pageTokens << token;
        if (m_pIntelligent->DoFindFaceRecognition(r.device, 0, &request, kTag1, kTag2) != 0) {
            m_ledger.Remove(token);
            m_pageTokens.removeOne(token);
        }
    }
    if (m_pageTokens.isEmpty())
        endPage();
}

void SearchPerson::OnDoSearchFaceInfo(qint64 device, quint64 token, int result, PagePtr page)
{
    if (!m_pageTokens.removeOne(token))
        return;
    if (!m_bSearchActive) {
        m_bSearchActive = true;
    } else if (result == 0 && page) {
        ZTL_LOG(ztl::DLogInfo, "In [%d]", page->page.count);
        const bool folder = QDir().mkpath(m_photoFolder);
        const QString deviceName =
            m_resources
                ? QString::fromStdString(CFaceDetectCommon(m_resources).GetDeviceString(device))
                : QString();
        for (int i = 0; i < page->page.count; ++i) {
            const FindPagePersonRecord& record = page->page.persons[i];
            Person_info person =
                PersonRecordParser::ReadPerson(record, device, deviceName, ++m_localId);
            bool known = false;
            for (const Person_info& shown : m_vecPersons)
                known =
                    known || (shown.deviceHandle == person.deviceHandle && shown.uid == person.uid);
            if (known)
                continue;
            if (folder) {
                person.photoPath = PersonRecordParser::PhotoPath(m_photoFolder, device,
                                                                 person.groupId, person.uid);
                downloadPhoto(device, record.photoPath, person.photoPath);
            }
            m_vecPersons.push_back(person);
        }
    }
    ZTL_LOG(ztl::DLogInfo, "vecSize[%d] m_iRealSearchNum[%d]", int(m_vecPersons.size()),
            m_iRealSearchNum);
    if (m_pageTokens.isEmpty()) {
        endPage();
        ZTL_LOG(ztl::DLogInfo, "SignalStopWait");
    }
}

void SearchPerson::downloadPhoto(int64_t device, const char* devicePath, const QString& localPath)
{
    if (!m_pIntelligent || !devicePath || !*devicePath || localPath.isEmpty())
        return;
    PictureDownloadRequest request;
    request.devicePath = devicePath;
    request.localPath = StoredPath(localPath);
    const CRequestLedger::Token token = m_ledger.Add(device, kDownloaded);
    if (m_photos.contains(localPath))
        m_ledger.Remove(m_photos.value(localPath));
    m_photos.insert(localPath, token);
    if (m_pIntelligent->DownloadPicture(device, &request) != 0) {
        m_ledger.Remove(token);
        m_photos.remove(localPath);
    }
}

void SearchPerson::OnPhotoDownloaded(qint64, int result, QString path)
{
    const auto it = m_photos.find(path);
    if (it == m_photos.end())
        return;
    m_ledger.Remove(it.value());
    m_photos.erase(it);
    if (result == 0)
        emit SignalPhotoArrived(path);
}

void SearchPerson::OnClearPersonInfo()
{
    m_vecFindResults.clear();
    emit signalUpdatePersonInfo(QVector<Person_info>());
}

void SearchPerson::beginOperation()
{
    for (auto it = m_operation.cbegin(); it != m_operation.cend(); ++it)
        m_ledger.Remove(it.key());
    m_operation.clear();
    m_iAnswerCount = 0;
    m_iSuccessCount = 0;
    m_iFailedCount = 0;
    m_iExpectedAnswers = 0;
    m_operationDone = false;
}

bool SearchPerson::sendOperation(int64_t device, Halvik::OperateFacerecognitionDB_t* record)
{
    const CRequestLedger::Token token = m_ledger.Add(device, kOperated);
    m_operation.insert(token, Operation{record->operation});
    if (m_pIntelligent->OperateFaceDBPerson(device, record, CRequestLedger::ToUser(token)) == 0)
        return true;
    m_ledger.Remove(token);
    m_operation.remove(token);
    return false;
}

void SearchPerson::DeleteFaceDBPersons(const QVector<Person_info>& persons)
{
    m_vecPersons.clear();
    beginOperation();
    if (!m_pIntelligent)
        return;
    int refused = 0;
    for (const Person_info& person : persons) {
        m_stuCurPerson = person;
        Halvik::OperateFacerecognitionDB_t record =
            PersonOperationBuilder::MakeDeleteOperation(person);
        if (!sendOperation(person.deviceHandle, &record))
            ++refused;
    }
    m_iExpectedAnswers = persons.size();
    for (int i = 0; i < refused; ++i)
        countAnswer(Halvik::PersonOperateDelete, false);
}

void SearchPerson::ModifyPerson(CPersonBase* person)
{
    auto* modify = qobject_cast<CModifyPerson*>(person);
    if (!m_pIntelligent || !modify)
        return;
    beginOperation();
    Halvik::OperateFacerecognitionDB_t record =
        PersonOperationBuilder::MakeModifyOperation(*modify);
    m_iExpectedAnswers = 1;
    if (!sendOperation(modify->m_lDeviceHandle, &record))
        countAnswer(Halvik::PersonOperateModify, false);
}

void SearchPerson::RegisterToGroups(CPersonBase* person)
{
    if (!m_pIntelligent || !person)
        return;
    std::unique_ptr<CPersonBase> owned(person);
    beginOperation();
    const std::vector<QString> libraries = GetGroupList();
    int refused = 0;
    for (const QString& text : libraries) {
        PersonPageMapping::LibraryEntry library;
        if (!PersonPageMapping::ParseLibraryEntry(text, &library)) {
            ++refused;
            continue;
        }
        Halvik::OperateFacerecognitionDB_t record =
            PersonOperationBuilder::MakeAddOperation(*owned, library.libraryId.toStdString());
        if (!sendOperation(library.device, &record))
            ++refused;
    }
    m_iExpectedAnswers = int(libraries.size());
    for (int i = 0; i < refused; ++i)
        countAnswer(Halvik::PersonOperateAdd, false);
}

void SearchPerson::OnOperateDBNotify(int iResult, Halvik::OperateFacerecognitionDB_t, quint64 token)
{
    const auto it = m_operation.find(token);
    if (it == m_operation.end())
        return;
    const int code = it->code;
    m_operation.erase(it);
    if (m_iOperateObject == 0)
        return;
    countAnswer(code, iResult == 0);
}

void SearchPerson::countAnswer(int code, bool success)
{
    if (m_operationDone)
        return;
    QString text;
    switch (code) {
    case Halvik::PersonOperateAdd:
        text = success ? tr("success to add person info") : tr("failed to add person info");
        break;
    case Halvik::PersonOperateDelete:
        if (success) {
            ++m_iSuccessCount;
            if (m_iExpectedAnswers == 1)
                text = tr("success to delete person info");
            else if (m_iSuccessCount + m_iFailedCount == m_iExpectedAnswers)
                text = tr("Batch delete finished:%1").arg(m_iSuccessCount);
        } else {
            ++m_iFailedCount;
            text = tr("failed to delete person info");
        }
        break;
    case Halvik::PersonOperateModify:
        text = success ? tr("success to modify person info") : tr("failed to modify person info");
        break;
    default:
        return;
    }
    if (!text.isEmpty())
        notify(text);
    ++m_iAnswerCount;
    if (m_iAnswerCount < m_iExpectedAnswers)
        return;
    m_operationDone = true;
    m_vecPersons.clear();
    m_iAnswerCount = 0;
    emit SignalUpdatePersonTotalNumber();
}

int SearchPerson::SearchEventCallback(int, const Halvik::HalvikCBMessage* message, void* user)
{
    auto* self = static_cast<SearchPerson*>(user);
    if (!message || !self)
        return -1;
    CRequestLedger& ledger = self->m_ledger;
    const int64_t device = message->deviceId;
    switch (message->messageType) {
    case kOperated: {
        const auto* m = reinterpret_cast<const Halvik::PersonOperateMsg*>(message);
        if (const CRequestLedger::Token token = ledger.KeepOrDrop(
                ledger.TakeToken(CRequestLedger::FromUser(m->user), device, kOperated)))
            emit self->SignalOperateDBNotify(message->result, m->operation, token);
        break;
    }
    case kFindStarted: {
        const auto* m = reinterpret_cast<const Halvik::PersonFindStartMsg*>(message);
        if (const CRequestLedger::Token token =
                ledger.KeepOrDrop(ledger.TakeOldest(device, kFindStarted)))
            emit self->SignalFindStarted(token, message->result, m->handle, m->total, device);
        break;
    }
    case kPage: {
        const auto* m = reinterpret_cast<const Halvik::FindFacePageMsg*>(message);
        if (m->tag1 != kTag1 || m->tag2 != kTag2)
            break;
        if (const CRequestLedger::Token token =
                ledger.KeepOrDrop(ledger.TakeOldest(m->deviceId, kPage)))
            emit self->SignalDoSearchFaceInfo(
                m->deviceId, token, m->result,
                PagePtr(CPersonFindRecords::CopyAnswerPage(m->result, m->page)));
        break;
    }
    case kDownloaded: {
        const auto* m = reinterpret_cast<const Halvik::DownloadPictureMsg*>(message);
        if (ledger.KeepOrDrop(ledger.MatchOldest(device, kDownloaded)))
            emit self->SignalPhotoDownloaded(device, message->result,
                                             PathFromStored(m->request.localPath));
        break;
    }
    default:
        break;
    }
    return 0;
}

} // namespace Orlenta
