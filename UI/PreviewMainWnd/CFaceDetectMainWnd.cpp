#include "PreviewMainWnd/CFaceDetectMainWnd.h"

#include "ui_CFaceDetectMainWnd.h"

#include "Common/CSystemCfgManager.h"
#include "Common/DeviceKinds.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceDataManager/CFaceDetectDataManager.h"
#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"
#include "FaceDetectRealPlay/QPicAccessCtrl.h"
#include "FaceEventViews/CFaceCaptureItem.h"
#include "FaceEventViews/CFaceRecogPicItem.h"
#include "FaceEventViews/CGraphicsLayout.h"
#include "Plugin/Services/HostServices.h"
#include "PreviewMainWnd/CFaceDetectRealPlayCtrl.h"
#include "PreviewMainWnd/CFaceDetectVideoPlayDlg.h"
#include "PreviewMainWnd/CFaceRealPlayCommand.h"
#include "PreviewMainWnd/CGroupTreeManager.h"
#include "PreviewMainWnd/QSoundWarning.h"
#include "PreviewMainWnd/StrangerFilter.h"
#include "PreviewMainWnd/WndSplitInfoMgr.h"

#include <Pelm/IRealStreamService.h>
#include <Pelm/IRecordAccessService.h>
#include <Pelm/IRenderService.h>
#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnLogic/IDeviceManager.h>
#include <QuarnModel/GroupTreeModel.h>
#include <UICommonMdl/CommonFun.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtSingleton.h>
#include <ztl/DPrintLog.h>

#include <QFileInfo>
#include <QKeyEvent>

