#pragma once

#include "Common/CRequestLedger.h"
#include "Common/FaceGroupInfo.h"
#include "Common/RunWithWaitDialogState.h"
#include "ConfigManager/PersonInfoManager/CPersonFindRecords.h"
#include "ConfigManager/PersonInfoManager/Person_info.h"
#include "ConfigManager/PersonInfoManager/RegisterBatch.h"

#include <Halvik/HalvikCBMessage.h>
#include <Halvik/OperateFacerecognitionDB_t.h>
#include <ZtGUI/ZtCustomDialog.h>

#include <QHash>
#include <QTimer>
#include <QVector>

#include <cstdint>
#include <memory>

namespace Ui {
class CFaceDatabaseDetail;
}
namespace Halvik {
class IHalvikIntelligent;
}
namespace QuarnLogic {
class IDeviceManager;
}
class CPersonTableView;
class QRegisterAllThread;

namespace Orlenta {

class CAddPersonInfo;
class PersonListsView;
class CReAbstractFeatureProgressMgr;
class CBatchRegisterProgress;

/// The modal dialog for the persons of one face library of one device: the persons on the device,
/// found and paged as cards or table rows and filtered, and a local list of persons read from a
/// folder of tagged photos, with the person operations (add, modify, delete, batch add,
/// registration one by one or all at once, feature re-extraction).
///
/// Every request is recorded in the dialog's ledger of pending requests; the platform callback
/// copies an answer only when the ledger says it is one of them and hands the copy to the main
/// thread, so another component's answers and answers to requests the dialog gave up are ignored.
class CFaceDatabaseDetail : public ZtGUI::ZtCustomDialog
{
    Q_OBJECT
public:
    using PagePtr = std::shared_ptr<const CPersonFindRecords::Page>;

    CFaceDatabaseDetail(int64_t deviceId, const FaceGroupInfo& group, QWidget* parent = nullptr);
    ~CFaceDatabaseDetail() override;

    /// Null arguments are ignored; the interface's callback is registered once.
    void SetSdkInterface(Halvik::IHalvikIntelligent* intelligent,
                         QuarnLogic::IDeviceManager* deviceManager);
    /// Shows the modelling controls only for devices that model person features.
    void UpdateModelControls(int64_t deviceId);
    int GetPageSize() const;

    /// Where the device persons' photos are downloaded; the cache folder's
    /// "FaceDetect/CaptureDetail" unless set.
    void SetPhotoFolder(const QString& folder) { m_photoFolder = folder; }
    /// How long a Register All run waits for the next answer before the persons still waiting
    /// count as failed.
    static constexpr int kRegisterAnswerTimeoutMs = 30000;
    void SetRegisterAnswerTimeout(int ms) { m_registerTimer.setInterval(ms); }

    // For the wait-dialog runner and for tests.
    RunWithWaitDialogState& WaitState() { return m_wait; }
    Ui::CFaceDatabaseDetail* Form() const { return m_ui.get(); }
    PersonListsView* CardView() const { return m_pPersonListView; }
    CPersonTableView* TableView() const { return m_pPersonTableView; }
    CBatchRegisterProgress* RegisterProgress() const { return m_pBatchRegisterProgress; }
    CReAbstractFeatureProgressMgr* ReAbstractProgress() const { return m_pReAbstractProgress; }
    const CRequestLedger& Ledger() const { return m_ledger; }
    QVector<Person_info> LocalPersons() const { return m_vecLocalPersons; }
    QVector<Person_info> PagePersons() const { return m_vecPagePersons; }
    QVector<Person_info> FailedPersons() const { return m_vecFailedPersons; }
    int ListMode() const { return m_iListMode; }
    int ViewMode() const { return m_iViewMode; }
    int TotalCount() const { return m_iTotalCount; }

    static int FaceDbEventCallback(int handle, const Halvik::HalvikCBMessage* message, void* user);

    /// An add, a delete or a delete by UID succeeded: the library page queries the library again.
    bool m_bPersonsChanged = false;

public slots:
    void OnBntSearch();
    void OnRestore();
    void OnChangePage(int iPage, int iPageNumber);
    void OnBtnListClicked();
    void OnBtnViewClicked();
    void OnTextChanged(const QString& text);
    void OnCheckStateChanged(int state);
    void OnCheckStateclicked();
    void OnCheckItemSelected(int count);
    void OnLoadLocalPersonInfo(QVector<Person_info> persons);

    // Person operations.
    void OnBntAdd();
    void OnModifyItem(Person_info person);
    void OnDeleteItem(Person_info person, int batch);
    void OnBtnDelete();
    void OnBtnBatchAdd();
    void OnBtnBatchRegister();
    void OnRegisterAll();
    void OnStartThread();
    void OnManageRegisterAll();
    void OnCheckDetail();
    void OnOperateDBNotify(int iResult, Halvik::OperateFacerecognitionDB_t stuFaceDBInfo,
                           Person_info person);
    void OnModelPersonFeature();
    void OnModelAllPersonFeature();
    void OnReAbstractPersonInfo(int result);
    void OnReAbstractProgress(int percent);
    void OnBtnFinish();
    void OnRegisterTimeout();

signals:
    // Copies of the platform's answers, handed to the main thread in arrival order, each with the
    // token of the request it answers.
    void SignalStartSearchFaceInfo(qint64 lFindHandle, int iCount, qint64 iUniqueID, quint64 token);
    void SignalDoSearchFaceInfo(quint64 token, Orlenta::CFaceDatabaseDetail::PagePtr page);
    void SignalOperateDBNotify(int iResult, Halvik::OperateFacerecognitionDB_t stuFaceDBInfo,
                               quint64 token);
    void SignalReAbstractPersonInfo(int result);
    void SignalReAbstractProgress(int percent);
    void SignalPhotoDownloaded(quint64 token, int result);
    void SignalManageRegisterAll();
    void SignalStartThread();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// A person request waiting for its answer, with the person it was sent for.
    struct PendingOperation
    {
        Person_info person;
    };

