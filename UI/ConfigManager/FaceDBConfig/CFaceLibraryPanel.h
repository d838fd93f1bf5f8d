#pragma once

#include "Common/CRequestLedger.h"
#include "Common/RunWithWaitDialogState.h"
#include "ConfigManager/FaceDBConfig/FaceLibraryChannelPlan.h"
#include "ConfigManager/FaceDBConfig/FaceLibraryOutcome.h"
#include "ConfigManager/FaceDBParts/DevNameItem.h"

#include <Halvik/FaceLibraryGroupRecord.h>
#include <ZtGUI/ItemPixmapValue.h>

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QDevNameComboBox;
class QWidget;
namespace Halvik {
class IHalvikIntelligent;
class IHalvikAlarm;
} // namespace Halvik
namespace QuarnLogic {
class IDeviceManager;
}
namespace ZtGUI {
class ZtTableView;
}

namespace Orlenta {

class CFaceDBTransfer;
class CGroupInfoTableModel;
class CReAbstractFeatureProgressMgr;

/// The "Face group" tab of the library page: the libraries of the chosen devices in the table,
/// their queries, add, modify, rename and delete, the defence channels that follow an add or a
/// modify, the re-extraction of whole libraries, and the launch of imports and exports.
///
/// Every request is recorded in the page's ledger; the page relays the answers the ledger owns to
/// the On...Answer slots, which report each as a FaceLibraryOutcome (signal Outcome). The page
/// hands that code back through its own SignalSearchFinish to OnOutcome, one handler a code.
class CFaceLibraryPanel : public QObject
{
    Q_OBJECT
public:
    /// host: the page, parent of the dialogs and the waits; devices: its device choice; table:
    /// the library table; ledger: where the page's requests are recorded.
    CFaceLibraryPanel(QWidget* host, QDevNameComboBox* devices, ZtGUI::ZtTableView* table,
                      CRequestLedger* ledger);
    ~CFaceLibraryPanel() override;

    void SetServices(Halvik::IHalvikIntelligent* intelligent, Halvik::IHalvikAlarm* alarm,
                     QuarnLogic::IDeviceManager* deviceManager);

    CGroupInfoTableModel* Model() const { return m_model; }
    CFaceDBTransfer* Transfer() const { return m_transfer; }
    RunWithWaitDialogState& WaitState() { return m_wait; }
    /// Ends every wait that runs now.
    void SetReplyFlag() { m_wait.Finish(); }

    void SearchGroupInfo(int type);
    /// The checked libraries as "<device>#<library id>#<person count>"; remember: the checked
    /// rows are remembered, so that a refresh keeps them checked.
    QList<QString> CheckedLibraries(bool remember);
    /// The library of a table row, with its blacklist flag; false when the row names none.
    bool RowLibrary(const QModelIndex& index, int64_t* device,
                    Halvik::FaceLibraryGroupRecord* library) const;
    void Add();
    void Delete();
    void ReAbstractGroups();
    void OperateRow(const QModelIndex& index, ZtGUI::struTreeViewData::ZtItemDataRole role);
    void RenameRow(int row, const QString& newName);
    void Import();
    void Export();
    void StopReAbstract();
    void FinishReAbstract();
    void ShowReAbstractProgress(int percent);
    void OpenReAbstractProgress();
    /// A device went offline: a transfer on it ends and the table is queried again.
    void DeviceOffline(int64_t device);
    /// Handles one outcome code (needs the intelligent interface); codes outside 1 to 19 are
    /// ignored.
    void OnOutcome(int code);

