#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "ui_CFaceDatabaseConfig.h"

#include "Common/LocalText.h"
#include "Common/RunWithWaitDialog.h"
#include "Common/SkinPicture.h"
#include "ConfigManager/FaceDBConfig/CGroupInfoTableModel.h"
#include "ConfigManager/FaceDBConfig/CReAbstractFeatureProgressMgr.h"
#include "ConfigManager/FaceDBConfig/CSearchConditionWidget.h"
#include "ConfigManager/FaceDBConfig/FaceDBMessageRelay.h"
#include "ConfigManager/FaceDBConfig/FaceDatabaseAddOrEdit.h"
#include "ConfigManager/FaceDBConfig/FaceLibraryBlacklist.h"
#include "ConfigManager/ImportExportFaceDB/CFaceDBTransfer.h"
#include "Plugin/Services/HostServices.h"

#include <Halvik/FaceLibraryMessages.h>
#include <Halvik/IHalvikAlarm.h>
#include <Halvik/IHalvikIntelligent.h>
#include <QuarnLogic/IDeviceManager.h>
#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ztl/DPrintLog.h>

#include <QButtonGroup>

#include <algorithm>
#include <map>

namespace Orlenta {
namespace {

constexpr int kIconSize = 18;
constexpr int kDeviceRemoved = 1019;
constexpr int kDeviceChanged = 1020;
constexpr int kDeviceStatus = 1038;
constexpr int kDeviceStatusChanged = 1039;
constexpr int kColumnWidthOperations = 470;

enum Operation
{
    OpNone = 0,
    OpQuery = 1,
    OpAdd = 2,
    OpModify = 3,
    OpDeleteOne = 4,
    OpDeleteChecked = 5,
    OpReAbstract = 6,
    OpStopReAbstract = 7,
};

QString prompt()
{
    return CFaceDatabaseConfig::tr("Prompt");
}

void inform(QWidget* parent, const QString& text)
{
    ZtGUI::ZtMessageBox::ShowInformation(parent, prompt(), text, ZtGUI::ZtMessageBox::Yes);
}

bool ask(QWidget* parent, const QString& text)
{
    return ZtGUI::ZtMessageBox::ShowInformation(
               parent, prompt(), text, ZtGUI::ZtMessageBox::Yes | ZtGUI::ZtMessageBox::No) ==
           ZtGUI::ZtMessageBox::Yes;
}

bool isFaceDevice(int type)
{
    return type == 1 || type == 2 || type == 3 || type == 5;
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QString localText(const std::string& value)
{
    return FromLocal8Bit(value.data(), static_cast<int>(value.size()));
}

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
    m_ui->cmbDevice->ClearItems();
    std::vector<int64_t> ids;
    m_deviceManager->GetDeviceIds(&ids);
    for (int64_t id : ids) {
        if (!m_deviceManager->IsDeviceOnline(id) ||
            !isFaceDevice(m_deviceManager->GetDeviceType(id)))
            continue;
        DeviceInfoRecord record;
        if (m_deviceManager->GetDeviceInfo(id, &record) != 0)
            continue;
        m_ui->cmbDevice->AddItem(m_ui->cmbDevice->count(), text(record.name), id);
    }
    m_ui->cmbDevice->SetDeviceManager(m_deviceManager);
    m_ui->cmbDevice->UpdateText();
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

// ---- the library table ----

const Halvik::FaceLibraryGroupRecord* CFaceDatabaseConfig::findLibrary(int64_t device,
                                                                       const QString& id) const
{
    const std::string key = id.toStdString();
    for (const Halvik::FaceLibraryGroupRecord& library : m_libraries) {
        if (library.deviceId == device && library.groupId == key)
            return &library;
    }
    return nullptr;
}

void CFaceDatabaseConfig::rememberCheckedRows()
{
    if (m_model->rowCount() == 0)
        return;
    m_checkedKeys.clear();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->IsRowChecked(row))
            m_checkedKeys.append({m_model->GetDeviceId(row), m_model->GetGroupId(row)});
    }
}

void CFaceDatabaseConfig::collectCheckedLibraries()
{
    for (const auto& key : m_checkedKeys) {
        const int row = m_model->FindRow(key.first, key.second);
        if (row >= 0)
            m_model->SetRowChecked(row, true);
    }
    m_joinIds.clear();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->IsRowChecked(row))
            continue;
        const QString joinId = m_model->GetJoinId(row);
        if (!joinId.isEmpty() && !m_joinIds.contains(joinId))
            m_joinIds.append(joinId);
    }
}

