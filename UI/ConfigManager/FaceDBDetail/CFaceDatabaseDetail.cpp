#include "ConfigManager/FaceDBDetail/CFaceDatabaseDetail.h"
#include "ui_CFaceDatabaseDetail.h"

#include "Common/CSystemCfgManager.h"
#include "Common/DeviceKinds.h"
#include "Common/SafePath.h"
#include "Common/SkinPicture.h"
#include "Common/XmlProvinceData.h"
#include "ConfigManager/FaceDBDetail/DetailPageRules.h"
#include "ConfigManager/FaceDBParts/CReAbstractFeatureProgressMgr.h"
#include "ConfigManager/PersonInfoManager/CBatchRegisterProgress.h"
#include "ConfigManager/PersonInfoManager/CPersonTableView.h"
#include "ConfigManager/PersonInfoManager/PersonListsView.h"
#include "ConfigManager/PersonInfoManager/PersonMetaTypes.h"
#include "ConfigManager/PersonInfoManager/PersonRecordParser.h"
#include "ConfigManager/PersonInfoManager/PersonViewIcons.h"
#include "ConfigManager/PersonInfoManager/QRegisterAllThread.h"

#include <Halvik/FaceFindMessages.h>
#include <Halvik/FaceLibraryMessages.h>
#include <Halvik/IHalvikIntelligent.h>
#include <Halvik/PersonFindMessages.h>
#include <Halvik/PictureDownloadRequest.h>
#include <QuarnLogic/IDeviceManager.h>
#include <UICommonMdl/CommonFun.h>
#include <ztl/DPrintLog.h>

#include <QDir>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace Orlenta {
namespace {

constexpr uint32_t kOperated = Halvik::kMsgPersonOperated;
constexpr uint32_t kFindStarted = Halvik::kMsgStartFindGroupPerson;
constexpr uint32_t kPage = Halvik::kMsgFindFacePage;
constexpr uint32_t kDownloaded = Halvik::kMsgDownloadPicture;
constexpr uint32_t kReAbstracted = Halvik::kMsgReAbstractPerson;
constexpr uint32_t kReAbstractProgress = Halvik::kMsgReAbstractProgress;

// The tags of this dialog's page requests, echoed by their pages (the capture search uses 1 and
// 0, the person search across libraries 0 and 0).
constexpr int kPageTag1 = 0;
constexpr int kPageTag2 = 1;
// Re-extractions of persons report their progress without a library token.
constexpr int32_t kPersonsProgress = 0;
constexpr int kDialogWidth = 1100;
constexpr int kDialogHeight = 660;

QIcon squareIcon(const QString& path, int side)
{
    return QIcon(QPixmap(path).copy(0, 0, side, side));
}

} // namespace

CFaceDatabaseDetail::CFaceDatabaseDetail(int64_t deviceId, const FaceGroupInfo& group,
                                         QWidget* parent)
    : ZtGUI::ZtCustomDialog(NoButton, parent), m_ui(std::make_unique<Ui::CFaceDatabaseDetail>()),
      m_lDeviceId(deviceId), m_stuGroupInfo(group),
      m_strSkin(UICommonMdl::CommonFun::GetCurrnetSkin())
{
    RegisterPersonMetaTypes();
    qRegisterMetaType<PagePtr>("Orlenta::CFaceDatabaseDetail::PagePtr");
    qRegisterMetaType<FindPageResult>("FindPageResult");
    qRegisterMetaType<qlonglong>("LongHandle");
    m_photoFolder =
        CSystemCfgManager::Instance()->GetCachePath() + QStringLiteral("/FaceDetect/CaptureDetail");
    initForm();
    initConnections();
}

CFaceDatabaseDetail::~CFaceDatabaseDetail()
{
    if (m_bCallbackRegistered)
        m_pIntelligent->UnregisterCallback(&CFaceDatabaseDetail::FaceDbEventCallback, this);
    if (m_pRegisterThread) {
        m_pRegisterThread->wait();
        delete m_pRegisterThread;
    }
    m_ledger.Clear();
}

