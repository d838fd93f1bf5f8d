// The person operations of the face database detail dialog and their answers.
#include "ConfigManager/FaceDBDetail/CFaceDatabaseDetail.h"
#include "ui_CFaceDatabaseDetail.h"

#include "Common/RunWithWaitDialog.h"
#include "ConfigManager/FaceDBDetail/DetailPageRules.h"
#include "ConfigManager/FaceDBParts/CReAbstractFeatureProgressMgr.h"
#include "ConfigManager/PersonInfoManager/CAddPersonInfo.h"
#include "ConfigManager/PersonInfoManager/CBatchAddPicDlg.h"
#include "ConfigManager/PersonInfoManager/CBatchRegisterProgress.h"
#include "ConfigManager/PersonInfoManager/PersonEntryFill.h"
#include "ConfigManager/PersonInfoManager/PersonOperationBuilder.h"
#include "ConfigManager/PersonInfoManager/QRegisterAllThread.h"

#include <Halvik/FaceLibraryMessages.h>
#include <Halvik/IHalvikIntelligent.h>
#include <Halvik/PersonFindMessages.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtSingleton.h>
#include <ztl/DPrintLog.h>

namespace Orlenta {
namespace {

constexpr int kWaitLimitMs = 600000;
constexpr int kReAbstractMarker = 0;

} // namespace

void CFaceDatabaseDetail::information(const QString& text)
{
    ZtGUI::ZtMessageBox::ShowInformation(this, tr("Prompt"), text, ZtGUI::ZtMessageBox::Yes);
}

bool CFaceDatabaseDetail::question(const QString& text)
{
    return ZtGUI::ZtMessageBox::ShowInformation(
               this, tr("Prompt"), text, ZtGUI::ZtMessageBox::Ok | ZtGUI::ZtMessageBox::Cancel) ==
           ZtGUI::ZtMessageBox::Ok;
}

void CFaceDatabaseDetail::notify(const QString& text)
{
    ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(text);
}

bool CFaceDatabaseDetail::sendOperation(int64_t device, Halvik::OperateFacerecognitionDB_t* record,
                                        const Person_info& person)
{
    if (!m_pIntelligent)
        return false;
    const CRequestLedger::Token token = m_ledger.Add(device, Halvik::kMsgPersonOperated);
    m_operations.insert(token, PendingOperation{person});
    if (m_pIntelligent->OperateFaceDBPerson(device, record, CRequestLedger::ToUser(token)) == 0)
        return true;
    m_ledger.Remove(token);
    m_operations.remove(token);
    return false;
}

void CFaceDatabaseDetail::execPersonDialog(CAddPersonInfo* dialog)
{
    dialog->SetGroupInfo(m_stuGroupInfo);
    dialog->SetSdkInterface(m_pIntelligent);
    dialog->SetRequestLedger(&m_ledger);
    // The request is on its way once the dialog accepts; its answer is handled only after this.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (dialog->RequestToken())
            m_operations.insert(dialog->RequestToken(), PendingOperation{dialog->Result()});
    });
    dialog->exec();
}

void CFaceDatabaseDetail::OnBntAdd()
{
    m_iBatchOperate = 0;
    CAddPersonInfo dialog(m_lDeviceId, 0, Person_info(), this);
    execPersonDialog(&dialog);
}

void CFaceDatabaseDetail::OnModifyItem(Person_info person)
{
    m_bModifyPending = true;
    m_iBatchOperate = 0;
    CAddPersonInfo dialog(0, 1, person, nullptr);
    execPersonDialog(&dialog);
}

void CFaceDatabaseDetail::OnDeleteItem(Person_info person, int batch)
{
    if (batch == 0) {
        if (!question(tr("Are you sure to delete the person?")))
            return;
        // A single delete is a batch of its own: its answer is announced and followed by a find.
        m_iBatchOperate = 0;
        m_bBatchDelete = true;
        m_iSelectedCount = 1;
        m_iSuccessCount = m_iFailedCount = m_iOperateNumber = 0;
    }
    m_iDataBaseOperType = DetailPageRules::OperDelete;
    if (!person.registered) {
        removeLocalPerson(person);
        return;
    }
    Halvik::OperateFacerecognitionDB_t record = PersonOperationBuilder::MakeDeleteOperation(person);
    record.person.groupId = m_stuGroupInfo.groupId.toUtf8().toStdString();
    if (!sendOperation(person.deviceHandle, &record, person))
        OnOperateDBNotify(-1, record, person);
}

