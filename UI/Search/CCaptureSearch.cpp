#include "Search/CCaptureSearch.h"
#include "ui_CCaptureSearch.h"

#include "Common/CPageComponent.h"
#include "Common/CSystemCfgManager.h"
#include "Common/DeviceKinds.h"
#include "Common/FaceEventMetaTypes.h"
#include "Common/ReportFileChoice.h"
#include "Common/RunWithWaitDialog.h"
#include "Common/SafePath.h"
#include "Common/SkinPicture.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "Plugin/Services/HostServices.h"
#include "Search/CAgeSearchComponent.h"
#include "Search/CCaptureDeviceRecords.h"
#include "Search/CCaptureFindAnswers.h"
#include "Search/CCaptureLocalSearch.h"
#include "Search/CCaptureSearchFiles.h"
#include "Search/CCaptureSearchListView.h"
#include "Search/CCaptureSearchReport.h"
#include "Search/CCaptureSearchTree.h"
#include "Search/CDetectFacePicWgt.h"
#include "Search/CDetectFaceSearchItem.h"
#include "Search/ChosenChannels.h"
#include "Search/PictureExportPaths.h"
#include "Search/SearchDeviceNotices.h"
#include "Search/ZtLabel.h"

#include <Halvik/CaptureFindCondition.h>
#include <Halvik/FaceDetectRequest.h>
#include <Halvik/FindPageRequest.h>
#include <Halvik/IHalvikIntelligent.h>
#include <Halvik/PictureDownloadRequest.h>
#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnLogic/IDeviceManager.h>
#include <UICommonMdl/AxExcelFunction.h>
#include <UICommonMdl/CommonFun.h>
#include <UICommonMdl/YxComboBox.h>
#include <UICommonMdl/ZtImpPushButton.h>
#include <ZtGUI/ZtCheckBox.h>
#include <ZtGUI/ZtDateTimeCalendar.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtPushButton.h>
#include <ZtGUI/ZtSingleton.h>
#include <ZtGUI/ZtSpinBox.h>
#include <ZtGUI/ZtSwitchButton.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>