void CFaceDatabaseDetail::initForm()
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("Face database Detail"));
    // Wide enough for the filter bar's labels in full; three cards a row as before.
    setFixedSize(kDialogWidth, kDialogHeight);
    SetCloseAnimaEnable(false);

    const QList<QPair<QString, int>> genders = {
        {tr("All"), -1}, {tr("male"), 1}, {tr("Female"), 2}};
    for (const auto& g : genders)
        m_ui->cmbGender->addItem(g.first, g.second);
    const QList<QPair<QString, int>> cards = {
        {tr("All"), -1}, {tr("Identity Card"), 1}, {tr("Passport"), 2}};
    for (const auto& c : cards)
        m_ui->cmbCardType->addItem(c.first, c.second);
    const QList<QPair<QString, int>> states = {
        {tr("All"), 0}, {tr("Valid"), 2}, {tr("Invalid"), 1}};
    for (const auto& s : states)
        m_ui->cmbFeatureState->addItem(s.first, s.second);

    const auto icon = [this](const char* file, int side) {
        return squareIcon(SkinPicture::OfSkin(m_strSkin, QLatin1String(file)), side);
    };
    m_ui->pBtnAdd->setIcon(icon("add.png", 18));
    m_ui->btnDel->setIcon(icon("ListDelete.png", 18));
    m_ui->btnBatchAdd->setIcon(icon("batch-d.png", 20));
    m_ui->btnBatchRegister->setIcon(icon("register-d.png", 20));
    m_ui->btnRegisterAll->setIcon(icon("register-d.png", 20));
    m_ui->btnModel->setIcon(icon("Edit.png", 18));
    m_ui->btnModelAll->setIcon(icon("Edit.png", 18));
    m_ui->btnView->setIcon(PersonViewIcon(true));
    m_ui->btnList->setIcon(PersonViewIcon(false));
    m_ui->btnView->setToolTip(tr("Card"));
    m_ui->btnList->setToolTip(tr("List"));

    m_pPersonListView = new PersonListsView(m_ui->stackedWidget);
    m_pPersonListView->setFrameShape(QFrame::NoFrame);
    XmlProvinceData places;
    places.LoadNationXml();
    m_pPersonListView->SetNationList(places.GetNationList());
    m_pPersonTableView = new CPersonTableView(m_lDeviceId, m_ui->stackedWidget);
    m_ui->stackedWidget->addWidget(m_pPersonListView);
    m_ui->stackedWidget->addWidget(m_pPersonTableView);
    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->btnView->setChecked(true);
    m_ui->btnList->setChecked(false);
    m_ui->wgtPageCom->ShowPerPage(false);
    m_ui->wgtPageCom->SetPerPage(GetPageSize());

    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    m_pBatchRegisterProgress = new CBatchRegisterProgress(this);
    m_pReAbstractProgress = new CReAbstractFeatureProgressMgr(this);
    if (QPushButton* button = m_pReAbstractProgress->GetButton(Ok))
        button->hide();
    m_registerTimer.setSingleShot(true);
    m_registerTimer.setInterval(kRegisterAnswerTimeoutMs);
}