void CFaceDatabaseDetail::removeLocalPerson(const Person_info& person)
{
    for (int i = 0; i < m_vecLocalPersons.size(); ++i) {
        if (m_vecLocalPersons[i].localId == person.localId) {
            m_vecLocalPersons.removeAt(i);
            break;
        }
    }
    ShowLocalPage(m_iCurrentPage);
}

void CFaceDatabaseDetail::OnBtnDelete()
{
    m_iBatchOperate = 1;
    m_bBatchDelete = true;
    const QVector<Person_info> persons = chosenPersons();
    if (persons.isEmpty()) {
        information(tr("Please select at least one person info item!"));
        return;
    }
    m_iSelectedCount = persons.size();
    m_iSuccessCount = m_iFailedCount = m_iOperateNumber = 0;
    DeleteSelectedPersons(persons);
}

void CFaceDatabaseDetail::DeleteSelectedPersons(const QVector<Person_info>& persons)
{
    if (!question(tr("Are you sure to delete the selected persons?")))
        return;
    setCheckState(Qt::Unchecked);
    bool sent = false;
    m_wait.Clear();
    for (const Person_info& person : persons) {
        sent = sent || person.registered;
        OnDeleteItem(person, m_iBatchOperate);
    }
    if (sent && !m_wait.IsFinished())
        RunWithWaitDialog(this, &CFaceDatabaseDetail::WaitFinish, this);
}

void CFaceDatabaseDetail::WaitFinish()
{
    m_wait.Poll(kWaitLimitMs);
}

void CFaceDatabaseDetail::OnBtnBatchAdd()
{
    m_iListMode = 1;
    m_iDataBaseOperType = DetailPageRules::OperAdd;
    m_iBatchOperate = 1;
    CBatchAddPicDlg dialog(m_lDeviceId, this);
    connect(&dialog, &CBatchAddPicDlg::SgnLoadLocalPersonInfo, this,
            &CFaceDatabaseDetail::OnLoadLocalPersonInfo);
    dialog.exec();
}

bool CFaceDatabaseDetail::RegisterPersonToDevice(const Person_info& person)
{
    Person_info sent = person;
    sent.groupId = m_stuGroupInfo.groupId;
    sent.groupName = m_stuGroupInfo.groupName;
    sent.uid.clear();
    Halvik::OperateFacerecognitionDB_t record = MakePersonOperation(sent, Halvik::PersonOperateAdd);
    return sendOperation(person.deviceHandle, &record, person);
}

void CFaceDatabaseDetail::OnBtnBatchRegister()
{
    m_vecSelectedPersons = chosenPersons();
    m_bBatchDelete = false;
    m_iBatchOperate = 1;
    m_iDataBaseOperType = DetailPageRules::OperAdd;
    if (m_vecSelectedPersons.isEmpty()) {
        information(tr("Please select at least one person info item!"));
        return;
    }
    setCheckState(Qt::Unchecked);
    m_iSuccessCount = m_iFailedCount = 0;
    // Persons of the device list are registered already: the batch waits only for the others.
    m_iSelectedCount = 0;
    for (const Person_info& person : m_vecSelectedPersons)
        m_iSelectedCount += person.registered ? 0 : 1;
    for (const Person_info& person : m_vecSelectedPersons) {
        if (person.registered)
            continue;
        if (!RegisterPersonToDevice(person)) {
            Halvik::OperateFacerecognitionDB_t refused;
            refused.operation = Halvik::PersonOperateAdd;
            OnOperateDBNotify(-1, refused, person);
        }
    }
    if (m_iSelectedCount == 0)
        information(tr("current selected personnel information has been registered!"));
}

