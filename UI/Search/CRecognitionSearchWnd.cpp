#include "Search/CRecognitionSearchWnd.h"
#include "ui_CRecognitionSearchWnd.h"

#include "Common/CPageComponent.h"
#include "Common/LocalText.h"
#include "Common/ReportFileChoice.h"
#include "Common/RunWithWaitDialog.h"
#include "Common/SafePath.h"
#include "Common/SkinPicture.h"
#include "FaceEventViews/CFaceRecogPicItem.h"
#include "Plugin/Services/HostServices.h"
#include "Search/CAgeSearchComponent.h"
#include "Search/CContrastPicListView.h"
#include "Search/CFaceRecognitionTree.h"
#include "Search/CRecognitionSearchDataMgr.h"
#include "Search/ChosenChannels.h"
#include "Search/PictureExportPaths.h"
#include "Search/ReportFileLink.h"
#include "Search/SearchDeviceNotices.h"

#include <Halvik/IHalvikIntelligent.h>
#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnLogic/IDeviceManager.h>
#include <UICommonMdl/AxExcelFunction.h>
#include <UICommonMdl/CommonFun.h>
#include <UICommonMdl/YxComboBox.h>
#include <UICommonMdl/ZtImpPushButton.h>
#include <ZtGUI/ZtCheckBox.h>
#include <ZtGUI/ZtDateTimeCalendar.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtLineEdit.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtPushButton.h>

#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>

namespace Orlenta {

namespace {

const int kExportWaitMs = 600000;

ZtGUI::ZtMessageNotify* notify()
{
    return ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance();
}

} // namespace

CRecognitionSearchWnd::CRecognitionSearchWnd(QWidget* parent, CFaceDataBaseManager* database)
    : QWidget(parent), m_ui(std::make_unique<Ui::CRecognitionSearchWnd>())
{
    m_ui->setupUi(this);
    m_ui->checkBox->setFocusPolicy(Qt::NoFocus);
    m_dataMgr = new CRecognitionSearchDataMgr(nullptr, database);

    InitDateTimeRange();
    m_ui->calanderWgt->setChecked(true);
    FillCombos();
    SetMoreConditionsVisible(true);

    m_ui->pBntSearch->setEnabled(false);
    const QIcon exportIcon(
        QPixmap(SkinPicture::Default(QStringLiteral("export.png"))).copy(0, 0, 18, 18));
    m_ui->pBntExport->setIcon(exportIcon);
    m_ui->pBntExportAll->setIcon(exportIcon);
    qRegisterMetaType<std::vector<RecogInfo_e>>("std::vector<RecogInfo_e>");
    qRegisterMetaType<QVector<QString>>("QVector<QString>");
    RegisterChannelChoiceMetaType();

    connect(m_ui->btnDevice, &QPushButton::clicked, this, &CRecognitionSearchWnd::OnShowDeviceTree);
    connect(m_ui->CmbProvince, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { OnProvincesChanged(m_ui->CmbProvince->itemText(index)); });
    connect(m_ui->pushButton_2, &QPushButton::clicked, this, &CRecognitionSearchWnd::OnReset);
    connect(m_ui->pBntSearch, &QPushButton::clicked, this,
            &CRecognitionSearchWnd::OnSearchContrastInfo);
    connect(m_ui->checkBox, &QCheckBox::stateChanged, this,
            &CRecognitionSearchWnd::OnCheckStateChanged);
    connect(m_ui->pBntExport, &QPushButton::clicked, this, &CRecognitionSearchWnd::OnBtnExport);
    connect(m_ui->pBntExportAll, &QPushButton::clicked, this,
            &CRecognitionSearchWnd::OnBtnExportAll);
    connect(m_dataMgr, &CRecognitionSearchDataMgr::sgnUpdateViewInfo, this,
            &CRecognitionSearchWnd::OnUpdateViewInfo);
    connect(m_dataMgr, &CRecognitionSearchDataMgr::sgnExportPic, this,
            &CRecognitionSearchWnd::OnExportPic);
    connect(m_ui->wgtPageCom, &CPageComponent::SignalOnPage, this,
            &CRecognitionSearchWnd::OnChangePage);
    m_ui->wgtContrastList->installEventFilter(this);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
}

CRecognitionSearchWnd::~CRecognitionSearchWnd()
{
    if (m_deviceManager)
        m_deviceManager->RemoveObserver(this);
    delete m_dataMgr;
    m_chooser.reset();
}

void CRecognitionSearchWnd::SetResourceManager(ResourceManagerList* list)
{
    if (!list)
        return;
    m_resourceList = list;
    m_dataMgr->SetResourceManager(list);
    // A later list replaces what was made over the earlier one: observer, chooser and grid.
    if (m_deviceManager)
        m_deviceManager->RemoveObserver(this);
    m_deviceManager = GetDeviceManager(list);
    if (m_deviceManager)
        m_deviceManager->AddObserver(this);
    m_chooser = std::make_unique<CFaceRecognitionTree>(list, nullptr);
    m_chooser->hide();
    m_chooser->setWindowFlags(Qt::Popup);
    connect(m_chooser.get(), &CFaceRecognitionTree::SignalGetDevChanl, this,
            &CRecognitionSearchWnd::OnGetDevChannl);
    delete m_resultView;
    m_resultView = new CContrastPicListView(list, m_ui->wgtContrastList);
    m_resultView->setFrameShape(QFrame::NoFrame);
    m_resultView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_resultView, &CContrastPicListView::sgnPerPageNumberChange, this,
            &CRecognitionSearchWnd::OnPerPageNumberChange, Qt::QueuedConnection);
    ConnectCounts();
    m_resultView->show();
    PlaceResultArea();
}