void CFaceDatabaseConfig::fillLibraryTable()
{
    QList<FaceGroupInfo> rows;
    QList<QPair<int64_t, std::string>> seen;
    for (const Halvik::FaceLibraryGroupRecord& library : m_libraries) {
        const QPair<int64_t, std::string> key{library.deviceId, library.groupId};
        if (library.groupId.empty() || seen.contains(key))
            continue;
        seen.append(key);
        FaceGroupInfo info;
        DeviceInfoRecord device;
        if (m_deviceManager && m_deviceManager->GetDeviceInfo(library.deviceId, &device) == 0)
            info.deviceName = text(device.name);
        info.groupId = text(library.groupId);
        info.groupName = localText(library.groupName);
        info.deviceId = library.deviceId;
        info.personCount = library.personCount;
        rows.append(info);
    }
    m_model->SetGroups(rows);
    collectCheckedLibraries();
}

void CFaceDatabaseConfig::updateGroup(int64_t device, const QString& id)
{
    if (const Halvik::FaceLibraryGroupRecord* library = findLibrary(device, id)) {
        FaceGroupInfo info;
        info.groupId = id;
        info.groupName = localText(library->groupName);
        info.deviceId = device;
        info.personCount = library->personCount;
        m_model->UpdateGroupRow(info);
    }
    m_searchType = SearchRefresh;
    showOperationStatus();
    m_wait.Finish();
}

// ---- requests ----

void CFaceDatabaseConfig::queryLibrary(int64_t device, const QString& id, bool forLinkage)
{
    if (!m_intelligent)
        return;
    m_pendingQueries.append(PendingQuery{device, id, forLinkage});
    std::string request = id.toStdString();
    if (m_intelligent->QueryFaceGroup(device, &request) != 0)
        m_pendingQueries.removeLast();
}

void CFaceDatabaseConfig::operate(int64_t device, int operation,
                                  Halvik::FaceLibraryGroupRecord record)
{
    m_pendingOperations.append({device, operation});
    std::string id = record.groupId;
    if (m_intelligent->OperateFaceGroup(device, operation, &record, &id) != 0) {
        m_pendingOperations.removeLast();
        emit SignalSearchFinish(operation == 1 ? 8 : operation == 2 ? 9 : 10);
    }
}

void CFaceDatabaseConfig::OnBtnSearchGroupInfo(int type)
{
    rememberCheckedRows();
    m_model->ClearRows();
    m_currentOperation = OpQuery;
    m_searchType = type;
    m_libraries.clear();
    const QList<DevNameItem> chosen = m_ui->cmbDevice->GetSelection();
    if (chosen.isEmpty()) {
        if (type == SearchByOperator)
            inform(this, tr("Please select at least one channel!"));
        return;
    }
    if (!m_intelligent)
        return;
    for (const DevNameItem& device : chosen)
        queryLibrary(device.id, QString());
    startWait();
}

void CFaceDatabaseConfig::OnBtnResetSearchInfo()
{
    m_ui->cmbDevice->setCurrentIndex(0);
    m_ui->cmbChannel->setCurrentIndex(0);
}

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

void CFaceDatabaseConfig::OnGroupNameChanged(int row, const QString& newName,
                                             const QString& /*oldName*/)
{
    if (!m_intelligent || row < 0 || row >= m_model->rowCount())
        return;
    const QString id = m_model->GetGroupId(row);
    const int64_t device = m_model->GetDeviceId(row);
    const Halvik::FaceLibraryGroupRecord* found = findLibrary(device, id);
    if (!found)
        return;
    Halvik::FaceLibraryGroupRecord renamed = *found;
    const QByteArray name = ToLocal8Bit(newName);
    renamed.groupName.assign(name.constData(), static_cast<size_t>(name.size()));
    renamed.channelIds.clear();
    renamed.thresholds.clear();
    // The local blacklist row keeps its flag.
    renamed.blacklist = FaceLibraryBlacklist::QueryFlag(m_alarm, device, id);
    m_success = true;
    m_currentOperation = OpModify;
    m_pendingBlacklist = renamed.blacklist;
    m_currentLibraryId = id;
    m_pending = FaceLibraryChannelPlan::ChannelChanges();
    operate(device, 2, renamed);
    startWait();
}