namespace Orlenta {
namespace {

constexpr int kTreeX = 2;
constexpr int kTreeWidth = 223;
constexpr int kLogInfo = 2;
constexpr int kLogWarning = 5;

} // namespace

CFaceDetectMainWnd::CFaceDetectMainWnd(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CFaceDetectMainWnd>()),
      m_splits(std::make_unique<WndSplitInfoMgr>()), m_sound(std::make_unique<QSoundWarning>())
{
    m_ui->setupUi(this);
    m_treeStrip = new CGroupTreeManager(this);
    m_treeStrip->Collapse();
    m_treeStrip->show();
    connect(m_treeStrip, &CGroupTreeManager::SignalTreeShow, this,
            &CFaceDetectMainWnd::OnDeviceTreeShow);
    m_splits->LoadSplitFile("WndSplit.xml");
    m_ui->horizontalLayout->setStretch(0, 1);
    m_ui->horizontalLayout->setStretch(1, 6);
    m_ui->horizontalLayout->setStretch(2, 1);

    // The recording reports from the stream client's thread.
    connect(this, &CFaceDetectMainWnd::sgnUpdateLocalRecState, this,
            &CFaceDetectMainWnd::OnUpdateLocalRecState, Qt::QueuedConnection);
    connect(this, &CFaceDetectMainWnd::sgnNotification, this, &CFaceDetectMainWnd::OnNotification);
    connect(this, &CFaceDetectMainWnd::sgnDeviceStatuChange, this,
            &CFaceDetectMainWnd::OnDeviceStatuChange, Qt::QueuedConnection);
    connect(this, &CFaceDetectMainWnd::sgnRemoveDevice, this, &CFaceDetectMainWnd::OnRemoveDevice,
            Qt::QueuedConnection);
    connect(m_ui->btnFullScreen, &QPushButton::clicked, this, &CFaceDetectMainWnd::OnBtnFullScreen);
    UICommonMdl::CommonFun::SetStyleSheet(this, "Orlenta", QString(), "Orlenta");

    m_ui->cmbScale->addItem(QIcon(), tr("Original Scale"), 0);
    m_ui->cmbScale->addItem(QIcon(), tr("Full"), 1);
    const char* ratios[] = {"1:1", "4:3", "3:4", "5:4", "4:5", "16:9", "9:16", "64:9", "9:64"};
    for (int i = 0; i < 9; ++i)
        m_ui->cmbScale->addItem(QIcon(), QString::fromLatin1(ratios[i]), i + 2);
    connect(m_ui->cmbScale, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CFaceDetectMainWnd::OnScaleChanged);
    connect(m_ui->btnSplit1, &QPushButton::clicked, this, &CFaceDetectMainWnd::OnSplit1);
    connect(m_ui->btnSplit4, &QPushButton::clicked, this, &CFaceDetectMainWnd::OnSplit4);
    m_ui->wgtPreview->SetOpenVideoTable(&m_openVideos);
    connect(m_ui->wgtPreview, &CFaceDetectRealPlayCtrl::sgnWindowsExchanged, this,
            &CFaceDetectMainWnd::OnWindowsExchanged);
    m_openVideos.ResetAll();
}

CFaceDetectMainWnd::~CFaceDetectMainWnd()
{
    if (m_devices)
        m_devices->RemoveObserver(this);
    // The capture dialog may lie on the video area by now: it is taken off and deleted here.
    if (m_capture)
        m_capture->setParent(nullptr);
    for (int wnd = 0; wnd < kMaxVideoWnd; ++wnd)
        StopLocalRecord(wnd);
    if (m_recordService)
        m_recordService->RemoveListener(static_cast<Pelm::IRecordAccessListen*>(this), this);
    if (m_stream)
        m_stream->RemoveListener(static_cast<Pelm::IRealStreamListener*>(this), this);
    // The intake's alarm callback goes before the lists it feeds.
    m_intake.reset();
    CFaceDetectRealPlayCtrl* control = m_ui->wgtPreview;
    control->CloseAllVideo();
    control->RemovePlayCtrlListener(this);
    if (m_capture && m_command)
        m_capture->RemoveListener(m_command.get());
    control->DetachComponent();
    m_command.reset();
    m_capture.reset();
    m_sound.reset();
}

CFaceDetectRealPlayCtrl* CFaceDetectMainWnd::RealPlayCtrl() const
{
    return m_ui->wgtPreview;
}

void CFaceDetectMainWnd::SetWarningSound(std::unique_ptr<IWarningSound> sound)
{
    m_sound = std::move(sound);
}

void CFaceDetectMainWnd::Init(ResourceManagerList* list)
{
    if (!list) {
        m_captureLayout = std::make_unique<CGraphicsLayout>(0, m_ui->wgtDetectPicLists);
        m_recogLayout = std::make_unique<CGraphicsLayout>(0, m_ui->wgtFaceRecog);
        return;
    }
    m_resources = list;
    CFaceDataBaseManager* dataBase = CFaceDataBaseManager::Instance();
    dataBase->InitRecognitionDB();
    dataBase->InitCandidateDB();

    m_treeModel = qobject_cast<QuarnModel::GroupTreeModel*>(GetDeviceTreeModel(list));
    m_devices = GetDeviceManager(list);
    DeviceFuncLogical::IDeviceFunctionManager* functions = GetDeviceFunctionManager(list);
    m_stream = GetRealStreamService(list);
    m_render = GetRenderService(list);
    m_talk = GetTalkStreamService(list);
    m_recordService = GetRecordAccessService(list);
    if (m_stream)
        m_stream->AddListener(static_cast<Pelm::IRealStreamListener*>(this), this);
    if (m_recordService)
        m_recordService->AddListener(static_cast<Pelm::IRecordAccessListen*>(this), this);
    m_recordNotifier = GetLumoService7(list);

    m_tree = new QuarnComponent::GroupTreeCtrl(m_treeStrip->TreeArea());
    m_tree->SetDeviceManager(m_devices);
    m_tree->SetModel(m_treeModel);
    m_tree->SetDragDropMode(1);
    for (int type : DeviceKinds::HiddenFromFaceTrees())
        m_tree->AddDeviceBlackList(type);
    m_tree->HideNodeEmap(true);
    m_tree->setGeometry(kTreeX, 0, kTreeWidth, height());

    CFaceDetectRealPlayCtrl* control = m_ui->wgtPreview;
    control->SetDeviceManager(m_devices, m_treeModel, functions);
    control->SetWndCount(4);
    control->SetHalvikModule(GetHalvikSdk(list));
    control->Engine()->SetWndDragEnable(0, true);
    control->SetRealStreamClient(m_stream);
    control->SetRender(m_render);
    control->SetTalkClient(m_talk);
    control->SetOverlayModule(GetIvsOverlayService(list));
    control->SetShowStreamRate(false);
    control->AddPlayCtrlListener(this);

    connect(control, &CFaceDetectRealPlayCtrl::sgnKeyPressed, this,
            &CFaceDetectMainWnd::OnKeyPressed);
    connect(m_tree, &QuarnComponent::GroupTreeCtrl::SignalClicked, this,
            &CFaceDetectMainWnd::OnGroupTreeClick);
    connect(m_tree, &QuarnComponent::GroupTreeCtrl::SignalDblClicked, this,
            &CFaceDetectMainWnd::OnGroupTreeDbClick);

    m_intake = std::make_unique<CFaceDetectDataManager>();
    m_intake->SetCameraList({});
    m_intake->Init(list, dataBase);
    qRegisterMetaType<FaceData_info>("FaceData_info");
    qRegisterMetaType<RecogInfo_e>("RecogInfo_e");
    connect(m_intake.get(), &CFaceDetectDataManager::sgnTransPic, this,
            &CFaceDetectMainWnd::OnTransPic);
    connect(m_intake.get(), &CFaceDetectDataManager::sgnTranRecogPics, this,
            &CFaceDetectMainWnd::OnTranRecogPics);

    m_ui->wgtDetectPicLists->SetResourceManager(list);
    m_ui->wgtDetectPicLists->InitScene();
    m_ui->wgtFaceRecog->SetResourceManager(list);
    m_ui->wgtFaceRecog->InitScene();
    m_captureLayout = std::make_unique<CGraphicsLayout>(0, m_ui->wgtDetectPicLists);
    m_recogLayout = std::make_unique<CGraphicsLayout>(0, m_ui->wgtFaceRecog);

    m_command = std::make_unique<CFaceRealPlayCommand>();
    m_capture = std::make_unique<QPicAccessCtrl>(list, this);
    m_capture->hide();
    m_capture->SetOperatorService(GetLoginUserService(list));
    m_capture->SetCaptureService(GetCaptureRecordService(list));
    m_command->SetResourceManager(list);
    m_command->SetContext(control, m_capture.get(), this);
    m_capture->AddListener(m_command.get());

    if (m_devices)
        m_devices->AddObserver(this);
}

void CFaceDetectMainWnd::OnTransPic(QString facePath, FaceData_info record)
{
    const bool switchOn = m_ui->btnStranger->isChecked();
    ZTL_LOG(kLogInfo, "In Stranger:[%d] picInfo.bStranger[%d]", int(switchOn),
            int(record.STRANGER));
    if (!StrangerFilter::Shows(switchOn, record.STRANGER))
        return;
    if (StrangerFilter::Sounds(switchOn, record.STRANGER)) {
        m_sound->Stop();
        const QString file =
            StrangerFilter::SoundFile(CSystemCfgManager::Instance()->GetCurrentLanguage());
        if (!file.isEmpty() && QFileInfo::exists(file))
            m_sound->Play(file);
        else
            ZTL_LOG(kLogWarning, "Out,Sound file is not found.[%s]", qPrintable(file));
    }
    if (!m_captureLayout)
        return;
    m_captureLayout->AppendItem(new CFaceCaptureItem(facePath, record));
    m_ui->wgtDetectPicLists->centerOn(0, 0);
    ZTL_LOG(kLogInfo, "Out");
}

void CFaceDetectMainWnd::OnTranRecogPics(RecogInfo_e match)
{
    if (!m_recogLayout)
        return;
    auto* item = new CFaceRecogPicItem(match);
    item->SetCheckBoxVisible(false);
    m_recogLayout->AppendItem(item);
    m_ui->wgtFaceRecog->centerOn(0, 0);
}

void CFaceDetectMainWnd::OnScaleChanged(int index)
{
    const int chosen = m_ui->cmbScale->itemData(index).toInt();
    CFaceDetectRealPlayCtrl* control = m_ui->wgtPreview;
    for (int wnd = 0; wnd < kMaxVideoWnd; ++wnd) {
        WndPlayInfo info;
        if (control->GetPlayWndInfo(wnd, &info) != 0)
            continue;
        int width = info.pictureWidth;
        int height = info.pictureHeight;
        int mode = chosen;
        if (chosen == 0 || info.subPictureMode == 1 || info.subPictureKind != 0) {
            if (m_render)
                m_render->GetPictureSize(info.renderPort, &width, &height);
            mode = 0;
        }
        control->SetWndScale(wnd, mode, width, height);
    }
}

void CFaceDetectMainWnd::OnBtnFullScreen()
{
    if (m_fullScreen) {
        m_treeStrip->show();
        m_fullScreen = false;
    } else {
        m_fullScreen = true;
    }
    emit sgnFullScreen();
}

void CFaceDetectMainWnd::OnKeyPressed(QKeyEvent* event)
{
    if (event && event->key() == Qt::Key_Escape && m_fullScreen)
        OnBtnFullScreen();
}

void CFaceDetectMainWnd::keyPressEvent(QKeyEvent* event)
{
    OnKeyPressed(event);
}

void CFaceDetectMainWnd::OnNotification(QString strTitle, QString strContext, int eType)
{
    ZtGUI::ZtMessageNotify* notify = ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance();
    switch (eType) {
    case 2:
        notify->AddPictureNotification(strTitle, strContext);
        break;
    case 3:
        notify->AddRecordNotification(strTitle, strContext);
        break;
    default:
        notify->AddTextNotification(strContext);
        break;
    }
}

void CFaceDetectMainWnd::OnDeviceTreeShow(bool shown)
{
    m_ui->wgtFaceRecog->SetViewportVisible(!shown);
}

void CFaceDetectMainWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_treeStrip->setGeometry(0, 0, m_treeStrip->width(), height());
    if (m_tree)
        m_tree->setGeometry(kTreeX, 0, kTreeWidth, height());
}

} // namespace Orlenta