int CRecognitionSearchWnd::OnDeviceChangeNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    if (IsSearchDeviceChange(*message))
        emit SignalUpdateDev(message->deviceId);
    return 0;
}

int CRecognitionSearchWnd::OnDeviceStatusNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    if (IsSearchDeviceStatus(*message))
        emit SignalUpdateDev(message->deviceId);
    return 0;
}

void CRecognitionSearchWnd::SetCurrentPage(int index)
{
    m_currentPage = index;
}

void CRecognitionSearchWnd::OnPageShown()
{
    ++m_shownCount;
    if (m_chooser)
        m_chooser->UpdateTree();
}

void CRecognitionSearchWnd::InitDateTimeRange()
{
    const QDate today = QDate::currentDate();
    m_ui->calanderWgt->SetRestrcitDateRange(7);
    m_ui->calanderWgt->ClearRecord();
    m_ui->calanderWgt->SetSelDate(QDateTime(today.addDays(-6), QTime(0, 0, 0)),
                                  QDateTime(today, QTime(23, 59, 59)));
}

void CRecognitionSearchWnd::FillCombos()
{
    m_ui->CmbSex->addItem(tr("All"), -1);
    m_ui->CmbSex->addItem(tr("Unknown"), 0);
    m_ui->CmbSex->addItem(tr("male"), 1);
    m_ui->CmbSex->addItem(tr("Female"), 2);

    m_provinceData.LoadProvinceXml();
    m_provinces = m_provinceData.GetProvinceList();
    if (m_provinces.isEmpty())
        m_provinces.append({tr("All the nation"), QString()});
    for (int i = 0; i < m_provinces.size(); ++i)
        m_ui->CmbProvince->addItem(m_provinces[i].value(0), i);

    m_ui->CmbCardType->addItem(tr("All"), -1);
    m_ui->CmbCardType->addItem(tr("Unknown"), 0);
    m_ui->CmbCardType->addItem(tr("Identity Card"), 1);
    m_ui->CmbCardType->addItem(tr("Passport"), 2);
}

void CRecognitionSearchWnd::SetMoreConditionsVisible(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_ui->lbSex, m_ui->CmbSex, m_ui->lbAge, m_ui->wgtAge, m_ui->lbCard, m_ui->CmbCardType,
             m_ui->lbPersonName, m_ui->edtName, m_ui->lbProvince, m_ui->CmbProvince, m_ui->lbCity,
             m_ui->CmbCities})
        w->setVisible(visible);
    m_moreConditions = visible;
    m_dataMgr->Condition().moreConditions = visible;
}