    // The answers the page's ledger owns, on the main thread.
    void OnQueryAnswer(qlonglong device, int error, QString groupId,
                       QVector<Halvik::FaceLibraryGroupRecord> groups);
    void OnOperateAnswer(qlonglong device, int error, int operation, QString groupId,
                         QString echoedId, QString name);
    void OnLinkageAnswer(qlonglong device, int error, int operation);
    void OnChannelAnswer(qlonglong device, int type, int error);
    void OnReAbstractAnswer(qlonglong device, int type, int error, int token);

signals:
    void Outcome(int code);
    void ReAbstractProgress(int percent);
    void ShowProgressWidget();

private:
    struct PendingQuery
    {
        int64_t device = 0;
        QString groupId;
        bool forLinkage = false;
    };
    using Handler = void (CFaceLibraryPanel::*)();

    void report(FaceLibraryOutcome outcome) { emit Outcome(ToCode(outcome)); }
    void startWait();
    void waitForReply();
    void showOperationStatus();
    void showText(const QString& text);
    void fillLibraryTable();
    void rememberCheckedRows();
    void collectCheckedLibraries();
    const Halvik::FaceLibraryGroupRecord* findLibrary(int64_t device, const QString& id) const;
    void queryLibrary(int64_t device, const QString& id, bool forLinkage = false);
    void operate(int64_t device, int operation, Halvik::FaceLibraryGroupRecord record);
    void sendNextDelete();
    void bindDefenceChannels(bool secondPass);
    void endChannelChain();
    void sendLinkage(const std::vector<Halvik::FaceLibraryGroupRecord>& libraries);
    void updateGroup(int64_t device, const QString& id);
    /// Records a request of family in the ledger and sends it; a refused request leaves nothing
    /// pending.
    template <typename Send> int send(int64_t device, uint32_t family, Send&& request)
    {
        const CRequestLedger::Token token = m_ledger->Add(device, family);
        const int result = request();
        if (result != 0)
            m_ledger->Remove(token);
        return result;
    }

    // One handler an outcome.
    void onQueryAnswered();
    void onFailed();
    void onAdded();
    void onModified();
    void onDeleted();
    void onDeleteFailed();
    void onChannelsBound();
    void onBindFailed();
    void onChannelChainFailed();
    void onChannelChainDone();
    void onReAbstractRefused();
    void onReAbstractStarted();
    void onStopConfirmed();
    void onStopFailed();
    /// After an add or a modify: the defence channels, then a refresh of type.
    void afterSave(int type);
    static Handler handlerOf(FaceLibraryOutcome outcome);

    QWidget* m_host;
    QDevNameComboBox* m_devices;
    CRequestLedger* m_ledger;
    CGroupInfoTableModel* m_model;
    std::unique_ptr<CReAbstractFeatureProgressMgr> m_reAbstractDialog;
    CFaceDBTransfer* m_transfer;

    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
    Halvik::IHalvikAlarm* m_alarm = nullptr;
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;

    bool m_success = true;
    int m_currentOperation = 0;
    int m_searchType = 3; ///< CFaceDatabaseConfig::EnSearchType
    int m_pendingBlacklist = 0;
    int64_t m_currentDevice = -1;
    QString m_currentLibraryId;
    std::vector<Halvik::FaceLibraryGroupRecord> m_libraries;
    QList<Halvik::FaceLibraryGroupRecord> m_deleteQueue;
    QList<QPair<int64_t, QString>> m_checkedKeys;
    QList<QString> m_joinIds;
    FaceLibraryChannelPlan::ChannelChanges m_pending;
    QQueue<DevNameItem> m_replyNames;
    QList<PendingQuery> m_pendingQueries;
    QList<QPair<int64_t, int>> m_pendingOperations;
    bool m_linkWithCurrent = false;
    int m_bindBindThreshold = 0;
    int64_t m_linkageDevice = -1;
    int m_channelRequests = 0;
    bool m_channelFailed = false;
    int m_channelOperation = 0;

    int m_reAbstractState = 0;
    bool m_reAbstractStopped = false;
    int m_reAbstractToken = 0;
    int64_t m_reAbstractDevice = -1;
    QList<int64_t> m_reAbstractPending;

    // Last: it goes first, so no wait task outlives the members above.
    RunWithWaitDialogState m_wait;
};

} // namespace Orlenta