void CFaceDatabaseConfig::OnBtnAdd()
{
    if (!m_intelligent)
        return;
    auto dialog = std::make_unique<FaceDatabaseAddOrEdit>(m_deviceManager);
    dialog->SetAddMode(-1);
    if (dialog->exec() != QDialog::Accepted)
        return;
    m_currentLibraryId.clear();
    m_success = true;
    m_currentOperation = OpAdd;
    int64_t device = -1;
    Halvik::FaceLibraryGroupRecord record;
    dialog->GetLibraryRecord(&device, &record);
    dialog.reset();
    m_pendingBlacklist = record.blacklist;
    m_pending = m_deviceManager ? FaceLibraryChannelPlan::ComputeChannelChanges(record, nullptr)
                                : FaceLibraryChannelPlan::ChannelChanges();
    operate(device, 1, record);
    startWait();
}

void CFaceDatabaseConfig::OnOperateBtnClicked(const QModelIndex& index,
                                              ZtGUI::struTreeViewData::ZtItemDataRole role)
{
    if (!m_intelligent || !index.isValid() || index.row() >= m_model->rowCount())
        return;
    const int row = index.row();
    const QString id = m_model->GetGroupId(row);
    const int64_t device = m_model->GetDeviceId(row);
    const Halvik::FaceLibraryGroupRecord* found = findLibrary(device, id);
    if (!found)
        return;
    Halvik::FaceLibraryGroupRecord library = *found;
    library.blacklist = FaceLibraryBlacklist::QueryFlag(m_alarm, device, id);
    if (role == ZtGUI::struTreeViewData::PixmapRole2) {
        auto dialog = std::make_unique<FaceDatabaseAddOrEdit>(m_deviceManager);
        dialog->SetEditMode(device, library);
        if (dialog->exec() != QDialog::Accepted)
            return;
        m_success = true;
        m_currentOperation = OpModify;
        int64_t target = device;
        Halvik::FaceLibraryGroupRecord edited;
        dialog->GetLibraryRecord(&target, &edited);
        dialog.reset();
        m_pendingBlacklist = edited.blacklist;
        m_currentLibraryId = text(edited.groupId);
        m_pending = m_deviceManager
                        ? FaceLibraryChannelPlan::ComputeChannelChanges(edited, &library)
                        : FaceLibraryChannelPlan::ChannelChanges();
        operate(target, 2, edited);
        startWait();
    } else if (role == ZtGUI::struTreeViewData::PixmapRole3) {
        if (!ask(this, tr("Are you sure to delete the face library?")))
            return;
        m_success = true;
        m_currentOperation = OpDeleteOne;
        m_deleteQueue.clear();
        operate(device, 3, library);
        startWait();
    }
}

void CFaceDatabaseConfig::OnBtnDel()
{
    if (!m_intelligent)
        return;
    if (m_model->rowCount() == 0) {
        inform(this, tr("Please select at least one face library!"));
        return;
    }
    m_deleteQueue.clear();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString id = m_model->GetGroupId(row);
        if (!m_model->IsRowChecked(row) || id.isEmpty())
            continue;
        if (const Halvik::FaceLibraryGroupRecord* library =
                findLibrary(m_model->GetDeviceId(row), id))
            m_deleteQueue.append(*library);
    }
    if (m_deleteQueue.isEmpty()) {
        inform(this, tr("You must select a face library at least!"));
        return;
    }
    if (!ask(this, tr("Are you sure to delete the selected face libraries?"))) {
        m_deleteQueue.clear();
        return;
    }
    m_success = true;
    m_currentOperation = OpDeleteChecked;
    sendNextDelete();
    startWait();
}