void CFaceDatabaseDetail::initConnections()
{
    connect(this, &CFaceDatabaseDetail::SignalOperateDBNotify, this,
            &CFaceDatabaseDetail::onOperateAnswer, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseDetail::SignalStartSearchFaceInfo, this,
            &CFaceDatabaseDetail::OnStartSearchFaceInfo, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseDetail::SignalDoSearchFaceInfo, this,
            &CFaceDatabaseDetail::OnDoSearchFaceInfo, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseDetail::SignalPhotoDownloaded, this,
            &CFaceDatabaseDetail::onPhotoDownloaded, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseDetail::SignalStartThread, this,
            &CFaceDatabaseDetail::OnStartThread, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseDetail::SignalManageRegisterAll, this,
            &CFaceDatabaseDetail::OnManageRegisterAll);
    connect(this, &CFaceDatabaseDetail::SignalReAbstractPersonInfo, this,
            &CFaceDatabaseDetail::OnReAbstractPersonInfo, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseDetail::SignalReAbstractProgress, this,
            &CFaceDatabaseDetail::OnReAbstractProgress, Qt::QueuedConnection);

    connect(m_ui->pBtnSearch, &QPushButton::clicked, this, &CFaceDatabaseDetail::OnBntSearch);
    connect(m_ui->btnReset, &QPushButton::clicked, this, &CFaceDatabaseDetail::OnRestore);
    connect(m_ui->pBtnAdd, &QPushButton::clicked, this, &CFaceDatabaseDetail::OnBntAdd);
    connect(m_ui->btnDel, &QPushButton::clicked, this, &CFaceDatabaseDetail::OnBtnDelete);
    connect(m_ui->btnBatchAdd, &QPushButton::clicked, this, &CFaceDatabaseDetail::OnBtnBatchAdd);
    connect(m_ui->btnBatchRegister, &QPushButton::clicked, this,
            &CFaceDatabaseDetail::OnBtnBatchRegister);
    connect(m_ui->btnRegisterAll, &QPushButton::clicked, this, &CFaceDatabaseDetail::OnRegisterAll);
    connect(m_ui->btnModel, &QPushButton::clicked, this,
            &CFaceDatabaseDetail::OnModelPersonFeature);
    connect(m_ui->btnModelAll, &QPushButton::clicked, this,
            &CFaceDatabaseDetail::OnModelAllPersonFeature);
    connect(m_ui->checkBox, &QCheckBox::stateChanged, this,
            &CFaceDatabaseDetail::OnCheckStateChanged);
    connect(m_ui->checkBox, &QCheckBox::pressed, this, &CFaceDatabaseDetail::OnCheckStateclicked);
    connect(m_ui->ledtName, &QLineEdit::textChanged, this, &CFaceDatabaseDetail::OnTextChanged);
    connect(m_ui->edtCardID, &QLineEdit::textChanged, this, &CFaceDatabaseDetail::OnTextChanged);
    connect(m_ui->wgtPageCom, &CPageComponent::SignalOnPage, this,
            &CFaceDatabaseDetail::OnChangePage);
    connect(m_ui->btnList, &QToolButton::clicked, this, &CFaceDatabaseDetail::OnBtnListClicked);
    connect(m_ui->btnView, &QToolButton::clicked, this, &CFaceDatabaseDetail::OnBtnViewClicked);

    connect(m_pPersonTableView, &CPersonTableView::signalDelPerson, this,
            &CFaceDatabaseDetail::OnDeleteItem);
    connect(m_pPersonTableView, &CPersonTableView::signalModifyPerson, this,
            &CFaceDatabaseDetail::OnModifyItem);
    connect(m_pPersonListView, &PersonListsView::SgnDeleteItem, this,
            &CFaceDatabaseDetail::OnDeleteItem);
    connect(m_pPersonListView, &PersonListsView::SgnModifyItem, this,
            &CFaceDatabaseDetail::OnModifyItem);
    connect(m_pPersonListView, &PersonListsView::SgnCheckItemsSelected, this,
            &CFaceDatabaseDetail::OnCheckItemSelected, Qt::QueuedConnection);
    connect(m_pBatchRegisterProgress, &CBatchRegisterProgress::SignalCheckDetail, this,
            &CFaceDatabaseDetail::OnCheckDetail);
    connect(m_pReAbstractProgress, &CProgressDlg::signalFinishOper, this,
            &CFaceDatabaseDetail::OnBtnFinish);
    connect(&m_registerTimer, &QTimer::timeout, this, &CFaceDatabaseDetail::OnRegisterTimeout);
}

void CFaceDatabaseDetail::SetSdkInterface(Halvik::IHalvikIntelligent* intelligent,
                                          QuarnLogic::IDeviceManager* deviceManager)
{
    if (intelligent && !m_pIntelligent) {
        m_pIntelligent = intelligent;
        m_bCallbackRegistered =
            m_pIntelligent->RegisterCallback(&CFaceDatabaseDetail::FaceDbEventCallback, this) == 0;
        m_pPersonListView->SetSdkInterface(intelligent);
    }
    if (deviceManager)
        m_pDeviceManager = deviceManager;
}

void CFaceDatabaseDetail::UpdateModelControls(int64_t deviceId)
{
    const bool models = m_pDeviceManager && DeviceKinds::ModelsPersonFeatures(
                                                m_pDeviceManager->GetDeviceType(deviceId));
    m_ui->btnModel->setVisible(models);
    m_ui->btnModelAll->setVisible(models);
    m_ui->labelModel->setVisible(models);
    m_ui->cmbFeatureState->setVisible(models);
}

int CFaceDatabaseDetail::GetPageSize() const
{
    return DetailPageRules::PageSize(m_iViewMode);
}

void CFaceDatabaseDetail::resizeEvent(QResizeEvent* event)
{
    m_pPersonListView->setGeometry(QRect(QPoint(0, 0), m_ui->stackedWidget->size()));
    ZtGUI::ZtCustomDialog::resizeEvent(event);
}

