#pragma once

#include "Common/RecogInfo_e.h"
#include "Common/RunWithWaitDialogState.h"
#include "Common/XmlProvinceData.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <QuarnLogic/IQuarnLogicObserver.h>

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

class CFaceDataBaseManager;

namespace QuarnLogic {
class IDeviceManager;
}

namespace Ui {
class CRecognitionSearchWnd;
}

namespace Orlenta {

class CContrastPicListView;
class CFaceRecognitionTree;
class CRecognitionSearchDataMgr;

/// The "Recognition Search" page (page 2 of the frame): recognition matches kept in the local
/// FaceCandidate table, searched by channels, time window, sex, certificate type, age, name and
/// place, shown 30 a page as recognition cards and exported as "Candidate Data Info" reports.
/// It observes the host's devices and tells their changes with SignalUpdateDev.
class CRecognitionSearchWnd : public QWidget, public QuarnLogic::IQuarnLogicObserver
{
    Q_OBJECT
public:
    /// database: the store searched; null means the process-wide manager.
    explicit CRecognitionSearchWnd(QWidget* parent = nullptr,
                                   CFaceDataBaseManager* database = nullptr);
    ~CRecognitionSearchWnd() override;

    /// A null list does nothing; otherwise the data manager registers its find callback, the page
    /// observes the devices, and the chooser popup and the result grid are made.
    void SetResourceManager(ResourceManagerList* list);
    /// The list the frame handed over; null before.
    ResourceManagerList* ResourceList() const { return m_resourceList; }

    /// Device observer (host thread): removal (1019) and 1020 without error, and status 1038 of a
    /// device gone offline or 1039 without error, emit SignalUpdateDev.
    int OnDeviceChangeNotify(const DeviceNotifyMessage* message) override;
    int OnDeviceStatusNotify(const DeviceNotifyMessage* message) override;
    /// The index of the page the frame shows.
    void SetCurrentPage(int index);
    int CurrentPage() const { return m_currentPage; }
    /// Called each time the frame selects this page.
    void OnPageShown();
    /// How often the page was shown since it was made.
    int ShownCount() const { return m_shownCount; }

    /// The save dialog of the reports; "" when cancelled or no report can be written.
    QString ChooseExportFile();
    /// Writes records as a "Candidate Data Info" report into file.
    void ExportCandidateDataInfo(const QString& file, const std::vector<RecogInfo_e>& records);
    /// The name (local 8-bit) of the device's channel with that number; "" when not found.
    std::string GetChannelName(int64_t deviceId, int channelNo) const;

    const Ui::CRecognitionSearchWnd& Form() const { return *m_ui; }
    CContrastPicListView* ResultView() const { return m_resultView; }
    CFaceRecognitionTree* Chooser() const { return m_chooser.get(); }
    CRecognitionSearchDataMgr* DataManager() const { return m_dataMgr; }
    /// The matches of the last search ("Export All" writes these).
    const std::vector<RecogInfo_e>& Results() const { return m_results; }

    /// Has the platform copy the pictures into a folder the operator chooses, behind a wait
    /// dialog that ends with the platform's answer (OnExportPic) or after 600000 ms.
    void ExportPictures(QVector<QString> pictures);
    /// The wait of a picture export (RunWithWaitDialog).
    RunWithWaitDialogState& WaitState() { return m_wait; }

signals:
    void SignalUpdateDev(qlonglong deviceId);

public slots:
    void OnShowDeviceTree();
    void OnGetDevChannl(QList<QPair<int64_t, int>> channels);
    void OnProvincesChanged(const QString& text);
    void OnSearchContrastInfo();
    void OnReset();
    void OnUpdateViewInfo(std::vector<RecogInfo_e> records, int count);
    void OnChangePage(int page, int perPage);
    void OnPerPageNumberChange(int perPage);
    void OnItemsCheckNumNotify(int iCheckedNum, int iUnCheckedNum);
    void OnCheckStateChanged(int state);
    void OnBtnExport();
    void OnBtnExportAll();
    /// The end of a picture export; ignored unless an export is being waited for.
    void OnExportPic(bool ok, QVector<QString> failed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitDateTimeRange();
    void FillCombos();
    void SetMoreConditionsVisible(bool visible);
    void ClearResultView();
    void PlaceResultArea();
    void ConnectCounts();
    void WaitExportFinished();
    /// The raw (untranslated) name of the province shown as text; text itself when unknown.
    QString ProvinceRawName(const QString& text) const;

    std::unique_ptr<Ui::CRecognitionSearchWnd> m_ui;
    CContrastPicListView* m_resultView = nullptr;
    ResourceManagerList* m_resourceList = nullptr;
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
    std::vector<RecogInfo_e> m_results;
    XmlProvinceData m_provinceData;
    QList<QStringList> m_provinces;
    bool m_moreConditions = true;
    bool m_exportDone = true;
    CRecognitionSearchDataMgr* m_dataMgr = nullptr;
    std::unique_ptr<CFaceRecognitionTree> m_chooser; ///< a popup without parent
    QMetaObject::Connection m_countConnection;
    int m_currentPage = 2;
    int m_shownCount = 0;

    // Last: it goes first, so no wait task outlives the members above.
    RunWithWaitDialogState m_wait;
};

} // namespace Orlenta