void CFaceDatabaseConfig::sendNextDelete()
{
    const Halvik::FaceLibraryGroupRecord entry = m_deleteQueue.takeFirst();
    operate(entry.deviceId, 3, entry);
}

// ---- defence channels ----

void CFaceDatabaseConfig::bindDefenceChannels(bool secondPass)
{
    if (!secondPass) {
        m_channelFailed = false;
        m_channelOperation = m_currentOperation;
    }
    if (m_pending.IsEmpty() || m_currentLibraryId.isEmpty() || !m_deviceManager) {
        endChannelChain();
        return;
    }
    const int type = m_deviceManager->GetDeviceType(m_currentDevice);
    const std::string id = m_currentLibraryId.toStdString();
    if (!secondPass) {
        std::vector<Halvik::GroupChannelBind_t> bind =
            FaceLibraryChannelPlan::CollectChannelsToBind(m_pending);
        if (!bind.empty()) {
            if (type == 1) {
                // The device keeps one threshold a library for all of them: the request is built
                // from a query of all its libraries, not from what the table happens to hold.
                m_linkWithCurrent = true;
                m_bindBindThreshold = bind.front().threshold;
                queryLibrary(m_currentDevice, QString(), true);
            } else {
                ++m_channelRequests;
                m_intelligent->BindGroupChannels(m_currentDevice, &id, &bind);
            }
            return;
        }
    }
    std::vector<Halvik::GroupChannelBind_t> unbind =
        FaceLibraryChannelPlan::CollectChannelsToUnbind(m_pending);
    if (!unbind.empty()) {
        if (type == 1) {
            m_linkWithCurrent = false;
            queryLibrary(m_currentDevice, QString(), true);
        } else {
            ++m_channelRequests;
            m_intelligent->UnbindGroupChannels(m_currentDevice, &id, &unbind);
        }
        return;
    }
    endChannelChain();
}

void CFaceDatabaseConfig::sendLinkage(const std::vector<Halvik::FaceLibraryGroupRecord>& libraries)
{
    Halvik::FaceGroupLinkRequest request = FaceLibraryChannelPlan::BuildGroupLinkRequest(
        libraries, m_currentDevice, m_currentLibraryId.toStdString());
    if (m_linkWithCurrent) {
        request.groupIds.push_back(m_currentLibraryId.toStdString());
        request.thresholds.push_back(m_bindBindThreshold);
    }
    m_linkageDevice = m_currentDevice;
    m_intelligent->SetGroupLinkage(m_currentDevice, 1, &request);
}

void CFaceDatabaseConfig::endChannelChain()
{
    if (m_channelFailed) {
        m_channelFailed = false;
        showText(m_channelOperation == OpAdd ? tr("Failed to add face library!")
                                             : tr("Modify face library failed!"));
    }
    queryLibrary(m_currentDevice, m_currentLibraryId);
}

// ---- answers ----

int CFaceDatabaseConfig::OnIntelligentMessage(int /*handle*/,
                                              const Halvik::HalvikCBMessage* message, void* user)
{
    auto* page = static_cast<CFaceDatabaseConfig*>(user);
    if (!message || !page || page->m_pageIndex != kPageIndex)
        return -1;
    FaceDBMessageRelay::Relay(page, message);
    return 0;
}