void CFaceDatabaseDetail::OnRegisterAll()
{
    if (m_iListMode != 1 || m_vecLocalPersons.isEmpty()) {
        information(tr("current page personnel information has been registered!"));
        return;
    }
    m_bRegisterAll = true;
    m_iSuccessCount = m_iFailedCount = 0;
    m_vecFailedPersons.clear();
    m_pBatchRegisterProgress->SetProgress(0);
    m_pBatchRegisterProgress->SetSuccessCount(0);
    m_pBatchRegisterProgress->SetFailedCount(0);
    m_pBatchRegisterProgress->SetOkEnabled(false);
    m_pBatchRegisterProgress->show();
    emit SignalStartThread();
}

void CFaceDatabaseDetail::OnStartThread()
{
    // A run still sending finishes before the next one starts; its thread object goes then.
    if (m_pRegisterThread) {
        m_pRegisterThread->wait();
        delete m_pRegisterThread;
    }
    // Reports of an earlier run still queued are not this run's.
    const int run = ++m_registerRun;
    m_pRegisterThread = new QRegisterAllThread(this);
    m_pRegisterThread->SetGroupInfo(m_stuGroupInfo);
    m_pRegisterThread->SetPersonList(m_vecLocalPersons);
    m_pRegisterThread->SetSdkInterface(m_pIntelligent);
    m_pRegisterThread->SetLedger(&m_ledger);
    connect(m_pRegisterThread, &QRegisterAllThread::SignalSent, this,
            [this, run](quint64 token, int index) {
                if (run != m_registerRun)
                    return;
                m_registerBatch.Sent(token, index);
                m_registerTimer.start();
            });
    connect(m_pRegisterThread, &QRegisterAllThread::SignalRefused, this, [this, run](int index) {
        if (run != m_registerRun)
            return;
        m_registerBatch.Refused(index);
        emit SignalManageRegisterAll();
    });
    // Persons the thread never sent (no interface) end as failed when it is done, not at the
    // answer time-out.
    connect(m_pRegisterThread, &QThread::finished, this, [this, run] {
        if (run != m_registerRun || !m_bRegisterAll)
            return;
        m_registerBatch.FailUnsent();
        emit SignalManageRegisterAll();
    });
    // An earlier run may have ended meanwhile; this one runs from here.
    m_bRegisterAll = true;
    m_registerBatch.Start(m_vecLocalPersons);
    m_pBatchRegisterProgress->SetProgress(0);
    m_pBatchRegisterProgress->SetRegisterState(0);
    m_pBatchRegisterProgress->SetSuccessCount(0);
    m_pBatchRegisterProgress->SetFailedCount(0);
    m_pBatchRegisterProgress->show();
    m_registerTimer.start();
    m_pRegisterThread->start();
}

void CFaceDatabaseDetail::OnRegisterTimeout()
{
    if (!m_bRegisterAll)
        return;
    const int before = m_registerBatch.Failures();
    for (quint64 token : m_registerBatch.Expire())
        m_ledger.Remove(token);
    const int unanswered = m_registerBatch.Failures() - before;
    if (unanswered > 0)
        notify(tr("%1 persons were not answered by the device").arg(unanswered));
    emit SignalManageRegisterAll();
}

void CFaceDatabaseDetail::OnManageRegisterAll()
{
    if (m_vecLocalPersons.isEmpty() || !m_bRegisterAll)
        return;
    m_iSuccessCount = m_registerBatch.Successes();
    m_iFailedCount = m_registerBatch.Failures();
    m_pBatchRegisterProgress->SetProgress(m_registerBatch.Percent());
    m_pBatchRegisterProgress->SetSuccessCount(m_iSuccessCount);
    m_pBatchRegisterProgress->SetFailedCount(m_iFailedCount);
    if (!m_registerBatch.IsFinished())
        return;
    m_registerTimer.stop();
    m_vecFailedPersons = m_registerBatch.FailedPersons();
    m_wait.Finish();
    m_pBatchRegisterProgress->SetRegisterState(1);
    m_bRegisterAll = false;
    m_pBatchRegisterProgress->SetOkEnabled(true);
}

