#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "ui_CFaceDatabaseConfig.h"

#include "Common/DeviceNotices.h"
#include "Common/SkinPicture.h"
#include "ConfigManager/FaceDBConfig/CFaceDBPersonsPanel.h"
#include "ConfigManager/FaceDBConfig/CFaceLibraryPanel.h"
#include "ConfigManager/FaceDBConfig/CSearchConditionWidget.h"
#include "ConfigManager/FaceDBConfig/FaceDBMessageRelay.h"
#include "ConfigManager/ImportExportFaceDB/CFaceDBTransfer.h"
#include "Plugin/Services/HostServices.h"

#include <Halvik/IHalvikAlarm.h>
#include <Halvik/IHalvikIntelligent.h>
#include <QuarnLogic/IDeviceManager.h>
#include <UICommonMdl/CommonFun.h>

#include <QButtonGroup>
#include <QVBoxLayout>

namespace Orlenta {
namespace {

constexpr int kIconSize = 18;
constexpr int kColumnWidthOperations = 470;

} // namespace

CFaceDatabaseConfig::CFaceDatabaseConfig(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CFaceDatabaseConfig>())
{
    qRegisterMetaType<Halvik::FaceLibraryGroupRecord>();
    qRegisterMetaType<QVector<Halvik::FaceLibraryGroupRecord>>();
    m_ui->setupUi(this);
    m_skin = UICommonMdl::CommonFun::GetCurrnetSkin();
    const auto icon = [this](const QString& file) {
        return QIcon(QPixmap(SkinPicture::OfSkin(m_skin, file)).copy(0, 0, kIconSize, kIconSize));
    };
    m_ui->btnAdd->setIcon(icon(QStringLiteral("add.png")));
    m_ui->btnDel->setIcon(icon(QStringLiteral("ListDelete.png")));
    m_ui->btnImport->setIcon(icon(QStringLiteral("import.png")));
    m_ui->btnExport->setIcon(icon(QStringLiteral("export.png")));
    m_ui->btnModel->setIcon(icon(QStringLiteral("Modify.png")));
    m_ui->btnSearch->setIcon(icon(QStringLiteral("Search.png")));
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));

    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    m_tabGroup->addButton(m_ui->btnFaceGroup, 0);
    m_tabGroup->addButton(m_ui->btnGroupDetail, 1);
    m_ui->btnFaceGroup->setChecked(true);

    m_library = new CFaceLibraryPanel(this, m_ui->cmbDevice, m_ui->tabviewFaceDataBase, &m_ledger);
    m_ui->tabviewFaceDataBase->setColumnWidth(0, 40);
    m_ui->lblChannel->hide();
    m_ui->cmbChannel->hide();
    m_ui->btnReset->hide();
    // The "Group detail" tab: its panel goes into this container.
    m_ui->wgtPersonList->hide();
    CSearchConditionWidget::FillSexCombo(m_ui->CmbSex);
    CSearchConditionWidget::FillCertificateTypeCombo(m_ui->cmbCardType);
    m_persons = new CFaceDBPersonsPanel(m_ui->wgtPersonList);
    (new QVBoxLayout(m_ui->wgtPersonList))->addWidget(m_persons);
    m_ui->wgtPersonList->layout()->setContentsMargins(0, 0, 0, 0);
    m_persons->SetFilterWidgets(m_ui->edtName, m_ui->CmbSex, m_ui->cmbCardType, m_ui->edtCardID);
    m_persons->SetLibrarySource(
        [this](bool remember) { return m_library->CheckedLibraries(remember); });
    connect(m_ui->btnSearchDetail, &QPushButton::clicked, m_persons,
            &CFaceDBPersonsPanel::OnBtnSearchSelectedFaceLibrary);
    connect(m_ui->btnResetSearch, &QPushButton::clicked, m_persons,
            &CFaceDBPersonsPanel::OnBtnResetSearchFaceLibraryInfo);
    connect(m_ui->btnSearch, &QPushButton::clicked, m_persons,
            &CFaceDBPersonsPanel::OnClearPersonInfo);
    connect(m_persons, &CFaceDBPersonsPanel::SignalPersonsChanged, this,
            [this] { OnBtnSearchGroupInfo(SearchRefresh); });

    connect(m_ui->btnFaceGroup, &QPushButton::clicked, this, &CFaceDatabaseConfig::OnBtnFaceGroup);
    connect(m_ui->btnGroupDetail, &QPushButton::clicked, this,
            &CFaceDatabaseConfig::OnBtnGroupDetail);
    connect(m_ui->btnSearch, &QPushButton::clicked, this,
            [this] { OnBtnSearchGroupInfo(SearchByOperator); });
    connect(m_ui->btnReset, &QPushButton::clicked, this,
            &CFaceDatabaseConfig::OnBtnResetSearchInfo);
    connect(m_ui->btnAdd, &QPushButton::clicked, this, &CFaceDatabaseConfig::OnBtnAdd);
    connect(m_ui->btnDel, &QPushButton::clicked, this, &CFaceDatabaseConfig::OnBtnDel);
    connect(m_ui->btnImport, &QPushButton::clicked, this, &CFaceDatabaseConfig::OnBtnImport);
    connect(m_ui->btnExport, &QPushButton::clicked, this, &CFaceDatabaseConfig::OnBtnExport);
    connect(m_ui->btnModel, &QPushButton::clicked, this,
            &CFaceDatabaseConfig::OnBtnReAbstractGroup);
    connect(m_ui->tabviewFaceDataBase, &ZtGUI::ZtTableView::SignalPixmapClicked, this,
            &CFaceDatabaseConfig::OnOperateBtnClicked);
    connect(this, &CFaceDatabaseConfig::SignalUpdateDev, this, &CFaceDatabaseConfig::OnUpdateDev);
    connectLibraryPanel();
}