void CFaceDatabaseConfig::onQueryAnswer(qlonglong device, int error, QString groupId,
                                        QVector<Halvik::FaceLibraryGroupRecord> groups)
{
    int pending = -1;
    for (int i = 0; i < m_pendingQueries.size(); ++i) {
        if (m_pendingQueries[i].device == device && m_pendingQueries[i].groupId == groupId) {
            pending = i;
            break;
        }
    }
    if (pending < 0)
        return;
    const PendingQuery query = m_pendingQueries.takeAt(pending);
    for (Halvik::FaceLibraryGroupRecord& group : groups)
        group.deviceId = device;
    if (query.forLinkage) {
        if (error != 0) {
            emit SignalSearchFinish(14);
            return;
        }
        sendLinkage(std::vector<Halvik::FaceLibraryGroupRecord>(groups.begin(), groups.end()));
        return;
    }
    for (const DevNameItem& chosen : m_ui->cmbDevice->GetSelection()) {
        if (chosen.id == device)
            m_replyNames.enqueue(chosen);
    }
    if (error != 0) {
        emit SignalSearchFinish(2);
        return;
    }
    if (groupId.isEmpty()) {
        m_libraries.insert(m_libraries.end(), groups.begin(), groups.end());
        m_currentDevice = device;
        emit SignalSearchFinish(1);
        return;
    }
    const std::string key = groupId.toStdString();
    auto answer = std::find_if(groups.begin(), groups.end(),
                               [&key](const auto& group) { return group.groupId == key; });
    QString updated;
    if (answer != groups.end()) {
        updated = groupId;
        auto known = std::find_if(m_libraries.begin(), m_libraries.end(), [&](const auto& l) {
            return l.deviceId == device && l.groupId == key;
        });
        if (known != m_libraries.end())
            *known = *answer;
        else
            m_libraries.push_back(*answer);
    }
    updateGroup(device, updated);
}

void CFaceDatabaseConfig::onOperateAnswer(qlonglong device, int error, int operation,
                                          QString groupId, QString echoedId, QString name)
{
    const int pending = m_pendingOperations.indexOf({device, operation});
    if (pending < 0)
        return;
    m_pendingOperations.removeAt(pending);
    if (error != 0) {
        if (operation >= 1 && operation <= 3)
            emit SignalSearchFinish(operation == 1 ? 8 : operation == 2 ? 9 : 10);
        return;
    }
    m_currentDevice = device;
    QString id = groupId;
    int code = 0;
    switch (operation) {
    case 1:
        m_currentLibraryId = groupId;
        code = 3;
        break;
    case 2:
        id = echoedId;
        code = 4;
        break;
    case 3:
        code = 5;
        break;
    default:
        return;
    }
    if (!FaceLibraryBlacklist::Save(m_alarm, device, operation, id, name, m_pendingBlacklist))
        ZTL_LOG(ztl::DLogWarning, "blacklist table not updated for library of device %lld",
                static_cast<long long>(device));
    emit SignalSearchFinish(code);
}

void CFaceDatabaseConfig::onLinkageAnswer(qlonglong device, int error, int operation)
{
    if (operation != 1 || device != m_linkageDevice)
        return;
    m_linkageDevice = -1;
    if (error == 0)
        m_currentDevice = device;
    emit SignalSearchFinish(error == 0 ? 13 : 14);
}

void CFaceDatabaseConfig::onChannelAnswer(qlonglong device, int type, int error)
{
    if (m_channelRequests <= 0 || device != m_currentDevice)
        return;
    --m_channelRequests;
    if (type == static_cast<int>(Halvik::kMsgBindGroupChannels))
        emit SignalSearchFinish(error == 0 ? 6 : 11);
    else
        emit SignalSearchFinish(error == 0 ? 7 : 12);
}

void CFaceDatabaseConfig::onReAbstractAnswer(qlonglong device, int type, int error, int value)
{
    if (type == static_cast<int>(Halvik::kMsgReAbstractProgress)) {
        if (m_reAbstractState == 2 && device == m_reAbstractDevice)
            emit SignalReAbstractProgress(value);
        return;
    }
    if (type == static_cast<int>(Halvik::kMsgReAbstractGroup)) {
        if (!m_reAbstractPending.removeOne(device))
            return;
        if (error != 0) {
            emit SignalSearchFinish(16);
            return;
        }
        m_reAbstractToken = value;
        m_reAbstractDevice = device;
        m_reAbstractState = 2;
        emit SignalSearchFinish(17);
        return;
    }
    if (m_currentOperation != OpStopReAbstract || device != m_reAbstractDevice)
        return;
    m_reAbstractStopped = error == 0;
    emit SignalSearchFinish(error == 0 ? 18 : 19);
}

