#pragma once

#include "Common/CRequestLedger.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <Halvik/FaceLibraryGroupRecord.h>
#include <Halvik/HalvikCBMessage.h>
#include <QuarnLogic/IQuarnLogicObserver.h>
#include <ZtGUI/ItemPixmapValue.h>

#include <QByteArray>
#include <QModelIndex>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>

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

class CFaceDBPersonsPanel;
class CFaceLibraryPanel;
class CGroupInfoTableModel;

/// The "FaceDatabase config" page: the tab buttons, the device choice and the wiring of its tabs.
/// The "Face group" tab is the library panel (CFaceLibraryPanel): the face libraries of the chosen
/// devices, listed, added, edited, deleted, re-extracted, exported and imported. The "Group
/// detail" tab's container (wgtPersonList) holds the persons of the chosen libraries.
///
/// The page registers the one callback of the intelligent interface; every request of its tabs is
/// recorded in the page's ledger, and the relay copies only the answers the ledger owns on the
/// platform's thread and hands them to the main thread.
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

    /// Empties the sex and certificate-type filters and fills them again.
    void RefillFilterCombos();
    /// Back to the library panel, with its tab button checked.
    void ShowLibraryPanel();

    CGroupInfoTableModel* Model() const;
    /// The page's pending requests; the callback relays only the answers they own.
    CRequestLedger& Ledger() { return m_ledger; }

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
    /// One handler an outcome (FaceLibraryOutcome); codes outside 1 to 19 are ignored.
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
    void fillDeviceCombo();
    void connectLibraryPanel();

    std::unique_ptr<Ui::CFaceDatabaseConfig> m_ui;
    QString m_skin;
    QButtonGroup* m_tabGroup = nullptr;
    CRequestLedger m_ledger;
    CFaceLibraryPanel* m_library = nullptr;
    CFaceDBPersonsPanel* m_persons = nullptr;

    ResourceManagerList* m_resources = nullptr;
    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
    bool m_callbackRegistered = false;
    bool m_observerAdded = false;

    std::atomic<int> m_pageIndex{0};
};

} // namespace Orlenta
