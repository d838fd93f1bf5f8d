#include "FaceGather/CAddGatherFaceLibrary.h"

#include "Common/LocalText.h"
#include "ConfigManager/FaceDBParts/CGroupInfoTableModel.h"
#include "ConfigManager/FaceDBParts/FaceLibraryBlacklist.h"
#include "ConfigManager/FaceDBParts/OnlineFaceDevices.h"
#include "ConfigManager/PersonInfoManager/CBatchRegisterProgress.h"
#include "ConfigManager/PersonInfoManager/QRegisterAllThread.h"
#include "FaceGather/CFaceGather.h"
#include "ui_CAddGatherFaceLibrary.h"

#include <Halvik/FaceLibraryMessages.h>
#include <Halvik/IHalvikAlarm.h>
#include <Halvik/IHalvikIntelligent.h>
#include <Halvik/PersonFindMessages.h>
#include <QuarnLogic/DeviceInfoRecord.h>
#include <QuarnLogic/IDeviceManager.h>
#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtSingleton.h>

#include <QApplication>
#include <QDesktopWidget>

namespace Orlenta {
namespace {

const int kGatherPage = 4;
const int kWidth = 850;
const int kHeight = 550;

void notify(const QString& text)
{
    ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(text);
}

// A library as the device listed it; its device name is the caller's to fill in.
FaceGroupInfo groupInfoOf(const Halvik::FaceLibraryGroupRecord& record)
{
    FaceGroupInfo info;
    info.groupId = QString::fromStdString(record.groupId);
    info.groupName = FromLocal8Bit(record.groupName.data(), int(record.groupName.size()));
    info.deviceId = record.deviceId;
    info.personCount = record.personCount;
    return info;
}

} // namespace

CAddGatherFaceLibrary::CAddGatherFaceLibrary(Halvik::IHalvikAlarm* alarm,
                                             Halvik::IHalvikIntelligent* intelligent,
                                             QuarnLogic::IDeviceManager* deviceManager,
                                             CFaceGather* page)
    : ZtGUI::ZtCustomDialog(Ok | Cancel, page, CloseButtonHint),
      m_ui(std::make_unique<Ui::CAddGatherFaceLibrary>()), m_page(page),
      m_deviceManager(deviceManager), m_intelligent(intelligent), m_alarm(alarm)
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(QString());
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    if (m_deviceManager)
        m_deviceManager->AddObserver(this);
    if (m_intelligent)
        m_registered =
            m_intelligent->RegisterCallback(&CAddGatherFaceLibrary::FaceDbCallback, this) == 0;
    const QRect screen = QApplication::desktop()->screenGeometry(page);
    setGeometry(screen.x() + (screen.width() - kWidth) / 2,
                screen.y() + (screen.height() - kHeight) / 2, kWidth, kHeight);
    m_progress = new CBatchRegisterProgress(this);

    m_answerTimer.setSingleShot(true);
    m_answerTimer.setInterval(kAnswerTimeoutMs);
    connect(&m_answerTimer, &QTimer::timeout, this, &CAddGatherFaceLibrary::OnAnswerTimeout);
    connect(this, &ZtCustomDialog::SignalOkButtonClicked, this, &CAddGatherFaceLibrary::OnBtnOK);
    connect(this, &ZtCustomDialog::SignalCancelButtonClicked, this,
            &CAddGatherFaceLibrary::OnBtnCancel);
    connect(m_ui->btnSearch, &QPushButton::clicked, this,
            &CAddGatherFaceLibrary::OnBtnSearchFaceLibrary);
    connect(m_ui->TableTreeView, &QAbstractItemView::clicked, this,
            &CAddGatherFaceLibrary::OnCheckTreeView);
    connect(this, &CAddGatherFaceLibrary::SignalSearchFinish, this,
            &CAddGatherFaceLibrary::OnSearchFinish, Qt::QueuedConnection);
    connect(this, &CAddGatherFaceLibrary::SignalOperateDBNotify, this,
            &CAddGatherFaceLibrary::OnOperateDBNotify, Qt::QueuedConnection);
    InitTable();
    InitDeviceCombo();
}