void CFaceDatabaseConfig::OnSearchFinish(int iRet)
{
    if (!m_intelligent || iRet < 1 || iRet > 19)
        return;
    switch (iRet) {
    case 1:
        fillLibraryTable();
        showOperationStatus();
        m_wait.Finish();
        break;
    case 2:
    case 8:
    case 9:
        m_success = false;
        showOperationStatus();
        m_wait.Finish();
        break;
    case 3:
    case 4:
        m_success = true;
        bindDefenceChannels(false);
        showOperationStatus();
        m_wait.Finish();
        OnBtnSearchGroupInfo(iRet == 3 ? SearchAfterAdd : SearchRefresh);
        break;
    case 10:
        m_success = false;
        [[fallthrough]];
    case 5:
        if (m_deleteQueue.isEmpty()) {
            m_wait.Finish();
            showOperationStatus();
            OnBtnSearchGroupInfo(SearchRefresh);
        } else {
            sendNextDelete();
        }
        break;
    case 6:
        bindDefenceChannels(true);
        break;
    case 11:
        m_channelFailed = true;
        bindDefenceChannels(true);
        break;
    case 12:
    case 14:
        m_channelFailed = true;
        endChannelChain();
        break;
    case 7:
    case 13:
        endChannelChain();
        break;
    case 16:
        m_success = false;
        showOperationStatus();
        break;
    case 17:
        m_success = true;
        showOperationStatus();
        emit SignalShowProgressWidget();
        break;
    case 18:
        m_success = true;
        showOperationStatus();
        break;
    case 19:
        m_success = false;
        showOperationStatus();
        break;
    default:
        break;
    }
}

// ---- re-extraction ----

void CFaceDatabaseConfig::OnBtnReAbstractGroup()
{
    if (!m_intelligent)
        return;
    m_currentOperation = OpReAbstract;
    m_reAbstractStopped = false;
    if (m_model->rowCount() == 0) {
        inform(this, tr("Please select at least one face library!"));
        return;
    }
    std::map<int64_t, std::vector<std::string>> byDevice;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString id = m_model->GetGroupId(row);
        if (m_model->IsRowChecked(row) && !id.isEmpty())
            byDevice[m_model->GetDeviceId(row)].push_back(id.toStdString());
    }
    for (auto& entry : byDevice) {
        Halvik::GroupReAbstractRequest request;
        request.count = static_cast<int32_t>(entry.second.size());
        request.groupIds = entry.second;
        m_reAbstractPending.append(entry.first);
        m_intelligent->ReAbstractGroupFeature(entry.first, &request);
    }
}

void CFaceDatabaseConfig::OnReAbstractProgress(int percent)
{
    if (m_reAbstractStopped) {
        m_reAbstractDialog->SetState(1);
        return;
    }
    m_reAbstractDialog->SetValue(percent);
    if (percent >= 100)
        m_reAbstractDialog->SetState(1);
}

void CFaceDatabaseConfig::OnShowProgressWidget()
{
    m_reAbstractDialog->SetValue(0);
    m_reAbstractDialog->SetState(0);
    m_reAbstractDialog->show();
}

void CFaceDatabaseConfig::OnStopReabstractGroupInfo()
{
    if (!m_intelligent)
        return;
    m_currentOperation = OpStopReAbstract;
    int32_t token = m_reAbstractToken;
    m_intelligent->StopReAbstractFeature(m_reAbstractDevice, &token);
}

void CFaceDatabaseConfig::OnBtnFinish()
{
    m_reAbstractDialog->close();
}

// ---- devices ----

int CFaceDatabaseConfig::OnDeviceChangeNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    if ((message->messageCode == kDeviceRemoved || message->messageCode == kDeviceChanged) &&
        message->result == 0)
        emit SignalUpdateDev(message->deviceId);
    return 0;
}

int CFaceDatabaseConfig::OnDeviceStatusNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    if (message->messageCode == kDeviceStatus ||
        (message->messageCode == kDeviceStatusChanged && message->result == 0))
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
    QList<QPair<int64_t, QString>> libraries;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString id = m_model->GetGroupId(row);
        if (m_model->IsRowChecked(row) && !id.isEmpty())
            libraries.append({m_model->GetDeviceId(row), id});
    }
    m_transfer->RunExport(libraries);
}

} // namespace Orlenta