namespace Orlenta {
namespace {

const int kPageSize = 20;
const int kWaitMs = 120000;
const int kPromptButtons = 16384;

void notify(const QString& text)
{
    ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(text);
}

std::string deviceText(const char* field, size_t size)
{
    return std::string(field, qstrnlen(field, uint(size)));
}

} // namespace

CCaptureSearch::CCaptureSearch(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CCaptureSearch>())
{
    m_ui->setupUi(this);
    InitForm();
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    connect(m_ui->btnDevice, &QPushButton::clicked, this, &CCaptureSearch::OnShowDeviceTree);
    connect(m_ui->pushButton_2, &QPushButton::clicked, this, &CCaptureSearch::OnReset);
    connect(m_ui->pBntSearch, &QPushButton::clicked, this, &CCaptureSearch::OnSearchFaceInfo);
    connect(m_ui->checkBox, &QCheckBox::stateChanged, this, &CCaptureSearch::OnCheckStateChanged);
    connect(m_ui->pBntExport, &QPushButton::clicked, this, &CCaptureSearch::OnBtnExport);
    connect(m_ui->pBntExportAll, &QPushButton::clicked, this, &CCaptureSearch::OnBtnExportAll);
    connect(m_ui->wgtPageCom, &CPageComponent::SignalOnPage, this, &CCaptureSearch::OnChangePage);
    connect(m_ui->wgtDetectPhoto, &CDetectFacePicWgt::signalPicSelect, this,
            &CCaptureSearch::SetAttributionEnable);
    connect(m_ui->lblDetectFace, &ZtLabel::SgnLabelClicked, this,
            &CCaptureSearch::OnDetectFaceLabelClick);
    connect(this, &CCaptureSearch::SignalStartSearchFaceInfo, this,
            &CCaptureSearch::OnStartSearchFaceInfo);
    connect(this, &CCaptureSearch::SignalDoSearchFaceInfo, this,
            &CCaptureSearch::OnDoSearchFaceInfo);
    connect(this, &CCaptureSearch::SignalDownloadPic, this, &CCaptureSearch::OnDownloadPic,
            Qt::QueuedConnection);
    connect(this, &CCaptureSearch::SignalDetectMultiFace, this, &CCaptureSearch::OnDetectMultiFace);
    connect(this, &CCaptureSearch::sgnExportPic, this, &CCaptureSearch::OnExportPic);
}

CCaptureSearch::~CCaptureSearch()
{
    if (m_deviceManager)
        m_deviceManager->RemoveObserver(this);
    if (m_intelligent)
        m_intelligent->UnregisterCallback(&CCaptureSearch::DeviceFindCallback, this);
    CCaptureSearchFiles::EmptyFolder(CacheFolder());
    delete m_tree;
}

QString CCaptureSearch::CacheFolder()
{
    return CCaptureSearchFiles::CacheFolder(CSystemCfgManager::Instance()->GetCachePath());
}

void CCaptureSearch::InitForm()
{
    m_cmbSex = m_ui->cmbSex;
    m_cmbExpress = m_ui->cmbExpress;
    m_cmbGlass = m_ui->cmbGlass;
    m_cmbBeard = m_ui->cmbBeard;
    m_cmbMask = m_ui->cmbMask;
    m_cmbRace = m_ui->cmbRace;
    m_ui->checkBox->setFocusPolicy(Qt::NoFocus);
    m_ui->lblDetectFace->setPixmap(QPixmap(SkinPicture::Default(QStringLiteral("LoadPic.png"))));
    m_ui->spinSimilary->setEnabled(false);
    InitDateTimeRange();
    FillAttributeCombos();
    SetAttributePanelVisible(true);
    m_ui->pBntSearch->setEnabled(false);
    m_ui->pBntExport->setEnabled(true);
    m_ui->pBntExportAll->setEnabled(true);
    qRegisterMetaType<QVector<QString>>("QVector<QString>");
    qRegisterMetaType<FindPageResult>("FindPageResult");
    qRegisterMetaType<Halvik::DetectSmallPicInfo_t>("Halvik::DetectSmallPicInfo_t");
    qRegisterMetaType<QVector<Halvik::DetectSmallPicFace>>("QVector<Halvik::DetectSmallPicFace>");
    qRegisterMetaType<int64_t>("int64_t");
    qRegisterMetaType<CCaptureFindAnswers::Token>("CCaptureFindAnswers::Token");
    RegisterFaceEventMetaTypes();
    m_ui->lbExportRecord->hide();
    m_ui->wgrExport->hide();
    const QIcon exportIcon(
        QPixmap(SkinPicture::Default(QStringLiteral("export.png"))).copy(0, 0, 18, 18));
    m_ui->pBntExport->setIcon(exportIcon);
    m_ui->pBntExportAll->setIcon(exportIcon);
}

void CCaptureSearch::SetAttributePanelVisible(bool visible)
{
    const QList<QWidget*> rows = {
        m_ui->labelSex,   m_ui->cmbSex,       m_ui->labelAge,   m_ui->wgtAge,    m_ui->labelGlass,
        m_ui->cmbGlass,   m_ui->labelExpress, m_ui->cmbExpress, m_ui->labelRace, m_ui->cmbRace,
        m_ui->labelBeard, m_ui->cmbBeard,     m_ui->labelMask,  m_ui->cmbMask};
    for (QWidget* row : rows)
        row->setVisible(visible);
    m_attributes = visible;
}

void CCaptureSearch::OnBtnMoreInfo()
{
    SetAttributePanelVisible(!m_attributes);
}

void CCaptureSearch::FillAttributeCombos()
{
    const auto fill = [](QComboBox* combo, const QList<QPair<QString, int>>& items) {
        combo->clear();
        for (const auto& item : items)
            combo->addItem(item.first, item.second);
    };
    fill(m_cmbSex, {{tr("All"), -1}, {tr("Unknown"), 0}, {tr("male"), 1}, {tr("Female"), 2}});
    fill(m_cmbExpress, {{tr("All"), -1},
                        {tr("Unknown"), 0},
                        {tr("Anger"), 3},
                        {tr("Sadness"), 4},
                        {tr("Disgust"), 5},
                        {tr("Fear"), 6},
                        {tr("Surprise"), 7},
                        {tr("Neutral"), 8},
                        {tr("Happy"), 11},
                        {tr("Confused"), 12}});
    fill(m_cmbGlass, {{tr("All"), -1},
                      {tr("Unknown"), 0},
                      {tr("Yes"), 1},
                      {tr("No"), 10},
                      {tr("SunGlass"), 14}});
    fill(m_cmbMask,
         {{tr("All"), -1}, {tr("Unknown"), 0}, {tr("No mask"), 2}, {tr("Wear mask"), 3}});
    fill(m_cmbRace, {{tr("All"), -1},
                     {tr("Unknown"), 0},
                     {tr("Yellow Face"), 2},
                     {tr("Black Face"), 3},
                     {tr("White Face"), 4}});
    fill(m_cmbBeard,
         {{tr("All"), -1}, {tr("Unknown"), 0}, {tr("No beard"), 2}, {tr("Have beard"), 3}});
}

void CCaptureSearch::InitDateTimeRange()
{
    const QDate today = QDate::currentDate();
    m_ui->widgetTime->SetRestrcitDateRange(7);
    m_ui->widgetTime->ClearRecord();
    m_ui->widgetTime->SetSelDate(QDateTime(today.addDays(-6), QTime(0, 0, 0)),
                                 QDateTime(today, QTime(23, 59, 59)));
}

void CCaptureSearch::SetResourceManager(ResourceManagerList* list)
{
    if (!list)
        return;
    m_resourceList = list;
    m_intelligent = GetHalvikIntelligent(list);
    if (m_intelligent &&
        m_intelligent->RegisterCallback(&CCaptureSearch::DeviceFindCallback, this) != 0)
        m_intelligent = nullptr;
    m_tree = new CCaptureSearchTree(list, nullptr);
    m_tree->hide();
    m_tree->setWindowFlags(Qt::Popup);
    RegisterChannelChoiceMetaType();
    connect(m_tree, &CCaptureSearchTree::SignalGetDevChanl, this, &CCaptureSearch::OnGetDevChannl);
    m_deviceManager = GetDeviceManager(list);
    if (m_deviceManager && m_deviceManager->AddObserver(this) != 0)
        m_deviceManager = nullptr;
    CreateListView();
}

void CCaptureSearch::CreateListView()
{
    m_listView = new CCaptureSearchListView(m_resourceList, m_ui->wgtFacePic);
    m_listView->setFrameShape(QFrame::NoFrame);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setGeometry(m_ui->wgtFacePic->rect());
    connect(m_listView, &CCaptureSearchListView::sgnItemsCheckedStateNotify, this,
            &CCaptureSearch::OnItemsCheckedStateNotify);
}

void CCaptureSearch::OnPageShown()
{
    ++m_shownCount;
    if (m_tree)
        m_tree->UpdateTree();
}

void CCaptureSearch::SetCurrentPage(int index)
{
    m_currentPage = index;
}

void CCaptureSearch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_listView)
        m_listView->setGeometry(m_ui->wgtFacePic->rect());
    if (m_tree && m_tree->TreeCtrl())
        m_tree->TreeCtrl()->setGeometry(0, 0, 200, m_ui->wgtFacePic->height() - 5);
}