void CFaceDatabaseDetail::OnCheckDetail()
{
    OnLoadLocalPersonInfo(m_vecFailedPersons);
}

void CFaceDatabaseDetail::onOperateAnswer(int result, Halvik::OperateFacerecognitionDB_t record,
                                          quint64 token)
{
    if (m_bRegisterAll && m_registerBatch.Answered(token, result)) {
        if (result == 0) {
            m_iDataBaseOperType = DetailPageRules::OperAdd;
            m_bPersonsChanged = true;
        }
        m_registerTimer.start();
        emit SignalManageRegisterAll();
        return;
    }
    const auto it = m_operations.find(token);
    if (it == m_operations.end())
        return;
    // The whole person goes on: a failed registration keeps every field for a retry.
    Person_info person = it->person;
    m_operations.erase(it);
    if (record.operation != Halvik::PersonOperateAdd || result == 0)
        person.uid = QString::fromUtf8(record.person.uid.c_str());
    OnOperateDBNotify(result, record, person);
}

void CFaceDatabaseDetail::OnOperateDBNotify(int iResult,
                                            Halvik::OperateFacerecognitionDB_t stuFaceDBInfo,
                                            Person_info person)
{
    const int operation = stuFaceDBInfo.operation;
    QString text;
    if (iResult != 0) {
        ++m_iFailedCount;
        switch (operation) {
        case Halvik::PersonOperateAdd:
            text = tr("failed to add person info");
            break;
        case Halvik::PersonOperateDelete:
            ++m_iOperateNumber;
            text = tr("failed to delete person info");
            UpdateListWidget(operation, person);
            break;
        case Halvik::PersonOperateModify:
            text = tr("failed to modify person info");
            break;
        case Halvik::PersonOperateDeleteByUid:
            text = tr("failed to delete person info by UID");
            break;
        default:
            break;
        }
    } else {
        ++m_iSuccessCount;
        switch (operation) {
        case Halvik::PersonOperateAdd:
            m_iDataBaseOperType = DetailPageRules::OperAdd;
            m_bPersonsChanged = true;
            text = tr("success to add person info");
            break;
        case Halvik::PersonOperateDelete:
            m_iDataBaseOperType = DetailPageRules::OperDelete;
            m_bPersonsChanged = true;
            text = tr("success to delete person info");
            break;
        case Halvik::PersonOperateModify:
            m_iDataBaseOperType = DetailPageRules::OperModify;
            text = tr("success to modify person info");
            break;
        case Halvik::PersonOperateDeleteByUid:
            m_bPersonsChanged = true;
            text = tr("success to delete person info by UID");
            break;
        default:
            break;
        }
        if (operation == Halvik::PersonOperateDelete)
            ++m_iOperateNumber;
        UpdateListWidget(operation, person);
    }
    const bool batchDone = m_iSuccessCount + m_iFailedCount >= m_iSelectedCount;
    if (batchDone)
        m_wait.Finish();
    if (m_iBatchOperate == 0 && !(operation == Halvik::PersonOperateDelete && m_bBatchDelete)) {
        notify(text);
    } else if (batchDone && m_iSuccessCount + m_iFailedCount == m_iSelectedCount) {
        if (!m_bBatchDelete)
            notify(tr("Batch operation finished"));
        else if (m_iSelectedCount > 1)
            notify(tr("Batch delete finished"));
        else
            notify(iResult == 0 ? tr("success to delete person info")
                                : tr("failed to delete person info"));
    } else if (m_bModifyPending && operation == Halvik::PersonOperateModify) {
        notify(text);
    }
    if (operation == Halvik::PersonOperateModify)
        m_bModifyPending = false;
}