bool CRecognitionSearchWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->wgtContrastList && event->type() == QEvent::Resize)
        PlaceResultArea();
    return QWidget::eventFilter(watched, event);
}

void CRecognitionSearchWnd::PlaceResultArea()
{
    const int height = m_ui->wgtContrastList->height();
    if (m_resultView)
        m_resultView->setGeometry(0, 0, m_ui->wgtContrastList->width(), height);
    if (m_chooser)
        m_chooser->TreeCtrl()->setGeometry(0, 0, 200, height);
}

void CRecognitionSearchWnd::OnShowDeviceTree()
{
    if (!m_chooser)
        return;
    m_chooser->show();
    const QPoint topLeft = mapToGlobal(m_ui->btnDevice->mapTo(this, QPoint(0, 0)));
    m_chooser->setGeometry(topLeft.x() + m_ui->btnDevice->width() + 20,
                           topLeft.y() + m_ui->btnDevice->height() + 20, 220,
                           m_ui->wgtContrastList->height() + 40);
}

void CRecognitionSearchWnd::OnGetDevChannl(QList<QPair<int64_t, int>> channels)
{
    m_dataMgr->Condition().channels = channels;
    m_ui->pBntSearch->setEnabled(!channels.isEmpty());
    if (m_chooser)
        m_chooser->hide();
}

void CRecognitionSearchWnd::OnProvincesChanged(const QString& text)
{
    m_ui->CmbCities->clear();
    for (const QStringList& province : m_provinces) {
        if (province.value(0) != text)
            continue;
        for (int i = 2; i < province.size(); ++i)
            m_ui->CmbCities->addItem(province[i], i - 1);
        return;
    }
}

QString CRecognitionSearchWnd::ProvinceRawName(const QString& text) const
{
    for (const QStringList& province : m_provinces) {
        if (province.value(0) == text)
            return province.value(1);
    }
    return text;
}

void CRecognitionSearchWnd::OnSearchContrastInfo()
{
    m_ui->checkBox->setCheckState(Qt::Unchecked);
    m_ui->wgtPageCom->SetCurrentPage(1);
    m_results.clear();

    CRecognitionSearchCondition& c = m_dataMgr->Condition();
    m_ui->calanderWgt->DateTimeRange(c.startTime, c.endTime);
    c.moreConditions = m_moreConditions;
    c.sex = m_moreConditions ? m_ui->CmbSex->currentData().toInt() : -1;
    c.cardType = m_ui->CmbCardType->currentData().toInt();
    c.startAge = m_ui->wgtAge->GetStartAge();
    c.endAge = m_ui->wgtAge->GetEndAge();
    c.provinceIndex = m_ui->CmbProvince->currentIndex();
    c.provinceName = ProvinceRawName(m_ui->CmbProvince->currentText());
    c.cityIndex = m_ui->CmbCities->currentIndex();
    c.cityName = m_ui->CmbCities->currentText();
    c.name = m_ui->edtName->text();
    m_dataMgr->SetSearchMode(0);
    m_dataMgr->StartSearch(0);
}

void CRecognitionSearchWnd::OnReset()
{
    InitDateTimeRange();
    ClearResultView();
    m_ui->CmbSex->setCurrentIndex(0);
    m_ui->CmbProvince->setCurrentIndex(0);
    m_ui->CmbCities->setCurrentIndex(0);
    m_ui->CmbCardType->setCurrentIndex(0);
    m_ui->wgtAge->Reset();
}

void CRecognitionSearchWnd::ClearResultView()
{
    if (m_resultView) {
        m_resultView->SetData({});
        m_resultView->Refresh();
    }
    m_ui->wgtPageCom->SetPerPage(CContrastPicListView::kPerPage);
    m_ui->wgtPageCom->SetTotalCount(0);
}

