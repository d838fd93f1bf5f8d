#pragma once

#include "Common/RunWithWaitDialogState.h"
#include "ConfigManager/FaceDBParts/DevNameItem.h"
#include "ConfigManager/FaceDBConfig/FaceLibraryChannelPlan.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <Halvik/FaceLibraryGroupRecord.h>
#include <Halvik/HalvikCBMessage.h>
#include <QuarnLogic/IQuarnLogicObserver.h>
#include <ZtGUI/ItemPixmapValue.h>

#include <QByteArray>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QQueue>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class QButtonGroup;
namespace Ui {
class CFaceDatabaseConfig;
}
namespace Halvik {
class IHalvikIntelligent;
class IHalvikAlarm;
} // namespace Halvik
namespace QuarnLogic {
class IDeviceManager;
}

namespace Orlenta {

class CGroupInfoTableModel;
class CReAbstractFeatureProgressMgr;
class CFaceDBTransfer;

/// The "FaceDatabase config" page: the face libraries of the chosen recognition devices, listed,
/// added, edited (name, blacklist flag, defence channels), deleted, re-extracted, exported to and
/// imported from library files.
///
/// Every device request is answered by a platform message; the relay copies what it needs on the
/// platform's thread and hands it to the main thread, where an answer counts only when it fits a
/// request of this page that is still pending.
class CFaceDatabaseConfig : public QWidget, public QuarnLogic::IQuarnLogicObserver
{
    Q_OBJECT
public:
    enum EnSearchType
    {
        SearchByOperator = 0,
        SearchAfterAdd = 1,
        SearchRefresh = 2,
        SearchNone = 3,
    };

    static constexpr int kPageIndex = 3;
    static constexpr int kWaitLimitMs = 120000;

    explicit CFaceDatabaseConfig(QWidget* parent = nullptr);
    ~CFaceDatabaseConfig() override;

    void SetResourceManager(ResourceManagerList* list);
    /// The list the frame handed over; null before.
    ResourceManagerList* ResourceList() const { return m_resources; }
    /// The host's services, as SetResourceManager finds them (tests hand them in directly).
    void SetServices(Halvik::IHalvikIntelligent* intelligent, Halvik::IHalvikAlarm* alarm,
                     QuarnLogic::IDeviceManager* deviceManager);
    /// The index of the page the frame shows; platform messages count only while it is 3.
    void SetCurrentPage(int index);
    int CurrentPage() const { return m_pageIndex; }

    /// Sets the reply flag: every wait that runs now ends.
    void SetReplyFlag();
    /// Empties the sex and certificate-type filters and fills them again.
    void RefillFilterCombos();
    /// Back to the library panel, with its tab button checked.
    void ShowLibraryPanel();

    CGroupInfoTableModel* Model() const { return m_model; }
    CFaceDBTransfer* Transfer() const { return m_transfer; }
    RunWithWaitDialogState& WaitState() { return m_wait; }

    static int OnIntelligentMessage(int handle, const Halvik::HalvikCBMessage* message, void* user);
    int OnDeviceChangeNotify(const DeviceNotifyMessage* message) override;
    int OnDeviceStatusNotify(const DeviceNotifyMessage* message) override;

public slots:
    void OnBtnSearchGroupInfo(int type);
    void OnBtnResetSearchInfo();
    void OnBtnAdd();
    void OnBtnDel();
    void OnBtnReAbstractGroup();
    /// role: 436 details, 437 modify, 438 delete, 440 export the persons.
    void OnOperateBtnClicked(const QModelIndex& index,
                             ZtGUI::struTreeViewData::ZtItemDataRole role);
    void OnBtnFaceGroup();
    void OnBtnGroupDetail();
    void OnBtnImport();
    void OnBtnExport();
    void OnSearchFinish(int iRet);
    void OnUpdateDev(qlonglong iDevID);
    void OnStopReabstractGroupInfo();
    void OnBtnFinish();
    void OnReAbstractProgress(int percent);
    /// Opens the re-extraction progress at 0 with its "Stop" button (modeless).
    void OnShowProgressWidget();
    /// Renames the library of row on its device (the in-table editor's answer); its channels are
    /// left as they are.
    void OnGroupNameChanged(int row, const QString& newName, const QString& oldName);

signals:
    void SignalSearchFinish(int iRet);
    void SignalUpdateDev(qlonglong iDevID);
    void SignalReAbstractProgress(int percent);
    void SignalShowProgressWidget();
    // Copies of the platform's answers, handed to the main thread in arrival order.
    void SignalQueryAnswer(qlonglong device, int error, QString groupId,
                           QVector<Halvik::FaceLibraryGroupRecord> groups);
    void SignalOperateAnswer(qlonglong device, int error, int operation, QString groupId,
                             QString echoedId, QString name);
    void SignalLinkageAnswer(qlonglong device, int error, int operation);
    void SignalChannelAnswer(qlonglong device, int type, int error);
    void SignalReAbstractAnswer(qlonglong device, int type, int error, int token);
    void SignalFaceDBImportInfo(qlonglong iHandle, qlonglong iDeviceID);
    void SignalFaceDBImportProcess(int progress, int value, int state);
    void SignalSuccessStopImport();
    void SignalFaceDBExportInfo(qlonglong iHandle, qlonglong iDeviceID, QString groupId);
    void SignalFaceDBExportProcess(int progress, int state, QByteArray chunk);
    void SignalSuccessStopExport();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct PendingQuery
    {
        int64_t device = 0;
        QString groupId;
        bool forLinkage = false;
    };

    void fillDeviceCombo();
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

    void onQueryAnswer(qlonglong device, int error, QString groupId,
                       QVector<Halvik::FaceLibraryGroupRecord> groups);
    void onOperateAnswer(qlonglong device, int error, int operation, QString groupId,
                         QString echoedId, QString name);
    void onLinkageAnswer(qlonglong device, int error, int operation);
    void onChannelAnswer(qlonglong device, int type, int error);
    void onReAbstractAnswer(qlonglong device, int type, int error, int token);

    std::unique_ptr<Ui::CFaceDatabaseConfig> m_ui;
    QString m_skin;
    CGroupInfoTableModel* m_model = nullptr;
    QButtonGroup* m_tabGroup = nullptr;
    std::unique_ptr<CReAbstractFeatureProgressMgr> m_reAbstractDialog;
    CFaceDBTransfer* m_transfer = nullptr;

    ResourceManagerList* m_resources = nullptr;
    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
    Halvik::IHalvikAlarm* m_alarm = nullptr;
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
    bool m_callbackRegistered = false;
    bool m_observerAdded = false;

    bool m_success = true;
    int m_currentOperation = 0;
    int m_searchType = SearchNone;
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

    std::atomic<int> m_pageIndex{0};
    RunWithWaitDialogState m_wait;
};

} // namespace Orlenta