void CFaceDatabaseConfig::connectLibraryPanel()
{
    CFaceLibraryPanel* panel = m_library;
    CFaceDBTransfer* transfer = panel->Transfer();
    // Outcomes go out as the page's SignalSearchFinish and come back to OnSearchFinish.
    connect(panel, &CFaceLibraryPanel::Outcome, this, &CFaceDatabaseConfig::SignalSearchFinish);
    connect(this, &CFaceDatabaseConfig::SignalSearchFinish, this,
            &CFaceDatabaseConfig::OnSearchFinish, Qt::QueuedConnection);
    connect(panel, &CFaceLibraryPanel::ReAbstractProgress, this,
            &CFaceDatabaseConfig::SignalReAbstractProgress);
    connect(this, &CFaceDatabaseConfig::SignalReAbstractProgress, this,
            &CFaceDatabaseConfig::OnReAbstractProgress);
    connect(panel, &CFaceLibraryPanel::ShowProgressWidget, this,
            &CFaceDatabaseConfig::SignalShowProgressWidget);
    connect(this, &CFaceDatabaseConfig::SignalShowProgressWidget, this,
            &CFaceDatabaseConfig::OnShowProgressWidget);
    connect(this, &CFaceDatabaseConfig::SignalQueryAnswer, panel, &CFaceLibraryPanel::OnQueryAnswer,
            Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalOperateAnswer, panel,
            &CFaceLibraryPanel::OnOperateAnswer, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalLinkageAnswer, panel,
            &CFaceLibraryPanel::OnLinkageAnswer, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalChannelAnswer, panel,
            &CFaceLibraryPanel::OnChannelAnswer, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalReAbstractAnswer, panel,
            &CFaceLibraryPanel::OnReAbstractAnswer, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalFaceDBImportInfo, transfer,
            &CFaceDBTransfer::OnImportStarted, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalFaceDBImportProcess, transfer,
            &CFaceDBTransfer::OnImportProgress, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalSuccessStopImport, transfer,
            &CFaceDBTransfer::OnImportStopped, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalFaceDBExportInfo, transfer,
            &CFaceDBTransfer::OnExportStarted, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalFaceDBExportProcess, transfer,
            &CFaceDBTransfer::OnExportProgress, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalSuccessStopExport, transfer,
            &CFaceDBTransfer::OnExportStopped, Qt::QueuedConnection);
}

CFaceDatabaseConfig::~CFaceDatabaseConfig()
{
    m_library->SetReplyFlag();
    if (m_deviceManager && m_observerAdded)
        m_deviceManager->RemoveObserver(this);
    if (m_intelligent && m_callbackRegistered)
        m_intelligent->UnregisterCallback(&CFaceDatabaseConfig::OnIntelligentMessage, this);
}

void CFaceDatabaseConfig::SetResourceManager(ResourceManagerList* list)
{
    if (!list)
        return;
    m_resources = list;
    if (!GetHalvikSdk(list))
        return;
    SetServices(GetHalvikIntelligent(list), GetHalvikAlarm(list), GetDeviceManager(list));
}

void CFaceDatabaseConfig::SetServices(Halvik::IHalvikIntelligent* intelligent,
                                      Halvik::IHalvikAlarm* alarm,
                                      QuarnLogic::IDeviceManager* deviceManager)
{
    m_intelligent = intelligent;
    if (m_intelligent)
        m_callbackRegistered =
            m_intelligent->RegisterCallback(&CFaceDatabaseConfig::OnIntelligentMessage, this) == 0;
    m_deviceManager = deviceManager;
    m_library->SetServices(m_intelligent, alarm, m_deviceManager);
    if (!m_deviceManager)
        return;
    m_observerAdded = m_deviceManager->AddObserver(this) == 0;
    fillDeviceCombo();
    m_persons->SetServices(m_resources, m_intelligent);
    m_ui->wgtPersonList->hide();
    m_ui->wgtGroupInfo->show();
}

void CFaceDatabaseConfig::SetCurrentPage(int index)
{
    m_pageIndex = index;
}

int CFaceDatabaseConfig::OnIntelligentMessage(int /*handle*/,
                                              const Halvik::HalvikCBMessage* message, void* user)
{
    auto* page = static_cast<CFaceDatabaseConfig*>(user);
    if (!message || !page || page->m_pageIndex != kPageIndex)
        return -1;
    if (FaceDBMessageRelay::IsOwn(page->m_ledger, message))
        FaceDBMessageRelay::Relay(page, message);
    return 0;
}