int CFaceDatabaseDetail::FaceDbEventCallback(int, const Halvik::HalvikCBMessage* message,
                                             void* user)
{
    auto* self = static_cast<CFaceDatabaseDetail*>(user);
    if (!message || !self)
        return 0;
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
            emit self->SignalStartSearchFaceInfo(message->result == 0 ? m->handle : 0,
                                                 message->result == 0 ? m->total : 0, device,
                                                 token);
        break;
    }
    case kPage: {
        const auto* m = reinterpret_cast<const Halvik::FindFacePageMsg*>(message);
        if (m->tag1 != kPageTag1 || m->tag2 != kPageTag2)
            break;
        if (const CRequestLedger::Token token =
                ledger.KeepOrDrop(ledger.TakeOldest(m->deviceId, kPage)))
            emit self->SignalDoSearchFaceInfo(
                token, PagePtr(CPersonFindRecords::CopyAnswerPage(m->result, m->page)));
        break;
    }
    case kDownloaded:
        if (const CRequestLedger::Token token =
                ledger.KeepOrDrop(ledger.TakeOldest(device, kDownloaded)))
            emit self->SignalPhotoDownloaded(token, message->result);
        break;
    case kReAbstracted: {
        const auto* m = reinterpret_cast<const Halvik::PersonReAbstractMsg*>(message);
        if (ledger.KeepOrDrop(m->requester == 0 ? ledger.TakeOldest(device, kReAbstracted) : 0))
            emit self->SignalReAbstractPersonInfo(message->result);
        break;
    }
    case kReAbstractProgress: {
        const auto* m = reinterpret_cast<const Halvik::ReAbstractProgressMsg*>(message);
        if (ledger.KeepOrDrop(
                m->token == kPersonsProgress ? ledger.MatchOldest(device, kReAbstractProgress) : 0))
            emit self->SignalReAbstractProgress(m->percent);
        break;
    }
    default:
        break;
    }
    return 0;
}

void CFaceDatabaseDetail::StartPersonSearch()
{
    m_vecPagePersons.clear();
    if (!m_pIntelligent)
        return;
    CPersonFindRecords::Filter filter;
    filter.libraryId = m_stuGroupInfo.groupId;
    filter.libraryName = m_stuGroupInfo.groupName;
    filter.gender = m_ui->cmbGender->currentData().toInt();
    filter.certificateType = m_ui->cmbCardType->currentData().toInt();
    filter.modelStatus = DetailPageRules::ModelStatusFilter(m_ui->cmbFeatureState->currentIndex());
    filter.name = m_ui->ledtName->text();
    filter.certificateNo = m_ui->edtCardID->text();
    m_condition = std::make_unique<CPersonFindRecords::Condition>();
    CPersonFindRecords::Fill(m_condition.get(), filter);

    m_ledger.Remove(m_findToken);
    m_findToken = m_ledger.Add(m_lDeviceId, kFindStarted);
    if (m_pIntelligent->StartFindGroupPerson(m_lDeviceId, m_condition->Get()) != 0) {
        m_ledger.Remove(m_findToken);
        m_findToken = 0;
        ZTL_LOG(ztl::DLogWarning, "person find on device %lld refused",
                static_cast<long long>(m_lDeviceId));
    }
}

void CFaceDatabaseDetail::OnStartSearchFaceInfo(qint64 handle, int total, qint64, quint64 token)
{
    if (token == 0 || token != m_findToken)
        return;
    m_findToken = 0;
    if (total < 0)
        total = 0;
    ZTL_LOG(ztl::DLogInfo, "In TotalCount[%d] m_iDataBaseOperType[%d]", total, m_iDataBaseOperType);
    m_iTotalCount = total;
    const int pageSize = GetPageSize();
    int page = DetailPageRules::FirstPageOfFind(m_iDataBaseOperType, total, pageSize,
                                                m_ui->wgtPageCom->GetCurrentPage());
    if (m_iDataBaseOperType != DetailPageRules::OperSearch)
        clearViews();
    m_lFindHandle = handle;
    if (handle != 0 && page > 0)
        RequestSearchPage(handle, (page - 1) * pageSize, pageSize);
    if (page < 1)
        page = 1;
    // The bar only shows the find; a page it would announce while it changes is none we asked.
    const QSignalBlocker quiet(m_ui->wgtPageCom);
    m_ui->wgtPageCom->SetPerPage(pageSize);
    m_ui->wgtPageCom->SetTotalCount(total);
    m_ui->wgtPageCom->SetCurrentPage(page);
    if (total < pageSize)
        m_ui->wgtPageCom->SetPageRecords(total);
    ZTL_LOG(ztl::DLogInfo, "Out");
}

