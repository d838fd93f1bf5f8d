#pragma once

#include "Common/FaceData_info.h"
#include "Common/RunWithWaitDialogState.h"
#include "Plugin/Services/ResourceManagerList.h"
#include "Search/CCaptureFindAnswers.h"

#include <Halvik/DetectSmallPicInfo_t.h>
#include <Halvik/FindPageResult.h>
#include <Halvik/HalvikCBMessage.h>
#include <QuarnLogic/IQuarnLogicObserver.h>
#include <ztl/DMutex.h>

#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

#include <atomic>
#include <cstdint>
#include <vector>

namespace Halvik {
class IHalvikIntelligent;
}
namespace QuarnLogic {
class IDeviceManager;
}
class QComboBox;

namespace Ui {
class CCaptureSearch;
}

namespace Orlenta {

class CCaptureSearchListView;
class CCaptureSearchTree;

/// A picture file read whole.
struct PictureBuffer
{
    QString path;
    int32_t width = 0;
    int32_t height = 0;
    QByteArray bytes;
    int32_t size = 0;
};

/// The "Capture Search" page (page 1): the face snapshots of one device, searched on the device by
/// a face cut from a picture, or in the local FaceRecognition table by time, channels and face
/// attributes; results as cards, 20 a page, exported as a report.
class CCaptureSearch : public QWidget, public QuarnLogic::IQuarnLogicObserver
{
    Q_OBJECT
public:
    explicit CCaptureSearch(QWidget* parent = nullptr);
    ~CCaptureSearch() override;

    void SetResourceManager(ResourceManagerList* list);
    /// The list the frame handed over; null before.
    ResourceManagerList* ResourceList() const { return m_resourceList; }
    /// The index of the page the frame shows; the platform callback acts only while it is 1.
    void SetCurrentPage(int index);
    int CurrentPage() const { return m_currentPage; }
    /// Called each time the frame selects this page.
    void OnPageShown();
    /// The answers the page's callback took and dropped.
    const CCaptureFindAnswers& Answers() const { return m_answers; }
    /// How often the page was shown since it was made.
    int ShownCount() const { return m_shownCount; }

    // Device observer (host thread): relays device changes as SignalUpdateDev.
    int OnDeviceChangeNotify(const DeviceNotifyMessage* message) override;
    int OnDeviceStatusNotify(const DeviceNotifyMessage* message) override;

    /// The platform callback (platform thread): copies the page's own answers into queued signals.
    static int DeviceFindCallback(int handle, const Halvik::HalvikCBMessage* message, void* user);

    /// Reads a picture file whole; false (out unchanged) when it cannot be read.
    static bool ReadPictureFile(const QString& path, PictureBuffer* out);

    /// The wait of a device request (RunWithWaitDialog).
    RunWithWaitDialogState& WaitState() { return m_wait; }

    // For tests and the frame: the parts of the page.
    const Ui::CCaptureSearch& Form() const { return *m_ui; }
    CCaptureSearchListView* ListView() const { return m_listView; }
    CCaptureSearchTree* Tree() const { return m_tree; }
    const std::vector<FaceData_info>& LocalResults() const { return m_localResults; }
    const std::vector<FaceData_info>& ShownRecords() const { return m_shown; }
    int SearchMode() const { return m_mode; }
    /// The capture cache folder ("" without a configured cache folder).
    static QString CacheFolder();

signals:
    void SignalUpdateDev(qlonglong iDevID);
    void SignalStartSearchFaceInfo(int64_t handle, int total);
    void SignalDoSearchFaceInfo(FindPageResult page, QByteArrayList facePaths,
                                CCaptureFindAnswers::Token request);
    void SignalDownloadPic(QString strDownloadPicSrc, QString strDownloadPicDst);
    void SignalDetectMultiFace(Halvik::DetectSmallPicInfo_t info,
                               QVector<Halvik::DetectSmallPicFace> faces);
    void sgnExportPic(bool bRes, QVector<QString> vecPic);

public slots:
    void OnShowDeviceTree();
    void OnGetDevChannl(QList<QPair<int64_t, int>> pairs);
    void OnDetectFaceLabelClick();
    void SetAttributionEnable(bool selected);
    void OnSearchFaceInfo();
    void OnChangePage(int page, int perPage);
    void OnCheckStateChanged(int state);
    void OnItemsCheckedStateNotify(int checked, int unchecked);
    void OnReset();
    void OnBtnMoreInfo();
    void OnBtnExport();
    void OnBtnExportAll();

