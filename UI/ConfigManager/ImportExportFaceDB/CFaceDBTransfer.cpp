#include "ConfigManager/ImportExportFaceDB/CFaceDBTransfer.h"

#include "Common/CRequestLedger.h"
#include "Common/SafePath.h"
#include "ConfigManager/ImportExportFaceDB/CExportFaceDB.h"
#include "ConfigManager/ImportExportFaceDB/CExportProgress.h"
#include "ConfigManager/ImportExportFaceDB/CImportFaceDB.h"
#include "ConfigManager/ImportExportFaceDB/CImportProgress.h"
#include "ConfigManager/ImportExportFaceDB/FaceDBExportQueue.h"
#include "ConfigManager/ImportExportFaceDB/FaceDBImportQueue.h"

#include <Halvik/FaceDBTasks.h>
#include <Halvik/FaceLibraryMessages.h>
#include <Halvik/IHalvikIntelligent.h>
#include <QuarnLogic/IDeviceManager.h>
#include <ZtGUI/ZtMessageNotify.h>

#include <QWidget>

#include <cstring>

namespace Orlenta {
namespace {

constexpr int kStateOffline = 14;
constexpr int kStateStartFailed = 7;

// Copies text into a fixed field of a request, refusing what does not fit with its terminator.
bool copyField(char* field, size_t size, const QByteArray& value)
{
    if (static_cast<size_t>(value.size()) >= size)
        return false;
    std::memset(field, 0, size);
    std::memcpy(field, value.constData(), static_cast<size_t>(value.size()));
    return true;
}

// Fills the library id, password and device of an import or export request and hands it to send;
// the password is wiped from the request whatever the outcome.
template <typename Request, typename Task, typename Send>
int sendTaskRequest(Request& request, const Task& task, Send send)
{
    request.deviceId = task.deviceId;
    int result = -1;
    if (copyField(request.groupId, sizeof(request.groupId), task.libraryId.toUtf8()) &&
        copyField(request.password, sizeof(request.password), task.password.toUtf8()))
        result = send(&request);
    std::memset(request.password, 0, sizeof(request.password));
    return result;
}

} // namespace

/// The import queue's requests, through the intelligent interface.
class CFaceDBTransfer::ImportPort : public FaceDBImportQueue::Port
{
public:
    explicit ImportPort(CFaceDBTransfer* owner) : m_owner(owner) {}

    int StartImport(const FaceDBImportQueue::Task& task) override
    {
        if (!m_owner->m_intelligent)
            return -1;
        const std::string path = StoredPath(task.path);
        if (path.size() >= m_owner->m_importPath.size())
            return -1;
        Halvik::FaceDBImportTask_t request;
        return sendTaskRequest(request, task, [&](Halvik::FaceDBImportTask_t* filled) {
            m_owner->m_importPath.fill('\0');
            std::memcpy(m_owner->m_importPath.data(), path.data(), path.size());
            filled->path = m_owner->m_importPath.data();
            return m_owner->Send(
                task.deviceId, Halvik::kMsgImportStarted, Halvik::kMsgImportProgress,
                [&] { return m_owner->m_intelligent->StartImportFaceDB(task.deviceId, filled); });
        });
    }

    int StopImport(int64_t deviceId, int64_t handle) override
    {
        if (!m_owner->m_intelligent)
            return -1;
        return m_owner->Send(deviceId, Halvik::kMsgImportStopped, 0, [&] {
            return m_owner->m_intelligent->StopImportFaceDB(deviceId, handle);
        });
    }

private:
    CFaceDBTransfer* m_owner;
};

/// The export queue's requests, through the intelligent interface.
class CFaceDBTransfer::ExportPort : public FaceDBExportQueue::Port
{
public:
    explicit ExportPort(CFaceDBTransfer* owner) : m_owner(owner) {}

    int StartExport(const FaceDBExportQueue::Task& task) override
    {
        if (!m_owner->m_intelligent)
            return -1;
        Halvik::FaceDBExportTask_t request;
        return sendTaskRequest(request, task, [this, &task](Halvik::FaceDBExportTask_t* filled) {
            return m_owner->Send(
                task.deviceId, Halvik::kMsgExportStarted, Halvik::kMsgExportProgress,
                [&] { return m_owner->m_intelligent->StartExportFaceDB(task.deviceId, filled); });
        });
    }