void CFaceDatabaseDetail::RequestSearchPage(int64_t handle, int first, int count)
{
    FindPageRequest request;
    if (!m_pIntelligent || !CPersonFindRecords::MakePageRequest(handle, first, count, &request))
        return;
    const CRequestLedger::Token token = m_ledger.Add(m_lDeviceId, kPage, handle);
    if (m_pIntelligent->DoFindFaceRecognition(m_lDeviceId, 0, &request, kPageTag1, kPageTag2) !=
        0) {
        m_ledger.Remove(token);
        return;
    }
    if (m_bModelAll) {
        m_modelAllPages << token;
        return;
    }
    // Only the page asked last is shown; an earlier one still on its way is dropped.
    m_ledger.Remove(m_pageToken);
    m_pageToken = token;
}

void CFaceDatabaseDetail::OnDoSearchFaceInfo(quint64 token, PagePtr page)
{
    const bool modelAll = m_modelAllPages.removeOne(token);
    if (!modelAll && (token == 0 || token != m_pageToken))
        return;
    if (!modelAll)
        m_pageToken = 0;
    m_vecPagePersons.clear();
    const bool folder = QDir().mkpath(m_photoFolder);
    if (page && folder) {
        for (int i = 0; i < page->page.count; ++i) {
            const FindPagePersonRecord& record = page->page.persons[i];
            Person_info person = PersonRecordParser::ReadPerson(
                record, m_lDeviceId, m_stuGroupInfo.deviceName, ++m_lLocalId);
            person.photoPath = PersonRecordParser::PhotoPath(m_photoFolder, m_lDeviceId,
                                                             person.groupId, person.uid);
            if (m_pIntelligent && record.photoPath && *record.photoPath) {
                PictureDownloadRequest request;
                request.devicePath = record.photoPath;
                request.localPath = StoredPath(person.photoPath);
                const CRequestLedger::Token download = m_ledger.Add(m_lDeviceId, kDownloaded);
                if (m_pIntelligent->DownloadPicture(m_lDeviceId, &request) == 0)
                    m_photos.insert(download, person.photoPath);
                else
                    m_ledger.Remove(download);
            }
            m_vecPagePersons << person;
            if (modelAll)
                m_vecModelAllPersons << person;
        }
    }
    if (modelAll) {
        // Every page is in: the re-extraction goes out once, and paging shows pages again.
        if (m_modelAllPages.isEmpty() && m_bModelAll) {
            m_bModelAll = false;
            reAbstract(m_vecModelAllPersons);
        }
        return;
    }
    m_wait.Finish();
    ZTL_LOG(ztl::DLogInfo, "Search Success Finish");
    showPersons(m_vecPagePersons);
    m_ui->wgtPageCom->SetPageRecords(m_vecPagePersons.size());
}

void CFaceDatabaseDetail::onPhotoDownloaded(quint64 token, int result)
{
    const QString path = m_photos.take(token);
    if (result == 0 && !path.isEmpty())
        m_pPersonListView->OnPhotoArrived(path);
}

void CFaceDatabaseDetail::showPersons(const QVector<Person_info>& persons)
{
    if (m_iViewMode == 1)
        m_pPersonTableView->SetPersons(persons);
    else
        m_pPersonListView->SetPersons(persons);
}

void CFaceDatabaseDetail::clearViews()
{
    m_pPersonListView->SetPersons({});
    m_pPersonTableView->SetPersons({});
    m_vecPagePersons.clear();
}

void CFaceDatabaseDetail::OnChangePage(int iPage, int)
{
    m_iCurrentPage = iPage;
    setCheckState(Qt::Unchecked);
    if (m_iListMode == 1) {
        ShowLocalPage(iPage);
        return;
    }
    m_vecPagePersons.clear();
    RequestSearchPage(m_lFindHandle, (iPage - 1) * GetPageSize(), GetPageSize());
}

void CFaceDatabaseDetail::ShowLocalPage(int page)
{
    // Persons taken off the list may leave the page empty: the last page stands in for it.
    page = std::min(page, DetailPageRules::LastPage(m_vecLocalPersons.size(), GetPageSize()));
    m_iCurrentPage = page;
    const DetailPageRules::Slice slice =
        DetailPageRules::LocalPage(page, GetPageSize(), m_vecLocalPersons.size());
    showPersons(m_vecLocalPersons.mid(slice.first, slice.end - slice.first));
    const QSignalBlocker quiet(m_ui->wgtPageCom);
    m_ui->wgtPageCom->SetTotalCount(m_vecLocalPersons.size());
    m_ui->wgtPageCom->SetCurrentPage(page);
}

