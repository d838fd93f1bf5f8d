#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "ui_CFaceDatabaseConfig.h"

#include "Common/DeviceNotices.h"
#include "Common/RunWithWaitDialog.h"
#include "Common/SkinPicture.h"
#include "ConfigManager/FaceDBParts/CGroupInfoTableModel.h"
#include "ConfigManager/FaceDBParts/CReAbstractFeatureProgressMgr.h"
#include "ConfigManager/FaceDBConfig/CSearchConditionWidget.h"
#include "ConfigManager/FaceDBConfig/FaceDBMessageRelay.h"
#include "ConfigManager/FaceDBConfig/FaceDBPageHelpers.h"
#include "ConfigManager/ImportExportFaceDB/CFaceDBTransfer.h"
#include "Plugin/Services/HostServices.h"

#include <Halvik/IHalvikAlarm.h>
#include <Halvik/IHalvikIntelligent.h>
#include <QuarnLogic/IDeviceManager.h>
#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtMessageNotify.h>

#include <QButtonGroup>

namespace Orlenta {
using namespace FaceDBPage;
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

    m_model = new CGroupInfoTableModel(this);
    m_ui->tabviewFaceDataBase->setModel(m_model);
    m_ui->tabviewFaceDataBase->setColumnWidth(0, 40);
    m_ui->lblChannel->hide();
    m_ui->cmbChannel->hide();
    m_ui->btnReset->hide();
    m_ui->wgtPersonList->hide();

    m_transfer = new CFaceDBTransfer(this);
    m_reAbstractDialog = std::make_unique<CReAbstractFeatureProgressMgr>(this);
    CSearchConditionWidget::FillSexCombo(m_ui->CmbSex);
    CSearchConditionWidget::FillCertificateTypeCombo(m_ui->cmbCardType);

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
    connect(m_reAbstractDialog.get(), &CProgressDlg::signalStopOper, this,
            &CFaceDatabaseConfig::OnStopReabstractGroupInfo);
    connect(m_reAbstractDialog.get(), &CProgressDlg::signalFinishOper, this,
            &CFaceDatabaseConfig::OnBtnFinish);

    connect(this, &CFaceDatabaseConfig::SignalSearchFinish, this,
            &CFaceDatabaseConfig::OnSearchFinish, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalUpdateDev, this, &CFaceDatabaseConfig::OnUpdateDev);
    connect(this, &CFaceDatabaseConfig::SignalReAbstractProgress, this,
            &CFaceDatabaseConfig::OnReAbstractProgress);
    connect(this, &CFaceDatabaseConfig::SignalShowProgressWidget, this,
            &CFaceDatabaseConfig::OnShowProgressWidget);
    connect(this, &CFaceDatabaseConfig::SignalQueryAnswer, this,
            &CFaceDatabaseConfig::onQueryAnswer, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalOperateAnswer, this,
            &CFaceDatabaseConfig::onOperateAnswer, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalLinkageAnswer, this,
            &CFaceDatabaseConfig::onLinkageAnswer, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalChannelAnswer, this,
            &CFaceDatabaseConfig::onChannelAnswer, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalReAbstractAnswer, this,
            &CFaceDatabaseConfig::onReAbstractAnswer, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalFaceDBImportInfo, m_transfer,
            &CFaceDBTransfer::OnImportStarted, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalFaceDBImportProcess, m_transfer,
            &CFaceDBTransfer::OnImportProgress, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalSuccessStopImport, m_transfer,
            &CFaceDBTransfer::OnImportStopped, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalFaceDBExportInfo, m_transfer,
            &CFaceDBTransfer::OnExportStarted, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalFaceDBExportProcess, m_transfer,
            &CFaceDBTransfer::OnExportProgress, Qt::QueuedConnection);
    connect(this, &CFaceDatabaseConfig::SignalSuccessStopExport, m_transfer,
            &CFaceDBTransfer::OnExportStopped, Qt::QueuedConnection);
}

CFaceDatabaseConfig::~CFaceDatabaseConfig()
{
    m_wait.Finish();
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
    m_alarm = alarm;
    m_deviceManager = deviceManager;
    m_transfer->SetServices(m_intelligent, m_deviceManager);
    if (!m_deviceManager)
        return;
    m_observerAdded = m_deviceManager->AddObserver(this) == 0;
    fillDeviceCombo();
    m_ui->wgtPersonList->hide();
    m_ui->wgtGroupInfo->show();
}

void CFaceDatabaseConfig::SetCurrentPage(int index)
{
    m_pageIndex = index;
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

// ---- waiting and status ----

void CFaceDatabaseConfig::startWait()
{
    m_wait.Clear();
    RunWithWaitDialog(this, &CFaceDatabaseConfig::waitForReply, this);
}

void CFaceDatabaseConfig::waitForReply()
{
    m_wait.Poll(kWaitLimitMs);
}

void CFaceDatabaseConfig::showText(const QString& message)
{
    if (!message.isEmpty())
        ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(message);
}

void CFaceDatabaseConfig::showOperationStatus()
{
    QString message = FaceDBMessageRelay::StatusText(m_currentOperation, m_success);
    m_success = true;
    if (m_currentOperation == OpQuery) {
        if (m_replyNames.isEmpty())
            return;
        message = m_replyNames.dequeue().name + QLatin1Char(' ') + message;
        if (m_searchType != SearchByOperator)
            return;
    } else {
        m_currentOperation = OpNone;
    }
    showText(message);
}

// ---- panels ----

void CFaceDatabaseConfig::OnBtnFaceGroup()
{
    m_ui->wgtPersonList->hide();
    m_ui->wgtGroupInfo->show();
}

void CFaceDatabaseConfig::OnBtnGroupDetail()
{
    m_ui->wgtGroupInfo->hide();
    m_ui->wgtPersonList->show();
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

void CFaceDatabaseConfig::SetReplyFlag()
{
    m_wait.Finish();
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
    if (online)
        return;
    if (!m_transfer->OnDeviceOffline(iDevID))
        return;
    m_currentDevice = -1;
    m_model->ClearRows();
    OnBtnSearchGroupInfo(SearchRefresh);
    m_wait.Finish();
}

// ---- import and export ----

void CFaceDatabaseConfig::OnBtnImport()
{
    if (m_intelligent)
        m_transfer->RunImport();
}

void CFaceDatabaseConfig::OnBtnExport()
{
    if (!m_intelligent)
        return;
    if (m_model->rowCount() == 0) {
        inform(this, tr("Please select at least one face library!"));
        return;
    }
    if (m_model->GetFirstCheckedRow() < 0) {
        inform(this, tr("Please select one group!"));
        return;
    }
    m_transfer->RunExport(m_model->GetCheckedLibraries());
}

} // namespace Orlenta