void CCaptureSearch::OnShowDeviceTree()
{
    if (!m_tree)
        return;
    const QPoint corner = mapToGlobal(m_ui->btnDevice->mapTo(this, QPoint(0, 0))) +
                          QPoint(m_ui->btnDevice->width(), m_ui->btnDevice->height());
    m_tree->setGeometry(corner.x(), corner.y(), 200, m_ui->widget->height() - 35);
    m_tree->show();
}

int CCaptureSearch::DeviceType(int64_t device) const
{
    return m_deviceManager ? m_deviceManager->GetDeviceType(device) : 0;
}

void CCaptureSearch::OnGetDevChannl(QList<QPair<int64_t, int>> pairs)
{
    m_channels = pairs;
    if (!pairs.isEmpty()) {
        m_deviceId = pairs.first().first;
        if (m_mode == 0 && m_deviceId != m_answers.Device())
            EndDeviceFind();
        const int type = DeviceType(m_deviceId);
        if (type == DeviceKinds::kRecorder || DeviceKinds::SearchesByFace(type)) {
            m_ui->lblDetectFace->setEnabled(type != DeviceKinds::kRecorder);
            m_ui->spinSimilary->setEnabled(false);
        }
    } else {
        m_ui->lblDetectFace->setEnabled(false);
        m_ui->spinSimilary->setEnabled(false);
    }
    m_ui->lblDetectFace->setPixmap(QPixmap(SkinPicture::Default(QStringLiteral("LoadPic.png"))));
    m_ui->wgtDetectPhoto->Clear();
    if (m_tree)
        m_tree->hide();
}

