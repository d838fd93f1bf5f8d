#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
namespace Halvik {
class IHalvikIntelligent;
}
namespace QuarnLogic {
class IDeviceManager;
}

namespace Orlenta {

class CImportProgress;
class CRequestLedger;
class CExportProgress;
class FaceDBImportQueue;
class FaceDBExportQueue;

/// The import and export runs of the face library page: the dialogs that ask for them, their
/// queues with the platform requests, and the progress dialogs that follow them. The page hands
/// over the platform's answers (already on the main thread).
class CFaceDBTransfer : public QObject
{
    Q_OBJECT
public:
    /// page: the parent of the asking dialogs, disabled while an export runs.
    explicit CFaceDBTransfer(QWidget* page);
    ~CFaceDBTransfer() override;

    /// ledger: where the page that relays the answers records the transfers' requests.
    void SetServices(Halvik::IHalvikIntelligent* intelligent,
                     QuarnLogic::IDeviceManager* deviceManager, CRequestLedger* ledger = nullptr);

    /// Asks for devices, file and password, then imports the file into each device in turn.
    void RunImport();
    /// Asks for folder and password, then exports each (device, library id) in turn.
    void RunExport(const QList<QPair<int64_t, QString>>& libraries);

    void OnImportStarted(qlonglong handle, qlonglong device);
    void OnImportProgress(int progress, int value, int state);
    void OnImportStopped();
    void OnExportStarted(qlonglong handle, qlonglong device, const QString& groupId);
    void OnExportProgress(int progress, int state, const QByteArray& chunk);
    void OnExportStopped();
    /// Shows "Device Offline" in the progress dialog of the run that uses device; false when no
    /// run does.
    bool OnDeviceOffline(int64_t device);

    CImportProgress* ImportDialog() const { return m_importDialog.get(); }
    CExportProgress* ExportDialog() const { return m_exportDialog.get(); }
    bool IsImporting() const;
    bool IsExportDialogOpen() const { return m_exportDialogOpen; }

private:
    /// Records the request (and the progress it starts) in the ledger and sends it.
    int Send(int64_t device, uint32_t family, uint32_t progress,
             const std::function<int()>& request);

    class ImportPort;
    class ExportPort;

    void onImportTaskStarted(qlonglong device);
    void onImportQueueEmpty(bool closeDialog);
    void onExportTaskStarted(qlonglong device);
    void onExportFinished(bool ok);
    void onCloseExportDlg();

    QWidget* m_page = nullptr;
    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
    CRequestLedger* m_ledger = nullptr;
    std::unique_ptr<CImportProgress> m_importDialog;
    std::unique_ptr<CExportProgress> m_exportDialog;
    std::unique_ptr<ImportPort> m_importPort;
    std::unique_ptr<ExportPort> m_exportPort;
    std::unique_ptr<FaceDBImportQueue> m_importQueue;
    std::unique_ptr<FaceDBExportQueue> m_exportQueue;
    int m_importProgress = 0;
    int m_exportProgress = 0;
    bool m_exportDialogOpen = false;
    // The file path of the running import, as the platform reads it from the request.
    std::array<char, 128> m_importPath{};
};

} // namespace Orlenta