    void OnDetectMultiFace(Halvik::DetectSmallPicInfo_t info,
                           QVector<Halvik::DetectSmallPicFace> faces);
    void OnStartSearchFaceInfo(int64_t handle, int total);
    void OnDoSearchFaceInfo(FindPageResult page, QByteArrayList facePaths,
                            CCaptureFindAnswers::Token request);
    void OnDownloadPic(QString strDownloadPicSrc, QString strDownloadPicDst);
    void OnExportPic(bool bRes, QVector<QString> vecPic);

public:
    void SetAttributePanelVisible(bool visible);
    void ClearResults();
    void ShowLocalPage(int page);
    void ExportPictures(QVector<QString> pictures);
    QString ChooseExportFile();
    /// Writes the report; false when nothing was written.
    bool ExportFaceDataInfo(const QString& file, const std::vector<FaceData_info>& records);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitForm();
    /// The attribute combos' items, each with its code as item data ("All" -1).
    void FillAttributeCombos();
    void InitDateTimeRange();
    void CreateListView();
    int DeviceType(int64_t device) const;
    void RunLocalSearch(int sex, int expression, int glasses, int beard, int mask, int race,
                        int startAge, int endAge);
    void StartDeviceSearch(const QString& cropPath);
    /// false when no page request went out.
    bool DoFindPage(int64_t handle, int first);
    void FetchAllForExport();
    void Download(int64_t device, const std::string& devicePath, const QString& localPath,
                  bool shown);
    /// Pictures of the shown page no longer awaited.
    void ForgetDownloads();
    /// Another device was chosen: the find of the earlier one, its results and paging end.
    void EndDeviceFind();
    void Wait();
    void WaitFinished();
    void Relay(const Halvik::HalvikCBMessage* message);

    std::unique_ptr<Ui::CCaptureSearch> m_ui;
    QComboBox* m_cmbSex = nullptr;
    QComboBox* m_cmbExpress = nullptr;
    QComboBox* m_cmbGlass = nullptr;
    QComboBox* m_cmbBeard = nullptr;
    QComboBox* m_cmbMask = nullptr;
    QComboBox* m_cmbRace = nullptr;
    ResourceManagerList* m_resourceList = nullptr;
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
    CCaptureSearchListView* m_listView = nullptr;
    CCaptureSearchTree* m_tree = nullptr;
    QList<QPair<int64_t, int>> m_channels;
    int64_t m_deviceId = 0;
    QString m_picturePath;
    bool m_attributes = true;
    int32_t m_mode = 1;
    int32_t m_total = 0;
    std::vector<FaceData_info> m_localResults;
    std::vector<FaceData_info> m_received;
    std::vector<FaceData_info> m_shown;
    std::vector<FaceData_info> m_exportRecords;
    bool m_exportAll = false;
    bool m_exportWritten = false;
    QString m_exportAllFolder;
    QString m_exportFile;
    /// Pictures of the shown page not yet answered, by local path.
    QHash<QString, CCaptureFindAnswers::Token> m_downloads;
    ztl::DMutex m_mutex;
    int m_shownCount = 0;

    // Read by the platform callback.
    std::atomic<int> m_currentPage{1};
    CCaptureFindAnswers m_answers;

    // Last: it goes first, so no wait task outlives the members above.
    RunWithWaitDialogState m_wait;
};

} // namespace Orlenta