CGroupInfoTableModel* CFaceDatabaseConfig::Model() const
{
    return m_library->Model();
}

void CFaceDatabaseConfig::fillDeviceCombo()
{
    if (!m_deviceManager)
        return;
    m_ui->cmbDevice->FillOnlineFaceDevices(m_deviceManager);
    m_ui->cmbDevice->SetDeviceManager(m_deviceManager);
}

void CFaceDatabaseConfig::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ZtGUI::ZtTableView* table = m_ui->tabviewFaceDataBase;
    const int wide = (m_ui->widget_2->width() - kColumnWidthOperations) / 2;
    table->setColumnWidth(0, 70);
    table->setColumnWidth(1, wide);
    table->setColumnWidth(2, wide);
    table->setColumnWidth(3, 150);
    table->setColumnWidth(4, 150);
}

// ---- tabs ----

void CFaceDatabaseConfig::OnBtnFaceGroup()
{
    m_ui->wgtPersonList->hide();
    m_ui->wgtGroupInfo->show();
    m_persons->OnBtnFaceGroup();
}

void CFaceDatabaseConfig::OnBtnGroupDetail()
{
    m_ui->wgtGroupInfo->hide();
    m_ui->wgtPersonList->show();
    m_persons->OnBtnGroupDetail();
}

void CFaceDatabaseConfig::ShowLibraryPanel()
{
    m_ui->btnFaceGroup->setChecked(true);
    OnBtnFaceGroup();
}

void CFaceDatabaseConfig::RefillFilterCombos()
{
    m_ui->CmbSex->clear();
    m_ui->cmbCardType->clear();
    CSearchConditionWidget::FillSexCombo(m_ui->CmbSex);
    CSearchConditionWidget::FillCertificateTypeCombo(m_ui->cmbCardType);
}

void CFaceDatabaseConfig::OnBtnResetSearchInfo()
{
    m_ui->cmbDevice->setCurrentIndex(0);
    m_ui->cmbChannel->setCurrentIndex(0);
}

// ---- devices ----

int CFaceDatabaseConfig::OnDeviceChangeNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    if (MatchesDeviceNotice(*message, {{DeviceNotifyRemoved}, {DeviceNotifyAdded}}))
        emit SignalUpdateDev(message->deviceId);
    return 0;
}

int CFaceDatabaseConfig::OnDeviceStatusNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    if (MatchesDeviceNotice(*message, {{DeviceNotifyStatus, false}, {DeviceNotifyLogin}}))
        emit SignalUpdateDev(message->deviceId);
    return 0;
}

void CFaceDatabaseConfig::OnUpdateDev(qlonglong iDevID)
{
    if (!m_deviceManager)
        return;
    const bool online = m_deviceManager->IsDeviceOnline(iDevID);
    m_ui->cmbDevice->SetDevice(iDevID, online);
    if (!online)
        m_library->DeviceOffline(iDevID);
}

// ---- the library panel's slots ----

void CFaceDatabaseConfig::OnBtnSearchGroupInfo(int type)
{
    m_library->SearchGroupInfo(type);
}

void CFaceDatabaseConfig::OnBtnAdd()
{
    m_library->Add();
}

void CFaceDatabaseConfig::OnBtnDel()
{
    m_library->Delete();
}

void CFaceDatabaseConfig::OnBtnReAbstractGroup()
{
    m_library->ReAbstractGroups();
}

void CFaceDatabaseConfig::OnOperateBtnClicked(const QModelIndex& index,
                                              ZtGUI::struTreeViewData::ZtItemDataRole role)
{
    int64_t device = 0;
    Halvik::FaceLibraryGroupRecord library;
    if (role == ZtGUI::struTreeViewData::PixmapRole5 &&
        m_library->RowLibrary(index, &device, &library)) {
        m_persons->ExportLibraryPersons(device, library);
        return;
    }
    m_library->OperateRow(index, role);
}

void CFaceDatabaseConfig::OnBtnImport()
{
    m_library->Import();
}

void CFaceDatabaseConfig::OnBtnExport()
{
    m_library->Export();
}

void CFaceDatabaseConfig::OnSearchFinish(int iRet)
{
    m_library->OnOutcome(iRet);
}

void CFaceDatabaseConfig::OnStopReabstractGroupInfo()
{
    m_library->StopReAbstract();
}

void CFaceDatabaseConfig::OnBtnFinish()
{
    m_library->FinishReAbstract();
}

void CFaceDatabaseConfig::OnReAbstractProgress(int percent)
{
    m_library->ShowReAbstractProgress(percent);
}

void CFaceDatabaseConfig::OnShowProgressWidget()
{
    m_library->OpenReAbstractProgress();
}

void CFaceDatabaseConfig::OnGroupNameChanged(int row, const QString& newName,
                                             const QString& /*oldName*/)
{
    m_library->RenameRow(row, newName);
}

} // namespace Orlenta