    void initForm();
    void initConnections();
    void StartPersonSearch();
    void RequestSearchPage(int64_t handle, int first, int count);
    void OnStartSearchFaceInfo(qint64 handle, int total, qint64 device, quint64 token);
    void OnDoSearchFaceInfo(quint64 token, PagePtr page);
    void onOperateAnswer(int result, Halvik::OperateFacerecognitionDB_t record, quint64 token);
    void onPhotoDownloaded(quint64 token, int result);
    void ShowLocalPage(int page);
    void showPersons(const QVector<Person_info>& persons);
    void clearViews();
    void OnStackedChanged(int mode);
    void setCheckState(Qt::CheckState state);
    QVector<Person_info> chosenPersons() const;

    // Person operations.
    /// Sends one person request; false when the platform refused it (no answer will come).
    bool sendOperation(int64_t device, Halvik::OperateFacerecognitionDB_t* record,
                       const Person_info& person);
    /// Runs the add or modify dialog of a person of this library; the request it sends on accept
    /// is remembered with its person.
    void execPersonDialog(CAddPersonInfo* dialog);
    void DeleteSelectedPersons(const QVector<Person_info>& persons);
    /// Takes a person of the local list out of it and shows the current page again.
    void removeLocalPerson(const Person_info& person);
    bool RegisterPersonToDevice(const Person_info& person);
    void UpdateListWidget(int operation, const Person_info& person);
    void WaitFinish();
    void reAbstract(const QVector<Person_info>& persons);
    void information(const QString& text);
    bool question(const QString& text);
    void notify(const QString& text);

    std::unique_ptr<Ui::CFaceDatabaseDetail> m_ui;
    int64_t m_lDeviceId = 0;
    FaceGroupInfo m_stuGroupInfo;
    Halvik::IHalvikIntelligent* m_pIntelligent = nullptr;
    QuarnLogic::IDeviceManager* m_pDeviceManager = nullptr;
    bool m_bCallbackRegistered = false;
    QString m_strSkin;
    QString m_photoFolder;

    int64_t m_lFindHandle = 0;
    int m_iTotalCount = 0;
    int m_iCurrentPage = 1;
    int m_iListMode = 0;
    int m_iViewMode = 0;
    int m_iDataBaseOperType = 0;

    int m_iBatchOperate = 0;
    int m_iSelectedCount = 0;
    int m_iSuccessCount = 0;
    int m_iFailedCount = 0;
    int m_iOperateNumber = 0;
    bool m_bBatchDelete = false;
    bool m_bModifyPending = false;
    bool m_bRegisterAll = false;
    QVector<Person_info> m_vecSelectedPersons;
    QVector<Person_info> m_vecFailedPersons;

    bool m_bModelAll = false;
    QVector<Person_info> m_vecModelAllPersons;
    bool m_bCheckPressed = false;
    int64_t m_lLocalId = 0;

    QVector<Person_info> m_vecPagePersons;
    QVector<Person_info> m_vecLocalPersons;

    PersonListsView* m_pPersonListView = nullptr;
    CPersonTableView* m_pPersonTableView = nullptr;
    CBatchRegisterProgress* m_pBatchRegisterProgress = nullptr;
    CReAbstractFeatureProgressMgr* m_pReAbstractProgress = nullptr;
    QRegisterAllThread* m_pRegisterThread = nullptr;
    RegisterBatch m_registerBatch;
    int m_registerRun = 0;
    QTimer m_registerTimer; ///< restarted by every request and answer of a Register All run

    CRequestLedger m_ledger;
    /// The platform may read the condition and its buffer after the call; the last one stays.
    std::unique_ptr<CPersonFindRecords::Condition> m_condition;
    CRequestLedger::Token m_findToken = 0;
    CRequestLedger::Token m_pageToken = 0;        ///< the page on screen is waited for
    QList<CRequestLedger::Token> m_modelAllPages; ///< pages Model All waits for
    QHash<CRequestLedger::Token, PendingOperation> m_operations;
    QHash<CRequestLedger::Token, QString> m_photos; ///< downloads by token, their local files
    CRequestLedger::Token m_reAbstractToken = 0;    ///< the answer of a re-extraction
    CRequestLedger::Token m_reAbstractProgress = 0; ///< its progress reports, until 100 %

    // Last member: it goes first, so no wait task outlives the dialog.
    RunWithWaitDialogState m_wait;
};

} // namespace Orlenta

Q_DECLARE_METATYPE(Orlenta::CFaceDatabaseDetail::PagePtr)
