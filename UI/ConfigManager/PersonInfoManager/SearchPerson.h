#pragma once

#include "Common/CRequestLedger.h"
#include "ConfigManager/PersonInfoManager/CPersonFindRecords.h"
#include "ConfigManager/PersonInfoManager/CPersonManager.h"
#include "ConfigManager/PersonInfoManager/PersonPageMapping.h"

#include <Halvik/HalvikCBMessage.h>
#include <Halvik/OperateFacerecognitionDB_t.h>

#include <QHash>
#include <QMap>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

#include "Plugin/Services/ResourceManagerList.h"
namespace Halvik {
class IHalvikIntelligent;
}

namespace Orlenta {

class CPersonBase;

/// The persons of several face libraries, possibly on several devices, found and paged as one
/// list, and the person operations of the persons panel (delete, modify, register into every
/// library of the list).
///
/// A search is a chain: the libraries' finds start one after another; when every library has
/// answered (a failed or refused find counts as an empty library and the operator is told), the
/// asked page is mapped onto the libraries in list order and its pages are fetched. A page is
/// complete when every page request has been answered, whatever the records held.
///
/// Every request is recorded in the object's ledger of pending requests; the platform callback
/// copies an answer only when the ledger says it is one of them, and the main thread keeps it only
/// while it belongs to the current search or operation.
class SearchPerson : public CPersonManager
{
    Q_OBJECT
public:
    using PagePtr = std::shared_ptr<const CPersonFindRecords::Page>;
    /// Shows a text in the host's notification area.
    using Notifier = std::function<void(const QString&)>;

    explicit SearchPerson(ResourceManagerList* list, QObject* parent = nullptr);
    /// With the interface given directly (no device names).
    explicit SearchPerson(Halvik::IHalvikIntelligent* intelligent, QObject* parent = nullptr);
    ~SearchPerson() override;

    void SetNotifier(Notifier notifier) { m_notify = std::move(notifier); }
    /// Where the persons' photos are downloaded; the cache folder's "FaceDetect/CaptureDetail"
    /// unless set.
    void SetPhotoFolder(const QString& folder) { m_photoFolder = folder; }
    QString PhotoFolder() const { return m_photoFolder; }

    void SetFindIndex(int index) override { m_iFindIndex = index; }
    void ClearFindResults() override { m_vecFindResults.clear(); }
    void ClearPersonList() override { m_vecPersons.clear(); }
    int StartGroupFind(int index) override;
    void SetTotalCount(int total) override { m_iTotalCount = total; }
    void SetCurrentPage(int page) override { m_iCurrentPage = page; }
    void SetSearchActive(bool active) override { m_bSearchActive = active; }
    void StartWait() override;

    void ChangePage(int page, int perPage);
    void DeleteFaceDBPersons(const QVector<Person_info>& persons);
    /// Sends the modify of a CModifyPerson; the strategy stays the caller's.
    void ModifyPerson(CPersonBase* person);
    /// Registers a CAddPerson into every library of the list; the strategy is deleted.
    void RegisterToGroups(CPersonBase* person);

    int CurrentPage() const { return m_iCurrentPage; }
    int TotalCount() const { return m_iTotalCount; }
    int ExpectedRecords() const { return m_iRealSearchNum; }
    std::vector<QString> FindResults() const { return m_vecFindResults; }
    const CRequestLedger& Ledger() const { return m_ledger; }

    static int SearchEventCallback(int handle, const Halvik::HalvikCBMessage* message, void* user);

public slots:
    void OnClearPersonInfo();
    void OnOperateObject(int iOperateObject) { m_iOperateObject = iOperateObject; }

signals:
    void signalUpdatePersonInfo(QVector<Person_info> vecPersonInfo);
    void SignalStartWait();
    void SignalStopWait();
    /// An operation has received all its answers.
    void SignalUpdatePersonTotalNumber();
    /// The total of a search.
    void SignalUpdatePersonTotalNumber(int total);
    /// The photo at path has been downloaded (a card that shows it repaints).
    void SignalPhotoArrived(QString path);

    // Copies of the platform's answers, handed to the main thread in arrival order.
    void SignalFindStarted(quint64 token, int result, qint64 handle, int total, qint64 device);
    void SignalDoSearchFaceInfo(qint64 device, quint64 token, int result,
                                Orlenta::SearchPerson::PagePtr page);
    void SignalOperateDBNotify(int iResult, Halvik::OperateFacerecognitionDB_t stuFaceDBInfo,
                               quint64 token);
    void SignalPhotoDownloaded(qint64 device, int result, QString path);

private:
    struct Operation
    {
        int code = 0; ///< Halvik::PersonOperateType
    };

    void init();
    void notify(const QString& text);
    void OnFindStarted(quint64 token, int result, qint64 handle, int total, qint64 device);
    void libraryAnswered(const QString& record);
    void SetFindCondition(const std::vector<QString>& records);
    void endPage();
    void OnDoSearchFaceInfo(qint64 device, quint64 token, int result, PagePtr page);
    void OnOperateDBNotify(int iResult, Halvik::OperateFacerecognitionDB_t stuFaceDBInfo,
                           quint64 token);
    void OnPhotoDownloaded(qint64 device, int result, QString path);
    void beginOperation();
    /// Sends one person operation; false when the platform refused it (no answer will come).
    bool sendOperation(int64_t device, Halvik::OperateFacerecognitionDB_t* record);
    void countAnswer(int code, bool success);
    void downloadPhoto(int64_t device, const char* devicePath, const QString& localPath);

    ResourceManagerList* m_resources = nullptr;
    Halvik::IHalvikIntelligent* m_pIntelligent = nullptr;

public:
    QString m_strPersonName;
    int m_iGender = -1;
    int m_iCardType = -1;
    QString m_strCardID;

private:
    int m_iFindIndex = 0;
    std::vector<QString> m_vecFindResults;
    int m_iCurrentPage = 1;
    int m_iPerPage = 20;
    int m_iTotalCount = 0;
    int m_iRealSearchNum = 0;
    Person_info m_stuCurPerson;
    bool m_bSearchActive = true;
    bool m_bWaitStarted = false;
    int m_iExpectedAnswers = 0;
    int m_iAnswerCount = 0;
    int m_iSuccessCount = 0;
    int m_iFailedCount = 0;
    int m_iOperateObject = 0;

    Notifier m_notify;
    QString m_photoFolder;
    CRequestLedger m_ledger;
    std::unique_ptr<CPersonFindRecords::Condition> m_condition;
    CRequestLedger::Token m_findToken = 0;  ///< the library find now waited for
    QList<CRequestLedger::Token> m_pageTokens; ///< page requests of the current page
    QMap<CRequestLedger::Token, Operation> m_operation; ///< requests of the current operation
    bool m_operationDone = true;
    QHash<QString, CRequestLedger::Token> m_photos; ///< downloads by local path
    QStringList m_failedLibraries;
    int64_t m_localId = 0;
};

} // namespace Orlenta

Q_DECLARE_METATYPE(Orlenta::SearchPerson::PagePtr)