CAddGatherFaceLibrary::~CAddGatherFaceLibrary()
{
    // No platform call reaches this dialog once this returns; then the run may go.
    if (m_registered)
        m_intelligent->UnregisterCallback(&CAddGatherFaceLibrary::FaceDbCallback, this);
    if (m_deviceManager)
        m_deviceManager->RemoveObserver(this);
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    m_ledger.Clear();
}

int CAddGatherFaceLibrary::OnDeviceChangeNotify(const DeviceNotifyMessage* message)
{
    return message ? 0 : -1;
}

int CAddGatherFaceLibrary::OnDeviceStatusNotify(const DeviceNotifyMessage* message)
{
    return message ? 0 : -1;
}

void CAddGatherFaceLibrary::InitTable()
{
    m_model = new CGroupInfoTableModel(this);
    m_model->HideOperationColumn();
    m_model->SetHeaderCheckable(false);
    ZtGUI::ZtTableView* table = m_ui->TableTreeView;
    table->setModel(m_model);
    table->setRootIsDecorated(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {70, 260, 260, 240};
    for (int c = 0; c < 4; ++c)
        table->setColumnWidth(c, widths[c]);
}

void CAddGatherFaceLibrary::InitDeviceCombo()
{
    m_ui->cmbDevice->clear();
    for (const OnlineFaceDevice& device : OnlineFaceDevices(m_deviceManager))
        m_ui->cmbDevice->addItem(device.name, QVariant::fromValue<qlonglong>(device.id));
}

void CAddGatherFaceLibrary::OnBtnSearchFaceLibrary()
{
    m_model->ClearRows();
    if (!m_intelligent)
        return;
    const int64_t device = m_ui->cmbDevice->currentData().toLongLong();
    std::string all;
    const CRequestLedger::Token token = m_ledger.Add(device, Halvik::kMsgQueryFaceGroup);
    if (m_intelligent->QueryFaceGroup(device, &all) != 0) {
        m_ledger.Remove(token);
        notify(tr("Query face library failed!"));
    }
}

int CAddGatherFaceLibrary::FaceDbCallback(int, const Halvik::HalvikCBMessage* message, void* user)
{
    auto* self = static_cast<CAddGatherFaceLibrary*>(user);
    if (!message || !self || !self->m_page || self->m_page->GetPageId() != kGatherPage)
        return -1;
    const int64_t device = message->deviceId;
    if (message->messageType == Halvik::kMsgPersonOperated) {
        const auto* answer = reinterpret_cast<const Halvik::PersonOperateMsg*>(message);
        const CRequestLedger::Token token = self->m_ledger.TakeToken(
            CRequestLedger::FromUser(answer->user), device, Halvik::kMsgPersonOperated);
        if (self->m_ledger.KeepOrDrop(
                answer->operation.operation == Halvik::PersonOperateAdd ? token : 0))
            emit self->SignalOperateDBNotify(message->result, token);
    } else if (message->messageType == Halvik::kMsgQueryFaceGroup) {
        if (!self->m_ledger.KeepOrDrop(
                self->m_ledger.TakeOldest(device, Halvik::kMsgQueryFaceGroup)))
            return 0;
        const auto* answer = reinterpret_cast<const Halvik::QueryFaceGroupMsg*>(message);
        {
            QMutexLocker lock(&self->m_mutex);
            self->m_groups = answer->groups;
        }
        emit self->SignalSearchFinish(message->result, device,
                                      QString::fromStdString(answer->groupId));
    }
    return 0;
}

void CAddGatherFaceLibrary::OnSearchFinish(int nRet, qint64, QString strGroupID)
{
    if (nRet != 0) {
        notify(tr("Query face library failed!"));
        return;
    }
    if (strGroupID.isEmpty())
        FillGroupTable();
    notify(tr("Query face library successful!"));
}

void CAddGatherFaceLibrary::FillGroupTable()
{
    QList<FaceGroupInfo> groups;
    QMutexLocker lock(&m_mutex);
    for (const Halvik::FaceLibraryGroupRecord& record : m_groups) {
        if (record.groupId.empty())
            continue;
        FaceGroupInfo info = groupInfoOf(record);
        DeviceInfoRecord device;
        if (m_deviceManager && m_deviceManager->GetDeviceInfo(record.deviceId, &device) == 0)
            info.deviceName = QString::fromStdString(device.name);
        groups.append(info);
    }
    m_model->SetGroups(groups);
}

void CAddGatherFaceLibrary::OnCheckTreeView(const QModelIndex& miItem)
{
    if (m_model && miItem.isValid())
        m_model->CheckOnlyRow(miItem.row());
}

int CAddGatherFaceLibrary::QueryBlacklistFlag(int64_t deviceId, const std::string& groupId)
{
    if (!m_alarm)
        return -1;
    return FaceLibraryBlacklist::QueryFlag(m_alarm, deviceId, QString::fromStdString(groupId));
}

void CAddGatherFaceLibrary::OnBtnOK()
{
    const int row = m_model->GetFirstCheckedRow();
    if (row < 0) {
        // Without a library the run would go to whatever library an earlier OK chose.
        ZtGUI::ZtMessageBox::ShowInformation(
            this, tr("Prompt"), tr("Please select at least one item!"), ZtGUI::ZtMessageBox::Yes);
        return;
    }
    const QString groupId = m_model->GetGroupId(row);
    FaceGroupInfo selected;
    bool found = false;
    {
        QMutexLocker lock(&m_mutex);
        for (const Halvik::FaceLibraryGroupRecord& record : m_groups) {
            if (QString::fromStdString(record.groupId) != groupId)
                continue;
            selected = groupInfoOf(record);
            found = true;
            break;
        }
    }
    selected.deviceName = m_model->GetDeviceName(row);
    if (!found)
        return;
    selected.blacklist = QueryBlacklistFlag(selected.deviceId, groupId.toStdString());
    m_selected = selected;

    QVector<Person_info> persons;
    if (m_page)
        m_page->GetGatherList(persons);
    if (persons.isEmpty())
        return;

    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    m_thread = new QRegisterAllThread(this);
    m_thread->SetGroupInfo(m_selected);
    m_thread->SetPersonList(persons);
    m_thread->SetSdkInterface(m_intelligent);
    m_thread->SetLedger(&m_ledger);
    connect(m_thread, &QRegisterAllThread::SignalSent, this, &CAddGatherFaceLibrary::OnSent);
    connect(m_thread, &QRegisterAllThread::SignalRefused, this, &CAddGatherFaceLibrary::OnRefused);
    connect(m_thread, &QThread::finished, this, [this] {
        // Persons the thread never sent (no interface) end as failed.
        if (m_batch.IsFinished())
            return;
        m_batch.FailUnsent();
        ShowBatch(QString());
    });
    m_batch.Start(persons);
    m_progress->SetProgress(0);
    m_progress->SetRegisterState(0);
    m_progress->SetSuccessCount(0);
    m_progress->SetFailedCount(0);
    m_progress->SetOkEnabled(false);
    m_progress->show();
    m_answerTimer.start();
    m_thread->start();
}

void CAddGatherFaceLibrary::OnSent(quint64 token, int index)
{
    m_batch.Sent(token, index);
    m_answerTimer.start();
}

void CAddGatherFaceLibrary::OnRefused(int index)
{
    m_batch.Refused(index);
    ShowBatch(tr("failed to add person info"));
}

void CAddGatherFaceLibrary::OnOperateDBNotify(int iResult, quint64 token)
{
    if (!m_batch.Answered(token, iResult))
        return;
    m_answerTimer.start();
    ShowBatch(iResult == 0 ? tr("success to add person info") : tr("failed to add person info"));
}

void CAddGatherFaceLibrary::OnAnswerTimeout()
{
    for (quint64 token : m_batch.Expire())
        m_ledger.Remove(token);
    ShowBatch(QString());
}

void CAddGatherFaceLibrary::ShowBatch(const QString& notice)
{
    m_progress->show();
    m_progress->SetProgress(m_batch.Percent());
    m_progress->SetSuccessCount(m_batch.Successes());
    m_progress->SetFailedCount(m_batch.Failures());
    if (m_batch.IsFinished())
        EndRun();
    if (!notice.isEmpty())
        notify(notice);
}

void CAddGatherFaceLibrary::EndRun()
{
    m_answerTimer.stop();
    m_progress->SetRegisterState(1);
    m_progress->SetOkEnabled(true);
}

void CAddGatherFaceLibrary::OnBtnCancel()
{
    reject();
}

} // namespace Orlenta