void CRecognitionSearchWnd::OnUpdateViewInfo(std::vector<RecogInfo_e> records, int count)
{
    m_results = std::move(records);
    if (m_resultView) {
        m_resultView->Clear();
        m_resultView->SetData(m_results);
        m_resultView->Refresh();
    }
    m_ui->wgtPageCom->SetPerPage(CContrastPicListView::kPerPage);
    m_ui->wgtPageCom->SetTotalCount(count);
}

void CRecognitionSearchWnd::OnChangePage(int page, int)
{
    m_ui->checkBox->setCheckState(Qt::Unchecked);
    if (m_dataMgr->SearchMode() == 1)
        m_dataMgr->FetchDevicePage(page);
    else if (m_resultView)
        m_resultView->ShowPage(page);
}

void CRecognitionSearchWnd::OnPerPageNumberChange(int perPage)
{
    m_ui->wgtPageCom->SetPerPage(perPage);
}

void CRecognitionSearchWnd::ConnectCounts()
{
    m_countConnection = connect(m_resultView, &CContrastPicListView::sgnItemsCheckNumNotify, this,
                                &CRecognitionSearchWnd::OnItemsCheckNumNotify);
}

void CRecognitionSearchWnd::OnItemsCheckNumNotify(int iCheckedNum, int iUnCheckedNum)
{
    const QSignalBlocker blocker(m_ui->checkBox);
    if (iCheckedNum == 0)
        m_ui->checkBox->setCheckState(Qt::Unchecked);
    else if (iUnCheckedNum == 0)
        m_ui->checkBox->setCheckState(Qt::Checked);
    else
        m_ui->checkBox->setCheckState(Qt::PartiallyChecked);
}

void CRecognitionSearchWnd::OnCheckStateChanged(int state)
{
    if (!m_resultView)
        return;
    const bool counting = bool(m_countConnection);
    if (counting)
        disconnect(m_countConnection);
    if (state == Qt::PartiallyChecked) {
        m_ui->checkBox->setCheckState(Qt::Checked);
    } else {
        for (CFaceRecogPicItem* card : m_resultView->Cards())
            card->setSelected(state == Qt::Checked);
    }
    if (counting)
        ConnectCounts();
}

void CRecognitionSearchWnd::OnBtnExport()
{
    std::vector<RecogInfo_e> selected;
    if (m_resultView) {
        for (CFaceRecogPicItem* card : m_resultView->Cards()) {
            if (card->isSelected())
                selected.push_back(card->GetRecogInfo());
        }
    }
    if (selected.empty()) {
        ZtGUI::ZtMessageBox::ShowInformation(this, tr("Prompt"),
                                             tr("Please select at least one person info item!"),
                                             ZtGUI::ZtMessageBox::Yes);
        return;
    }
    ExportCandidateDataInfo(ChooseExportFile(), selected);
}

void CRecognitionSearchWnd::OnBtnExportAll()
{
    const std::vector<RecogInfo_e> all = m_results;
    ExportCandidateDataInfo(ChooseExportFile(), all);
}

QString CRecognitionSearchWnd::ChooseExportFile()
{
    return ChooseReportFile(this, staticMetaObject.className(), tr("FaceCandidate"));
}