bool CCaptureSearch::ReadPictureFile(const QString& path, PictureBuffer* out)
{
    QFile file(path);
    if (!out || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    const QImage picture = QImage::fromData(bytes);
    out->path = path;
    out->width = picture.width();
    out->height = picture.height();
    out->bytes = bytes;
    out->size = bytes.size();
    return true;
}

void CCaptureSearch::OnDetectFaceLabelClick()
{
    const int64_t device = m_channels.isEmpty() ? 0 : m_deviceId;
    if (!DeviceKinds::SearchesByFace(DeviceType(device)))
        return;
    const QString name = ZtGUI::ZtFileDialog::GetOpenFileName(
        this, tr("Select A Picture"), QString(), QStringLiteral("Image Files (*.png *.jpg *.bmp)"));
    if (name.isEmpty())
        return;
    m_picturePath = name;
    // Inside the label's frame, undistorted.
    m_ui->lblDetectFace->setPixmap(QPixmap(name).scaled(
        m_ui->lblDetectFace->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    PictureBuffer picture;
    if (!ReadPictureFile(name, &picture) || !m_intelligent)
        return;
    FaceDetectRequest request;
    request.pictures.push_back(
        {0, uint32_t(picture.size), uint16_t(picture.width), uint16_t(picture.height)});
    request.bytes = picture.bytes.constData();
    request.size = picture.size;
    m_answers.ExpectDetect(device);
    if (m_intelligent->DetectFacePicture(device, &request) != 0)
        m_answers.CancelDetect();
}

void CCaptureSearch::OnDetectMultiFace(Halvik::DetectSmallPicInfo_t,
                                       QVector<Halvik::DetectSmallPicFace> faces)
{
    const QString folder = CacheFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    m_ui->wgtDetectPhoto->SetViewSize(m_ui->wgtDetectPhoto->width(),
                                      m_ui->wgtDetectPhoto->height());
    m_ui->wgtDetectPhoto->Clear();
    const QImage picture(m_picturePath);
    for (const Halvik::DetectSmallPicFace& face : faces) {
        const QRect rect = CCaptureDeviceRecords::CropRect(face, picture.width(), picture.height());
        const QString file = CCaptureSearchFiles::CropFile(folder, m_picturePath, face.number);
        if (rect.isEmpty() || !picture.copy(rect).save(file))
            continue;
        m_ui->wgtDetectPhoto->AddPic(file);
    }
    if (!faces.isEmpty())
        m_ui->spinSimilary->setEnabled(true);
}

void CCaptureSearch::SetAttributionEnable(bool selected)
{
    m_ui->pBntSearch->setEnabled(selected);
    for (QComboBox* combo : {m_cmbSex, m_cmbExpress, m_cmbGlass, m_cmbBeard, m_cmbMask, m_cmbRace})
        combo->setEnabled(!selected);
    m_ui->wgtAge->setEnabled(!selected);
}

void CCaptureSearch::OnSearchFaceInfo()
{
    m_ui->checkBox->setChecked(false);
    m_ui->wgtPageCom->SetCurrentPage(1);
    if (m_channels.isEmpty()) {
        ZtGUI::ZtMessageBox::ShowInformation(
            this, tr("Prompt"), tr("Please select at least one channel!"), kPromptButtons);
        return;
    }
    const int type = DeviceType(m_deviceId);
    auto value = [this](QComboBox* combo) {
        return m_attributes ? combo->currentData().toInt() : -1;
    };
    const int sex = value(m_cmbSex);
    const int expression = value(m_cmbExpress);
    const int glasses = value(m_cmbGlass);
    const int beard = value(m_cmbBeard);
    const int mask = value(m_cmbMask);
    const int race = value(m_cmbRace);
    const int startAge = m_attributes ? m_ui->wgtAge->GetStartAge() : -1;
    const int endAge = m_attributes ? m_ui->wgtAge->GetEndAge() : -1;
    if (startAge >= 0 && endAge >= 0 && endAge < startAge) {
        notify(tr("start age can not pass end age!"));
        return;
    }
    if (type == DeviceKinds::kRecorder ||
        (DeviceKinds::SearchesByFace(type) && m_ui->wgtDetectPhoto->GetPicCount() == 0)) {
        RunLocalSearch(sex, expression, glasses, beard, mask, race, startAge, endAge);
    } else if (DeviceKinds::SearchesByFace(type)) {
        const QString crop = m_ui->wgtDetectPhoto->GetSelectedPicPath();
        if (!crop.isEmpty())
            StartDeviceSearch(crop);
    }
}

void CCaptureSearch::RunLocalSearch(int sex, int expression, int glasses, int beard, int mask,
                                    int race, int startAge, int endAge)
{
    m_mode = 1;
    m_localResults.clear();
    CCaptureLocalSearch::Condition c;
    c.device = m_deviceId;
    for (const auto& pair : m_channels)
        c.channels.append(pair.second);
    m_ui->widgetTime->DateTimeRange(c.start, c.end);
    c.attributes = m_attributes;
    c.sex = sex;
    c.expression = expression;
    c.glasses = glasses;
    c.beard = beard;
    c.mask = mask;
    c.race = race;
    c.startAge = startAge;
    c.endAge = endAge;
    CFaceDataBaseManager* database = CFaceDataBaseManager::Instance();
    database->InitRecognitionDB();
    m_localResults = CCaptureLocalSearch::Run(database, c);
    m_ui->wgtPageCom->SetPerPage(kPageSize);
    ShowLocalPage(1);
    if (!m_localResults.empty()) {
        m_ui->pBntExport->setEnabled(true);
        m_ui->pBntExportAll->setEnabled(true);
    }
}

void CCaptureSearch::ShowLocalPage(int page)
{
    const size_t first = size_t(std::max(0, page - 1) * kPageSize);
    std::vector<FaceData_info> shown;
    for (size_t i = first; i < m_localResults.size() && i < first + kPageSize; ++i)
        shown.push_back(m_localResults[i]);
    if (m_listView)
        m_listView->SetData(shown);
    m_ui->wgtPageCom->SetTotalCount(int(m_localResults.size()));
}

void CCaptureSearch::ClearResults()
{
    if (m_listView) {
        m_listView->SetData({});
        m_listView->Refresh();
    }
    m_ui->wgtPageCom->SetPerPage(kPageSize);
    m_ui->wgtPageCom->SetTotalCount(0);
}

void CCaptureSearch::StartDeviceSearch(const QString& cropPath)
{
    ClearResults();
    m_exportAll = false;
    m_mode = 0;
    m_received.clear();
    m_shown.clear();
    PictureBuffer crop;
    if (!m_intelligent || !ReadPictureFile(cropPath, &crop))
        return;
    auto condition = std::make_unique<CaptureFindCondition>();
    QDateTime start;
    QDateTime end;
    m_ui->widgetTime->DateTimeRange(start, end);
    CCaptureDeviceRecords::FillFindCondition(condition.get(), start, end,
                                             m_ui->spinSimilary->value(), crop.bytes.constData(),
                                             crop.size);
    std::vector<int32_t> channels;
    for (const auto& pair : m_channels)
        channels.push_back(pair.second);
    ForgetDownloads();
    m_answers.ExpectStart(m_deviceId);
    m_wait.Clear();
    if (m_intelligent->StartFindFaceRecognition(m_deviceId, &channels, condition.get()) != 0) {
        m_answers.StartAnswered();
        return;
    }
    Wait();
}

void CCaptureSearch::Wait()
{
    RunWithWaitDialog(this, &CCaptureSearch::WaitFinished, this);
}

void CCaptureSearch::WaitFinished()
{
    m_wait.Poll(kWaitMs);
}

void CCaptureSearch::OnStartSearchFaceInfo(int64_t handle, int total)
{
    if (!m_answers.IsStartPending())
        return;
    m_answers.StartAnswered();
    m_total = total;
    if (total == -1) {
        notify(tr("The capture search failed!"));
        m_wait.Finish();
        return;
    }
    if (total == 0) {
        notify(tr("The capture search result is empty!"));
        m_wait.Finish();
        return;
    }
    m_ui->wgtPageCom->SetPerPage(kPageSize);
    m_ui->wgtPageCom->SetTotalCount(total);
    DoFindPage(handle, 0);
}

bool CCaptureSearch::DoFindPage(int64_t handle, int first)
{
    if (handle <= 0 || !m_intelligent)
        return false;
    FindPageRequest request;
    request.handle = handle;
    request.first = first;
    request.count = kPageSize;
    request.kind = 3;
    const auto use =
        m_exportAll ? CCaptureFindAnswers::PageUse::ExportAll : CCaptureFindAnswers::PageUse::Shown;
    // The page goes to the device of the find, which the handle belongs to.
    const CCaptureFindAnswers::Token token = m_answers.ExpectPage(use, first);
    if (m_intelligent->DoFindFaceRecognition(m_answers.Device(), 0, &request, 1, 0) != 0) {
        m_answers.TakePage(token, nullptr);
        m_wait.Finish();
        return false;
    }
    return true;
}

void CCaptureSearch::ForgetDownloads()
{
    ztl::DMutexGuard guard(m_mutex);
    for (const CCaptureFindAnswers::Token token : qAsConst(m_downloads))
        m_answers.CancelDownload(token);
    m_downloads.clear();
}

void CCaptureSearch::EndDeviceFind()
{
    m_answers.EndFind();
    ForgetDownloads();
    m_exportAll = false;
    m_mode = 1;
    m_total = 0;
    m_received.clear();
    m_shown.clear();
    ClearResults();
}

void CCaptureSearch::OnChangePage(int page, int)
{
    m_ui->wgtPageCom->SetCurrentPage(page);
    m_ui->checkBox->setChecked(false);
    if (m_mode == 0) {
        m_exportAll = false;
        m_received.clear();
        m_shown.clear();
        m_answers.ForgetPages();
        ForgetDownloads();
        if (m_listView)
            m_listView->SetData({});
        m_wait.Clear();
        if (DoFindPage(m_answers.Handle(), (page - 1) * kPageSize))
            Wait();
    } else {
        ShowLocalPage(page);
    }
}

void CCaptureSearch::OnDoSearchFaceInfo(FindPageResult page, QByteArrayList facePaths,
                                        CCaptureFindAnswers::Token request)
{
    CCaptureFindAnswers::PageRequest asked;
    if (!m_answers.TakePage(request, &asked))
        return;
    const bool forExport = asked.use == CCaptureFindAnswers::PageUse::ExportAll;
    QString folder = forExport ? m_exportAllFolder : CacheFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const int count = std::min(CCaptureDeviceRecords::RecordCount(page), int(facePaths.size()));
    const int64_t handle = m_answers.Handle();
    const int64_t device = m_answers.Device();
    std::vector<FaceData_info>& records = forExport ? m_exportRecords : m_received;
    CFaceDetectCommon lookup(m_resourceList);
    for (int i = 0; i < count; ++i) {
        ztl::DMutexGuard guard(m_mutex);
        const FindPageMatchRecord& match = page.matches[i];
        const int index = asked.first + i;
        const QString face = CCaptureSearchFiles::FacePicture(folder, handle, match.time, index);
        const QString scene = CCaptureSearchFiles::ScenePicture(folder, handle, match.time, index);
        Download(device, facePaths.at(i).toStdString(), face, !forExport);
        Download(device, deviceText(page.persons[i].scenePath, sizeof page.persons[i].scenePath),
                 scene, !forExport);
        records.push_back(CCaptureDeviceRecords::FromResult(
            device, match, lookup.GetChannelNameByNumbers(device, match.channel, 1), face, scene));
    }
    m_ui->wgtPageCom->SetPerPage(kPageSize);
    m_ui->wgtPageCom->SetTotalCount(m_total);
    if (m_total > 0) {
        m_ui->pBntExport->setEnabled(true);
        m_ui->pBntExportAll->setEnabled(true);
    }
    if (forExport) {
        // Pages are fetched one after the other until every record is in.
        if (int(m_exportRecords.size()) >= m_total || count == 0) {
            m_exportWritten = int(m_exportRecords.size()) >= m_total &&
                              ExportFaceDataInfo(m_exportFile, m_exportRecords);
            m_wait.Finish();
        } else {
            DoFindPage(handle, asked.first + kPageSize);
        }
    } else if (count == 0) {
        m_wait.Finish();
    }
}

// Called with the page's mutex held.
void CCaptureSearch::Download(int64_t device, const std::string& devicePath,
                              const QString& localPath, bool shown)
{
    PictureDownloadRequest download{devicePath, StoredPath(localPath)};
    const CCaptureFindAnswers::Token token = m_answers.ExpectDownload(localPath);
    if (m_intelligent->DownloadPicture(device, &download) != 0) {
        m_answers.CancelDownload(token);
        return;
    }
    // The pictures of Export All go beside the report only; the page on screen never sees them.
    if (shown)
        m_downloads.insert(localPath, token);
}

void CCaptureSearch::OnDownloadPic(QString, QString local)
{
    {
        ztl::DMutexGuard guard(m_mutex);
        if (!m_downloads.remove(local))
            return;
    }
    for (const FaceData_info& record : m_received) {
        if (QString::fromStdString(record.DETECT_PICPATH) != local)
            continue;
        m_shown.push_back(record);
        // Only the card the picture belongs to is added; the others keep their ticks.
        if (m_listView)
            m_listView->AddCard(record);
    }
    if (m_exportAll)
        return;
    if (m_shown.size() >= m_received.size())
        m_wait.Finish();
}

void CCaptureSearch::OnCheckStateChanged(int state)
{
    if (!m_listView)
        return;
    disconnect(m_listView, &CCaptureSearchListView::sgnItemsCheckedStateNotify, this,
               &CCaptureSearch::OnItemsCheckedStateNotify);
    if (state == Qt::PartiallyChecked) {
        m_ui->checkBox->setCheckState(Qt::Checked);
    } else {
        for (CDetectFaceSearchItem* card : m_listView->Cards()) {
            card->setSelected(state == Qt::Checked);
            card->update();
        }
        m_listView->viewport()->update();
    }
    connect(m_listView, &CCaptureSearchListView::sgnItemsCheckedStateNotify, this,
            &CCaptureSearch::OnItemsCheckedStateNotify);
}

void CCaptureSearch::OnItemsCheckedStateNotify(int checked, int unchecked)
{
    disconnect(m_ui->checkBox, &QCheckBox::stateChanged, this,
               &CCaptureSearch::OnCheckStateChanged);
    if (checked > 0 && unchecked == 0)
        m_ui->checkBox->setCheckState(Qt::Checked);
    else if (checked == 0 && unchecked > 0)
        m_ui->checkBox->setCheckState(Qt::Unchecked);
    else
        m_ui->checkBox->setCheckState(Qt::PartiallyChecked);
    connect(m_ui->checkBox, &QCheckBox::stateChanged, this, &CCaptureSearch::OnCheckStateChanged);
}

void CCaptureSearch::OnReset()
{
    InitDateTimeRange();
    ClearResults();
    for (QComboBox* combo : {m_cmbSex, m_cmbExpress, m_cmbGlass, m_cmbBeard, m_cmbMask, m_cmbRace})
        combo->setCurrentIndex(0);
    m_ui->wgtAge->Reset();
    m_ui->lblDetectFace->setPixmap(QPixmap(SkinPicture::Default(QStringLiteral("LoadPic.png"))));
    m_ui->wgtDetectPhoto->Clear();
    m_ui->spinSimilary->setEnabled(false);
    m_exportAll = false;
    SetAttributionEnable(false);
}

QString CCaptureSearch::ChooseExportFile()
{
    return ChooseReportFile(this, staticMetaObject.className(), tr("face_detect_Data"));
}

void CCaptureSearch::OnBtnExport()
{
    std::vector<FaceData_info> selected;
    if (m_listView) {
        for (CDetectFaceSearchItem* card : m_listView->Cards()) {
            if (card->isSelected())
                selected.push_back(*card->GetFaceData());
        }
    }
    if (selected.empty()) {
        ZtGUI::ZtMessageBox::ShowInformation(
            this, tr("Prompt"), tr("Please select at least one person info item!"), kPromptButtons);
        return;
    }
    ExportFaceDataInfo(ChooseExportFile(), selected);
}

void CCaptureSearch::OnBtnExportAll()
{
    if (m_mode == 1) {
        m_exportAll = false;
        ExportFaceDataInfo(ChooseExportFile(), m_localResults);
        return;
    }
    m_exportAll = true;
    FetchAllForExport();
}

void CCaptureSearch::FetchAllForExport()
{
    m_exportRecords.clear();
    m_exportWritten = false;
    m_exportFile = ChooseExportFile();
    if (m_exportFile.isEmpty() || m_total <= 0) {
        m_exportAll = false;
        if (!m_exportFile.isEmpty())
            ExportFaceDataInfo(m_exportFile, m_exportRecords);
        return;
    }
    // The pictures go beside the report, so that its links outlive the cache.
    const QFileInfo report(m_exportFile);
    m_exportAllFolder = report.absolutePath() + QLatin1Char('/') + report.completeBaseName() +
                        QStringLiteral("_pictures");
    if (!QDir().mkpath(m_exportAllFolder)) {
        m_exportAll = false;
        notify(tr("Export person face info failed!"));
        return;
    }
    m_wait.Clear();
    if (DoFindPage(m_answers.Handle(), 0))
        Wait();
    if (!m_exportWritten) {
        notify(tr("Export All received %1 of %2 records; no report was written!")
                   .arg(m_exportRecords.size())
                   .arg(m_total));
    }
    m_exportAll = false;
}

bool CCaptureSearch::ExportFaceDataInfo(const QString& file,
                                        const std::vector<FaceData_info>& records)
{
    if (file.isEmpty())
        return false;
    UICommonMdl::AxExcelFunction writer;
    if (writer.IsHasError()) {
        ZtGUI::ZtMessageBox::ShowInformation(this, tr("Prompt"), writer.GetErrorMsg(), 1024);
        return false;
    }
    if (!writer.OpenExcel(file, true))
        return false;
    if (!CCaptureSearchReport::Write(&writer, records, this)) {
        notify(tr("Export person face info failed!"));
        return false;
    }
    ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddFileNotification(
        tr("Export person face info successful!"), file);
    m_ui->checkBox->setChecked(false);
    return true;
}

void CCaptureSearch::ExportPictures(QVector<QString> pictures)
{
    if (pictures.isEmpty()) {
        ZtGUI::ZtMessageBox::ShowInformation(
            this, tr("Prompt"), tr("Please select at least one picture!"), kPromptButtons);
        return;
    }
    const QString folder =
        ZtGUI::ZtFileDialog::GetExistingDirectory(this, tr("Save capture"), QString());
    if (folder.isEmpty() || !m_intelligent)
        return;
    PictureExportRequest request = MakePictureExportRequest(folder, pictures);
    m_wait.Clear();
    m_answers.ExpectExport();
    if (m_intelligent->ExportFacePictures(&request, 0, -1) == 0)
        Wait();
    else
        m_answers.CancelExport();
}

void CCaptureSearch::OnExportPic(bool ok, QVector<QString> failed)
{
    if (m_wait.IsFinished())
        return;
    m_wait.Finish();
    if (!ok) {
        if (failed.isEmpty())
            notify(tr("Export picture failed!"));
        for (const QString& file : failed)
            notify(tr("Export picture %1 failed!").arg(file.mid(file.lastIndexOf('/') + 1)));
        return;
    }
    notify(tr("Export picture successful!"));
    if (m_listView) {
        for (CDetectFaceSearchItem* card : m_listView->Cards())
            card->setSelected(false);
    }
    m_ui->checkBox->setChecked(false);
}

int CCaptureSearch::OnDeviceChangeNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    if (IsSearchDeviceChange(*message))
        emit SignalUpdateDev(qlonglong(message->deviceId));
    return 0;
}

int CCaptureSearch::OnDeviceStatusNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    if (IsSearchDeviceStatus(*message))
        emit SignalUpdateDev(qlonglong(message->deviceId));
    return 0;
}

int CCaptureSearch::DeviceFindCallback(int, const Halvik::HalvikCBMessage* message, void* user)
{
    auto* page = static_cast<CCaptureSearch*>(user);
    if (!message || !page || page->m_currentPage != 1)
        return -1;
    page->Relay(message);
    return 0;
}

// Platform thread: only the page's own answers, copied before the call returns.
void CCaptureSearch::Relay(const Halvik::HalvikCBMessage* message)
{
    CCaptureFindAnswers::Answer a;
    if (!m_answers.Read(message, &a))
        return;
    switch (a.kind) {
    case CCaptureFindAnswers::Start:
        emit SignalStartSearchFaceInfo(a.handle, a.total);
        break;
    case CCaptureFindAnswers::Page:
        emit SignalDoSearchFaceInfo(*a.page, a.facePaths, a.request);
        break;
    case CCaptureFindAnswers::Download:
        emit SignalDownloadPic(a.devicePath, a.localPath);
        break;
    case CCaptureFindAnswers::Export:
        emit sgnExportPic(a.ok, a.files);
        break;
    case CCaptureFindAnswers::Detect:
        emit SignalDetectMultiFace(a.info, a.faces);
        break;
    case CCaptureFindAnswers::None:
        break;
    }
}

} // namespace Orlenta