void CFaceDatabaseDetail::UpdateListWidget(int operation, const Person_info& person)
{
    switch (operation) {
    case Halvik::PersonOperateAdd:
        if (m_iListMode == 1) {
            if (m_iBatchOperate == 1)
                removeLocalPerson(person);
        } else {
            m_iDataBaseOperType = DetailPageRules::OperAdd;
            StartPersonSearch();
        }
        break;
    case Halvik::PersonOperateDelete:
        ZTL_LOG(ztl::DLogInfo, "m_iOperateNumber:[%d] m_iSelectedCount[%d]", m_iOperateNumber,
                m_iSelectedCount);
        // One find once every delete of the batch is answered, whatever the order of the
        // results, when any of them removed a person.
        if (m_iOperateNumber >= m_iSelectedCount && m_iSuccessCount > 0) {
            m_iDataBaseOperType = DetailPageRules::OperDelete;
            m_iOperateNumber = 0;
            StartPersonSearch();
        }
        break;
    case Halvik::PersonOperateModify:
        m_iDataBaseOperType = DetailPageRules::OperModify;
        StartPersonSearch();
        break;
    default:
        break;
    }
}

void CFaceDatabaseDetail::OnModelPersonFeature()
{
    if (m_iListMode == 1) {
        information(tr("Please register person info!"));
        return;
    }
    const QVector<Person_info> persons = chosenPersons();
    if (persons.isEmpty()) {
        information(tr("Please select at least one person info item!"));
        return;
    }
    for (const Person_info& person : persons) {
        if (person.modelStatus == 2) {
            information(tr("Some personnel information has been reabstracted!"));
            return;
        }
    }
    m_bModelAll = false;
    m_pReAbstractProgress->SetValue(0);
    m_iSelectedCount = persons.size();
    reAbstract(persons);
}

void CFaceDatabaseDetail::OnModelAllPersonFeature()
{
    if (m_iListMode == 1) {
        information(tr("Please register person info!"));
        return;
    }
    if (m_ui->cmbFeatureState->currentIndex() != 2) {
        information(tr("please select invalid person info!"));
        return;
    }
    m_vecModelAllPersons.clear();
    for (CRequestLedger::Token token : m_modelAllPages)
        m_ledger.Remove(token);
    m_modelAllPages.clear();
    m_bModelAll = true;
    m_pReAbstractProgress->SetValue(0);
    if (m_iTotalCount < 1)
        return;
    const int size = GetPageSize();
    const int pages = DetailPageRules::ModelAllPageCount(m_iTotalCount, size);
    for (int page = 1; page <= pages; ++page)
        RequestSearchPage(m_lFindHandle, (page - 1) * size, size);
}

void CFaceDatabaseDetail::reAbstract(const QVector<Person_info>& persons)
{
    if (!m_pIntelligent || persons.isEmpty())
        return;
    // Each UID goes whole: a cut one would name another person, or nobody.
    std::vector<std::string> uids;
    for (const Person_info& person : persons)
        uids.push_back(person.uid.toUtf8().toStdString());
    m_ledger.Remove(m_reAbstractToken);
    m_ledger.Remove(m_reAbstractProgress);
    m_reAbstractToken = m_ledger.Add(m_lDeviceId, Halvik::kMsgReAbstractPerson);
    m_reAbstractProgress = m_ledger.Add(m_lDeviceId, Halvik::kMsgReAbstractProgress);
    if (m_pIntelligent->ReAbstractPersonFeature(m_lDeviceId, &uids, kReAbstractMarker) != 0) {
        m_ledger.Remove(m_reAbstractToken);
        m_ledger.Remove(m_reAbstractProgress);
        m_reAbstractToken = m_reAbstractProgress = 0;
        OnReAbstractPersonInfo(-1);
    }
}

void CFaceDatabaseDetail::OnReAbstractPersonInfo(int result)
{
    m_reAbstractToken = 0;
    if (result != 0) {
        m_ledger.Remove(m_reAbstractProgress);
        m_reAbstractProgress = 0;
    }
    notify(result == 0 ? tr("Reabstract group info Success!")
                       : tr("Reabstract group info failed!"));
}

void CFaceDatabaseDetail::OnReAbstractProgress(int percent)
{
    m_pReAbstractProgress->SetValue(percent);
    if (percent >= 100) {
        m_ledger.Remove(m_reAbstractProgress);
        m_reAbstractProgress = 0;
        m_pReAbstractProgress->SetState(1);
    }
}

void CFaceDatabaseDetail::OnBtnFinish()
{
    m_pReAbstractProgress->close();
}

} // namespace Orlenta