void CRecognitionSearchWnd::ExportCandidateDataInfo(const QString& file,
                                                    const std::vector<RecogInfo_e>& records)
{
    UICommonMdl::AxExcelFunction excel;
    if (excel.IsHasError()) {
        ZtGUI::ZtMessageBox::ShowInformation(this, tr("Prompt"), excel.GetErrorMsg(),
                                             ZtGUI::ZtMessageBox::Ok);
        return;
    }
    if (!excel.OpenExcel(file, true))
        return;
    excel.SetExcelTitleProperty();
    excel.SetMergeCellValue(
        1, 1, 1, 13,
        tr("Candidate Data Info") +
            QDateTime::currentDateTime().toString(QStringLiteral("(yyyy-MM-dd-hh-mm-ss)")));
    excel.SetCellHeaderProperty();
    excel.BeginAddMemory(7, 2, 1);
    for (const QString& header : {tr("Channel:"), tr("Time:"), tr("Name"), tr("Group Name"),
                                  tr("Simility"), tr("Detect Capture:"), tr("Candidate Picture:")})
        excel.AddCellValue(header);
    excel.EndAddMemoryAndSave();
    excel.SetCellContextProperty();
    excel.BeginAddMemory(7, 3, 1);
    for (const RecogInfo_e& r : records) {
        excel.AddCellValue(FromLocal8Bit(
            QByteArray::fromStdString(GetChannelName(r.DEVICE_CODE, r.DEVICE_CHANNEL))));
        excel.AddNoAutoTranCellValue(QString::fromStdString(r.CANDIDATE_TIME));
        excel.AddCellValue(FromLocal8Bit(QByteArray::fromStdString(r.CANDIDATE_NAME)));
        excel.AddCellValue(FromLocal8Bit(QByteArray::fromStdString(r.CANDIDATE_GROUPNAME)));
        excel.AddCellValue(QString::number(r.CANDIDATE_SIMILATY));
        excel.AddCellValue(ReportFileLink(r.DETECT_PICPATH));
        excel.AddCellValue(ReportFileLink(r.CANDIDATE_PICPATH));
    }
    excel.EndAddMemoryAndSave();
    if (!excel.SaveExcel()) {
        notify()->AddTextNotification(tr("Export candidate data info failed!"));
        return;
    }
    notify()->AddFileNotification(tr("Export candidate data info successful!"), file);
    // Only the box: the cards keep their selection.
    const QSignalBlocker blocker(m_ui->checkBox);
    m_ui->checkBox->setCheckState(Qt::Unchecked);
}

std::string CRecognitionSearchWnd::GetChannelName(int64_t deviceId, int channelNo) const
{
    DeviceInfoRecord info;
    if (!m_deviceManager || m_deviceManager->GetDeviceInfo(deviceId, &info) != 0)
        return std::string();
    for (int64_t key : info.channelIds) {
        ChannelInfoRecord channel;
        if (m_deviceManager->GetChannelInfo(key, &channel) == 0 && channel.channelNo == channelNo)
            return ToLocal8Bit(QString::fromStdString(channel.name)).toStdString();
    }
    return std::string();
}

void CRecognitionSearchWnd::ExportPictures(QVector<QString> pictures)
{
    if (pictures.isEmpty()) {
        ZtGUI::ZtMessageBox::ShowInformation(this, tr("Prompt"),
                                             tr("Please select at least one picture!"), 16384);
        return;
    }
    const QString folder =
        ZtGUI::ZtFileDialog::GetExistingDirectory(this, tr("Save capture"), QString());
    if (folder.isEmpty() || !m_dataMgr->Intelligent())
        return;
    PictureExportRequest request = MakePictureExportRequest(folder, pictures);
    m_exportDone = false;
    m_wait.Clear();
    if (m_dataMgr->ExportPictures(&request) == 0)
        RunWithWaitDialog(this, &CRecognitionSearchWnd::WaitExportFinished, this);
    // The wait is over, answered or not: a later answer is no longer this export's.
    m_exportDone = true;
    m_dataMgr->ForgetExports();
}

void CRecognitionSearchWnd::WaitExportFinished()
{
    m_wait.Poll(kExportWaitMs);
}

void CRecognitionSearchWnd::OnExportPic(bool ok, QVector<QString> failed)
{
    if (m_exportDone)
        return;
    m_exportDone = true;
    m_wait.Finish();
    if (!ok) {
        if (failed.isEmpty())
            notify()->AddTextNotification(tr("Export picture failed!"));
        for (const QString& file : failed)
            notify()->AddTextNotification(
                tr("Export picture %1 failed!").arg(file.mid(file.lastIndexOf('/') + 1)));
        return;
    }
    notify()->AddTextNotification(tr("Export picture successful!"));
    m_ui->checkBox->setCheckState(Qt::Unchecked);
}

} // namespace Orlenta