void CFaceDatabaseDetail::OnLoadLocalPersonInfo(QVector<Person_info> persons)
{
    m_iSuccessCount = 0;
    m_iFailedCount = 0;
    m_vecLocalPersons = persons;
    m_iCurrentPage = 1;
    m_pPersonListView->SetPersons({});
    m_iListMode = 1;
    ShowLocalPage(1);
    const QSignalBlocker quiet(m_ui->wgtPageCom);
    m_ui->wgtPageCom->SetPerPage(GetPageSize());
    m_ui->wgtPageCom->SetTotalCount(m_vecLocalPersons.size());
    m_ui->wgtPageCom->SetCurrentPage(1);
    m_ui->wgtPageCom->SetPageRecords(std::min(GetPageSize(), int(m_vecLocalPersons.size())));
}

void CFaceDatabaseDetail::OnBtnListClicked()
{
    m_ui->btnList->setChecked(true);
    m_ui->btnView->setChecked(false);
    setCheckState(Qt::Unchecked);
    m_ui->checkBox->hide();
    m_vecPagePersons.clear();
    m_iViewMode = 1;
    m_ui->stackedWidget->setCurrentIndex(1);
    OnStackedChanged(m_iViewMode);
}

void CFaceDatabaseDetail::OnBtnViewClicked()
{
    m_ui->btnView->setChecked(true);
    m_ui->btnList->setChecked(false);
    m_ui->checkBox->show();
    setCheckState(Qt::Unchecked);
    m_vecPagePersons.clear();
    m_iViewMode = 0;
    m_ui->stackedWidget->setCurrentIndex(0);
    OnStackedChanged(m_iViewMode);
}

void CFaceDatabaseDetail::OnStackedChanged(int)
{
    {
        const QSignalBlocker quiet(m_ui->wgtPageCom);
        m_ui->wgtPageCom->SetPerPage(GetPageSize());
    }
    if (m_iListMode == 1)
        OnLoadLocalPersonInfo(m_vecLocalPersons);
    else
        OnBntSearch();
}

void CFaceDatabaseDetail::OnBntSearch()
{
    m_iDataBaseOperType = DetailPageRules::OperSearch;
    m_bModelAll = false;
    for (CRequestLedger::Token token : m_modelAllPages)
        m_ledger.Remove(token);
    m_modelAllPages.clear();
    m_iListMode = 0;
    setCheckState(Qt::Unchecked);
    clearViews();
    StartPersonSearch();
}

void CFaceDatabaseDetail::OnRestore()
{
    m_ui->ledtName->clear();
    m_ui->edtCardID->clear();
    m_ui->cmbGender->setCurrentIndex(0);
    m_ui->cmbCardType->setCurrentIndex(0);
    m_ui->cmbFeatureState->setCurrentIndex(0);
    OnBntSearch();
}

void CFaceDatabaseDetail::OnTextChanged(const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (!edit)
        return;
    const int limit = edit == m_ui->edtCardID ? 31 : 50;
    if (text.size() < limit)
        return;
    const QString cut = UICommonMdl::CommonFun::GetUtf8ValidByteLenString(text, 32);
    if (cut == text)
        return;
    const int cursor = edit->cursorPosition();
    edit->setText(cut);
    edit->setCursorPosition(std::min(cursor, int(cut.size())));
}

void CFaceDatabaseDetail::setCheckState(Qt::CheckState state)
{
    const QSignalBlocker blocker(m_ui->checkBox);
    m_ui->checkBox->setCheckState(state);
}

void CFaceDatabaseDetail::OnCheckStateclicked()
{
    m_bCheckPressed = true;
}

void CFaceDatabaseDetail::OnCheckStateChanged(int state)
{
    if (m_bCheckPressed && state == Qt::PartiallyChecked) {
        setCheckState(Qt::Checked);
        state = Qt::Checked;
    }
    m_bCheckPressed = false;
    m_pPersonListView->SetAllSelected(state);
    m_pPersonTableView->SetAllChecked(state != Qt::Unchecked);
}

void CFaceDatabaseDetail::OnCheckItemSelected(int count)
{
    setCheckState(Qt::CheckState(DetailPageRules::SelectAllState(count)));
}

QVector<Person_info> CFaceDatabaseDetail::chosenPersons() const
{
    QVector<Person_info> persons;
    if (m_iViewMode == 1)
        m_pPersonTableView->GetCheckedPersons(persons);
    else
        persons = m_pPersonListView->GetSelectedPersons();
    return persons;
}

} // namespace Orlenta