    int StopExport(int64_t deviceId, int64_t handle) override
    {
        if (!m_owner->m_intelligent)
            return -1;
        return m_owner->Send(deviceId, Halvik::kMsgExportStopped, 0, [&] {
            return m_owner->m_intelligent->StopExportFaceDB(deviceId, handle);
        });
    }

private:
    CFaceDBTransfer* m_owner;
};

CFaceDBTransfer::CFaceDBTransfer(QWidget* page)
    : QObject(page), m_page(page), m_importDialog(std::make_unique<CImportProgress>()),
      m_exportDialog(std::make_unique<CExportProgress>()),
      m_importPort(std::make_unique<ImportPort>(this)),
      m_exportPort(std::make_unique<ExportPort>(this)),
      m_importQueue(std::make_unique<FaceDBImportQueue>(m_importPort.get())),
      m_exportQueue(std::make_unique<FaceDBExportQueue>(m_exportPort.get()))
{
    connect(m_importDialog.get(), &CImportProgress::signalStopImport, m_importQueue.get(),
            &FaceDBImportQueue::OnOperatorEnd);
    connect(m_importDialog.get(), &CImportProgress::signalFinishImport, m_importQueue.get(),
            &FaceDBImportQueue::OnOperatorEnd);
    connect(m_importDialog.get(), &CImportProgress::signalTryImport, m_importQueue.get(),
            &FaceDBImportQueue::OnRetry);
    connect(m_importQueue.get(), &FaceDBImportQueue::SignalStalled, m_importDialog.get(),
            &CImportProgress::OnOverTime);
    connect(m_importQueue.get(), &FaceDBImportQueue::SignalTaskStarted, this,
            &CFaceDBTransfer::onImportTaskStarted);
    connect(m_importQueue.get(), &FaceDBImportQueue::SignalStartFailed, m_importDialog.get(),
            [this] { m_importDialog->SetImportState(kStateStartFailed); });
    connect(m_importQueue.get(), &FaceDBImportQueue::SignalQueueEmpty, this,
            &CFaceDBTransfer::onImportQueueEmpty);
    connect(m_exportDialog.get(), &CExportProgress::signalStopExport, m_exportQueue.get(),
            &FaceDBExportQueue::OnOperatorStop);
    connect(m_exportDialog.get(), &CExportProgress::signalCloseDlg, this,
            &CFaceDBTransfer::onCloseExportDlg);
    connect(m_exportQueue.get(), &FaceDBExportQueue::SignalTaskStarted, this,
            &CFaceDBTransfer::onExportTaskStarted);
    connect(m_exportQueue.get(), &FaceDBExportQueue::SignalFinished, this,
            &CFaceDBTransfer::onExportFinished);
}

CFaceDBTransfer::~CFaceDBTransfer()
{
    m_importPath.fill('\0');
}

void CFaceDBTransfer::SetServices(Halvik::IHalvikIntelligent* intelligent,
                                  QuarnLogic::IDeviceManager* deviceManager, CRequestLedger* ledger)
{
    m_intelligent = intelligent;
    m_deviceManager = deviceManager;
    m_ledger = ledger;
}

int CFaceDBTransfer::Send(int64_t device, uint32_t family, uint32_t progress,
                          const std::function<int()>& request)
{
    if (!m_ledger)
        return request();
    // One transfer of a kind runs at a time: the progress of an earlier one is over.
    if (progress != 0) {
        m_ledger->RemoveFamily(progress);
        m_ledger->Add(device, progress);
    }
    const CRequestLedger::Token token = m_ledger->Add(device, family);
    const int result = request();
    if (result != 0) {
        m_ledger->Remove(token);
        if (progress != 0)
            m_ledger->RemoveFamily(progress, device);
    }
    return result;
}

bool CFaceDBTransfer::IsImporting() const
{
    return m_importQueue->IsImporting();
}

void CFaceDBTransfer::RunImport()
{
    CImportFaceDB dialog(m_page);
    dialog.SetDeviceManager(m_deviceManager);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.GetFilePath();
    if (path.isEmpty())
        return;
    QList<FaceDBImportQueue::Task> tasks;
    for (int i = 0; i < dialog.GetSelectedCount(); ++i)
        tasks.append(
            {dialog.GetSelectedDeviceId(i), QStringLiteral("2"), dialog.GetPassword(), path});
    m_importQueue->Start(tasks);
    m_importDialog->exec();
}

void CFaceDBTransfer::onImportTaskStarted(qlonglong device)
{
    m_importDialog->SetImportState(1);
    m_importDialog->SetState(0);
    DeviceInfoRecord record;
    if (m_deviceManager && m_deviceManager->GetDeviceInfo(device, &record) == 0)
        m_importDialog->SetDeviceInfo(record);
}

void CFaceDBTransfer::OnImportStarted(qlonglong handle, qlonglong device)
{
    m_importQueue->OnStarted(handle, device);
}

void CFaceDBTransfer::OnImportProgress(int progress, int /*value*/, int state)
{
    if (!m_importQueue->IsImporting())
        return;
    m_importProgress = progress;
    m_importDialog->ShowImportProgress(progress, state);
    switch (state) {
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
        m_importDialog->SetState(1);
        break;
    default:
        break;
    }
    m_importQueue->OnProgress(progress, state);
}

void CFaceDBTransfer::OnImportStopped()
{
    m_importQueue->OnStopped();
}

void CFaceDBTransfer::onImportQueueEmpty(bool closeDialog)
{
    if (m_ledger)
        m_ledger->RemoveFamily(Halvik::kMsgImportProgress);
    m_importDialog->SetState(1);
    if (closeDialog)
        m_importDialog->done(QDialog::Accepted);
}

void CFaceDBTransfer::RunExport(const QList<QPair<int64_t, QString>>& libraries)
{
    CExportFaceDB dialog(m_page);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString folder = dialog.GetFolder();
    if (folder.isEmpty())
        return;
    QList<FaceDBExportQueue::Task> tasks;
    for (const auto& library : libraries)
        tasks.append({library.first, library.second, dialog.GetPassword()});
    m_exportDialog->SetValue(0);
    m_exportDialog->SetExportState(0);
    m_exportDialog->SetState(0);
    m_exportDialogOpen = true;
    m_page->setEnabled(false);
    m_exportQueue->Start(folder, tasks);
    if (m_exportDialogOpen)
        m_exportDialog->exec();
}

void CFaceDBTransfer::onExportTaskStarted(qlonglong device)
{
    DeviceInfoRecord record;
    if (m_deviceManager && m_deviceManager->GetDeviceInfo(device, &record) == 0)
        m_exportDialog->SetDeviceInfo(record);
}

void CFaceDBTransfer::OnExportStarted(qlonglong handle, qlonglong device, const QString& groupId)
{
    m_exportQueue->OnStarted(handle, device, groupId);
}

void CFaceDBTransfer::OnExportProgress(int progress, int state, const QByteArray& chunk)
{
    if (!m_exportQueue->IsRunning())
        return;
    m_exportProgress = progress;
    if (m_deviceManager && m_deviceManager->IsDeviceOnline(m_exportQueue->CurrentTask().deviceId))
        m_exportDialog->ShowExportProgress(progress, state);
    m_exportQueue->OnProgress(progress, state, chunk);
}

void CFaceDBTransfer::OnExportStopped()
{
    m_exportQueue->OnStopped();
}

void CFaceDBTransfer::onExportFinished(bool ok)
{
    if (m_ledger)
        m_ledger->RemoveFamily(Halvik::kMsgExportProgress);
    if (ok)
        m_exportDialog->ExportFinished();
    else
        m_exportDialog->ExportFailed();
    for (const QString& file : m_exportQueue->WrittenFiles())
        ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddFileNotification(
            tr("export finished"), file);
}

void CFaceDBTransfer::onCloseExportDlg()
{
    m_exportDialogOpen = false;
    m_page->setEnabled(true);
}

bool CFaceDBTransfer::OnDeviceOffline(int64_t device)
{
    DeviceInfoRecord record;
    if (m_exportDialogOpen) {
        m_exportDialog->GetDeviceInfo(&record);
        if (record.deviceId == device) {
            m_exportDialog->ShowExportProgress(m_exportProgress, kStateOffline);
            return true;
        }
    }
    if (!m_importQueue->IsImporting())
        return false;
    m_importDialog->GetDeviceInfo(&record);
    if (record.deviceId != device)
        return false;
    m_importDialog->ShowImportProgress(m_importProgress, kStateOffline);
    return true;
}

} // namespace Orlenta
