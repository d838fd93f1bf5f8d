// The preview main window's video roads: the device tree (menu, double click, drop), the split
// buttons, the device observer and the window menu.
#include "PreviewMainWnd/CFaceDetectMainWnd.h"

#include "ui_CFaceDetectMainWnd.h"

#include "Common/DeviceKinds.h"
#include "Common/SkinPicture.h"
#include "FaceDataManager/CFaceDetectDataManager.h"
#include "FaceDetectRealPlay/RealPlayBtnType.h"
#include "FaceDetectRealPlay/WndPlayInfo.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "PreviewMainWnd/CFaceDetectRealPlayCtrl.h"
#include "PreviewMainWnd/CFaceRealPlayCommand.h"
#include "PreviewMainWnd/WndSplitInfoMgr.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnLogic/ChannelInfoRecord.h>
#include <QuarnLogic/DeviceInfoRecord.h>
#include <QuarnLogic/IDevice.h>
#include <QuarnLogic/IDeviceManager.h>
#include <QuarnModel/GroupTreeModel.h>
#include <ZtGUI/ZtMenu.h>

#include <QCursor>
#include <QStandardItem>
#include <QTreeView>

#include <algorithm>

namespace Orlenta {
namespace {

constexpr int kChannelOnline = 2;
constexpr int kVideoChannel = 1;
constexpr int kTreeDrop = 1;

std::string cameraIdOf(int64_t deviceId, int channel)
{
    return CFaceDetectCommon::MakeCameraId(deviceId, channel).toStdString();
}

bool nodeOf(const QStandardItem* item, int64_t* id, int* type)
{
    if (!item)
        return false;
    *id = item->data(QuarnModel::GroupTreeModel::IdRole).toLongLong();
    *type = item->data(QuarnModel::GroupTreeModel::NodeTypeRole).toInt();
    return true;
}

} // namespace

bool CFaceDetectMainWnd::CanPreview(int64_t id, int nodeType)
{
    if (!m_devices)
        return false;
    if (nodeType == QuarnModel::GroupTreeModel::DeviceNode)
        return m_devices->IsDeviceOnline(id);
    if (nodeType == QuarnModel::GroupTreeModel::ChannelNode) {
        ChannelInfoRecord channel;
        if (m_devices->GetChannelInfo(id, &channel) != 0)
            return false;
        return m_devices->GetChannelState(channel.deviceId, channel.channelNo) == kChannelOnline;
    }
    return true;
}

void CFaceDetectMainWnd::openAndRecord(const std::string& cameraId, int wnd)
{
    CFaceDetectRealPlayCtrl* control = m_ui->wgtPreview;
    int target = wnd;
    if (target == -1 && control->GetFocusWnd(&target, nullptr) != 0)
        target = -1;
    const int result =
        control->OpenVideo(1, cameraId.c_str(), StreamMain, target, true, false, true, -1, -1);
    // A failed open is not remembered: a later split change would reopen a camera that was
    // never shown.
    if (result == 0)
        m_openVideos.AddOpenVideoInfo(target, cameraId, StreamMain);
}

void CFaceDetectMainWnd::GetOpenChannelList(QList<QString>& out)
{
    out.clear();
    CFaceDetectRealPlayCtrl* control = m_ui->wgtPreview;
    const int count = std::min(control->GetWndCount(), int(kMaxVideoWnd));
    for (int wnd = 0; wnd < count; ++wnd) {
        WndPlayInfo info;
        if (control->GetPlayWndInfo(wnd, &info) == 0 && !info.cameraId.empty())
            out.append(QString::fromStdString(info.cameraId));
    }
}

void CFaceDetectMainWnd::refreshCameraList()
{
    if (!m_intake)
        return;
    QList<QString> cameras;
    GetOpenChannelList(cameras);
    m_intake->SetCameraList(cameras);
}

void CFaceDetectMainWnd::OnGroupTreeClick(const QModelIndex& index, int button)
{
    int64_t id = 0;
    int type = 0;
    if (button != 2 || !m_tree || !nodeOf(m_tree->GetItem(index), &id, &type) ||
        !CanPreview(id, type))
        return;
    const bool previewable = type == QuarnModel::GroupTreeModel::ChannelNode ||
                             (type == QuarnModel::GroupTreeModel::DeviceNode &&
                              m_devices->GetDeviceType(id) == DeviceKinds::kRecorder);
    if (!previewable)
        return;
    ZtGUI::ZtMenu menu(this);
    QAction* preview = menu.addAction(tr("Preview"));
    connect(preview, &QAction::triggered, this, &CFaceDetectMainWnd::OnMenuPreview);
    menu.Exec(QCursor::pos());
}

void CFaceDetectMainWnd::OnMenuPreview(bool)
{
    int64_t id = 0;
    int type = 0;
    if (!m_tree || !nodeOf(m_tree->GetItem(m_tree->TreeView()->currentIndex()), &id, &type))
        return;
    if (type == QuarnModel::GroupTreeModel::DeviceNode) {
        OpenInFocusWindow(id, 0);
    } else if (type == QuarnModel::GroupTreeModel::ChannelNode) {
        ChannelInfoRecord channel;
        if (m_devices->GetChannelInfo(id, &channel) != 0)
            return;
        OpenInFocusWindow(channel.deviceId, channel.channelNo);
    }
    refreshCameraList();
}

void CFaceDetectMainWnd::OpenInFocusWindow(int64_t deviceId, int channel)
{
    CFaceDetectRealPlayCtrl* control = m_ui->wgtPreview;
    int wnd = -1;
    if (control->GetFocusWnd(&wnd, nullptr) != 0)
        wnd = -1;
    openAndRecord(cameraIdOf(deviceId, channel), wnd);
    WndPlayInfo info;
    if (control->GetPlayWndInfo(wnd, &info) == 0)
        control->SetWndScale(wnd, 1, info.pictureWidth, info.pictureHeight);
}

void CFaceDetectMainWnd::OnGroupTreeDbClick(const QModelIndex& index)
{
    int64_t id = 0;
    int type = 0;
    if (!m_tree || !nodeOf(m_tree->GetItem(index), &id, &type))
        return;
    if ((type != QuarnModel::GroupTreeModel::DeviceNode &&
         type != QuarnModel::GroupTreeModel::ChannelNode) ||
        !CanPreview(id, type))
        return;
    if (type == QuarnModel::GroupTreeModel::ChannelNode) {
        ChannelInfoRecord channel;
        if (m_devices->GetChannelInfo(id, &channel) == 0)
            openAndRecord(cameraIdOf(channel.deviceId, channel.channelNo), -1);
    } else if (m_devices->GetDeviceType(id) == DeviceKinds::kRecorder &&
               m_devices->GetChannelCount(id, kVideoChannel) <= 1) {
        openAndRecord(cameraIdOf(id, 0), -1);
    }
    refreshCameraList();
}

int CFaceDetectMainWnd::OnDropToWindow(const QByteArray& data, int kind)
{
    CFaceDetectRealPlayCtrl* control = m_ui->wgtPreview;
    int wnd = -1;
    if (data.isEmpty() || control->GetFocusWnd(&wnd, nullptr) != 0)
        return -1;
    int64_t id = 0;
    int type = 0;
    if (!QuarnModel::GroupTreeModel::ParserMimeData(data, &id, &type))
        return -1;
    const bool device = type == QuarnModel::GroupTreeModel::DeviceNode;
    const bool channelNode = type == QuarnModel::GroupTreeModel::ChannelNode;
    if (kind != kTreeDrop || (!device && !channelNode) || !CanPreview(id, type))
        return -1;
    if (device) {
        if (m_devices->GetDeviceType(id) == DeviceKinds::kRecorder)
            openAndRecord(cameraIdOf(id, 0), wnd);
    } else {
        ChannelInfoRecord channel;
        if (m_devices->GetChannelInfo(id, &channel) != 0 ||
            !m_devices->IsDeviceOnline(channel.deviceId))
            return -1;
        openAndRecord(cameraIdOf(channel.deviceId, channel.channelNo), wnd);
    }
    refreshCameraList();
    return 0;
}

void CFaceDetectMainWnd::OnSplit1()
{
    SetSplit(0);
}

void CFaceDetectMainWnd::OnSplit4()
{
    SetSplit(1);
}

void CFaceDetectMainWnd::SetSplit(int index)
{
    if (index < 0 || index >= kSplitsPerGroup)
        return;
    CFaceDetectRealPlayCtrl* control = m_ui->wgtPreview;
    control->SetSplitInfo(&m_splits->NormalSplit().split[size_t(index)]);
    const int count = std::min(control->GetWndCount(), int(kMaxVideoWnd));
    // No recording is left unfinished by the windows closing here.
    for (int wnd = 0; wnd < kMaxVideoWnd; ++wnd)
        StopLocalRecord(wnd);
    control->CloseAllVideo();
    for (int wnd = 0; wnd < count; ++wnd) {
        OpenVideoInfo entry;
        if (m_openVideos.GetOpenVideoInfo(wnd, entry) && !entry.cameraId.empty())
            control->OpenVideo(1, entry.cameraId.c_str(), entry.streamType, wnd, true, false, true,
                               -1, -1);
        else
            control->CloseVideo(wnd, true);
    }
    refreshCameraList();
}

int CFaceDetectMainWnd::OnDeviceChangeNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    if (message->messageCode == DeviceNotifyRemoved)
        emit sgnRemoveDevice(message->deviceId);
    else if (message->messageCode == DeviceNotifyChannelsChanged)
        emit sgnDeviceChannelModify(message->deviceId, QString::fromUtf8(message->text));
    return 0;
}

int CFaceDetectMainWnd::OnDeviceStatusNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    if (message->messageCode == DeviceNotifyStatus)
        emit sgnDeviceStatuChange(message->deviceId, message->online != 0);
    return 0;
}

void CFaceDetectMainWnd::forgetDevice(int64_t deviceId)
{
    CFaceDetectRealPlayCtrl* control = m_ui->wgtPreview;
    for (int wnd = 0; wnd < kMaxVideoWnd; ++wnd) {
        WndPlayInfo info;
        if (control->GetPlayWndInfo(wnd, &info) == 0 &&
            CFaceDetectCommon::IsChannelOfDevice(info.cameraId, deviceId)) {
            StopLocalRecord(wnd);
            m_openVideos.ResetOpenVideoInfo(wnd);
        }
    }
}

void CFaceDetectMainWnd::OnDeviceStatuChange(int64_t deviceId, bool online)
{
    const QByteArray id = QByteArray::number(qint64(deviceId));
    CFaceDetectRealPlayCtrl* control = m_ui->wgtPreview;
    if (online) {
        control->ReopenVideoByDevID(id.constData());
    } else {
        forgetDevice(deviceId);
        control->CloseVideoByDevID(id.constData(), WndPlayInfo::kCloseReasonOffline);
    }
    refreshCameraList();
}

void CFaceDetectMainWnd::OnRemoveDevice(int64_t deviceId)
{
    forgetDevice(deviceId);
    m_ui->wgtPreview->CloseVideoByDevID(QByteArray::number(qint64(deviceId)).constData(),
                                        WndPlayInfo::kCloseReasonRemoved);
    refreshCameraList();
}

int CFaceDetectMainWnd::OnWindowSelected(int wnd, int, int, void*)
{
    WndPlayInfo info;
    if (m_ui->wgtPreview->GetPlayWndInfo(wnd, &info) == 0 && !info.cameraId.empty())
        SelectTreeItem(info.cameraId);
    return 0;
}

void CFaceDetectMainWnd::SelectTreeItem(const std::string& cameraId)
{
    int64_t device = -1;
    int channelNo = -1;
    if (!m_tree || !m_treeModel || !m_devices || !m_tree->isVisible() ||
        CFaceDetectCommon::ParseChannelId(cameraId.c_str(), &device, &channelNo) != 0)
        return;
    if (m_devices->GetDeviceType(device) == DeviceKinds::kRecorder &&
        m_devices->GetChannelCount(device, kVideoChannel) < 2) {
        m_tree->SelectItem(m_treeModel->GetItem(QuarnModel::GroupTreeModel::DeviceNode, device));
        return;
    }
    DeviceInfoRecord record;
    if (m_devices->GetDeviceInfo(device, &record) != 0)
        return;
    std::vector<int64_t> channels(record.channelIds.begin(), record.channelIds.end());
    std::sort(channels.begin(), channels.end());
    for (int64_t channelId : channels) {
        ChannelInfoRecord channel;
        if (m_devices->GetChannelInfo(channelId, &channel) == 0 && channel.channelNo == channelNo) {
            m_tree->SelectItem(
                m_treeModel->GetItem(QuarnModel::GroupTreeModel::ChannelNode, channelId));
            return;
        }
    }
}

int CFaceDetectMainWnd::OnContextMenu(int, int, int, void*)
{
    ShowWindowMenu();
    return 0;
}

void CFaceDetectMainWnd::CloseWindow(int wnd)
{
    StopLocalRecord(wnd);
    m_ui->wgtPreview->CloseVideo(wnd, true);
    refreshCameraList();
    m_openVideos.ResetOpenVideoInfo(wnd);
}

int CFaceDetectMainWnd::OnWindowCommand(int wnd, int btnType, void*)
{
    switch (btnType) {
    case BtnCaptchPicture:
        if (m_command)
            m_command->CapturePicture();
        break;
    case BtnLocalRecord:
        ToggleLocalRecord(wnd);
        break;
    case BtnAudio:
        if (m_command)
            m_command->ToggleAudio(0);
        break;
    case BtnPtzSoundTalk:
        if (m_command)
            m_command->ToggleTalk();
        break;
    case BtnCloseVideo:
        CloseWindow(wnd);
        break;
    default:
        break;
    }
    return 0;
}

QIcon CFaceDetectMainWnd::menuIcon(const QString& file, int x) const
{
    const QPixmap strip(SkinPicture::Theme(QStringLiteral("real/window/") + file));
    return strip.isNull() ? QIcon() : QIcon(strip.copy(x, 0, 16, 16));
}

void CFaceDetectMainWnd::ShowWindowMenu()
{
    CFaceDetectRealPlayCtrl* control = m_ui->wgtPreview;
    WndPlayInfo info;
    const bool known = control->GetFocusWndPlayInfo(&info) == 0;
    const bool playing = known && info.state == WndStatePlaying;
    int64_t device = -1;
    int channelNo = -1;
    if (playing)
        CFaceDetectCommon::ParseChannelId(info.cameraId.c_str(), &device, &channelNo);

    ZtGUI::ZtMenu menu(this);
    const auto add = [&menu](const QIcon& icon, const QString& text, int id, bool enabled) {
        QAction* action = menu.addAction(icon, text);
        action->setData(id);
        action->setEnabled(enabled);
        return action;
    };
    add(menuIcon("close.png", 0), tr("Close Video"), CmdCloseVideo,
        known && info.state != WndStateIdle);
    add(QIcon(), QObject::tr("Close All Video"), CmdCloseAllVideo, control->IsAnyVideoOpen());
    add(menuIcon("capture.png", 0), QObject::tr("Capture Picture"), CmdCapturePicture, playing);
    const bool recording = info.localRecording != 0;
    add(menuIcon("record.png", recording ? 64 : 0),
        recording ? QObject::tr("Stop Record") : QObject::tr("Start Record"), CmdLocalRecord,
        playing);
    const bool audio = info.audio0 != 0;
    add(audio ? menuIcon("voice_on.png", 32) : menuIcon("voice_off.png", 0),
        audio ? QObject::tr("Stop Audio") : QObject::tr("Start Audio"), CmdAudio, playing);
    const bool talk = info.talk1 != 0;
    add(menuIcon("talk.png", talk ? 64 : 0),
        talk ? QObject::tr("Stop Talk") : QObject::tr("Start Talk"), CmdTalk, playing);
    add(QIcon(), m_fullScreen ? QObject::tr("Exit Full Screen") : QObject::tr("Full Screen"),
        CmdFullScreen, true);
    menu.addSeparator();

    auto* streams = new ZtGUI::ZtMenu(QObject::tr("Stream Type"), &menu);
    streams->menuAction()->setData(-1);
    streams->menuAction()->setEnabled(playing);
    menu.addMenu(streams);
    const auto addStream = [streams](const QString& text, int id, bool ticked) {
        QAction* action = streams->addAction(text);
        action->setData(id);
        action->setCheckable(true);
        action->setChecked(ticked);
    };
    addStream(QObject::tr("Main Stream"), CmdMainStream, info.streamType == StreamMain);
    int streamCount = 0;
    if (playing && m_devices && m_devices->GetDeviceType(device) == DeviceKinds::kRecorder) {
        if (QuarnLogic::IDevice* object = m_devices->GetDevice(device)) {
            streamCount = object->GetStreamCount();
            object->Release();
        }
    }
    if (streamCount >= 2) {
        addStream(QObject::tr("Assist Stream1"), CmdAssistStream1, info.streamType == StreamAssist);
        addStream(QObject::tr("Assist Stream2"), CmdAssistStream2,
                  info.streamType == StreamAssist2);
    } else {
        addStream(QObject::tr("Assist Stream"), CmdAssistStream1, info.streamType == StreamAssist);
    }

    QAction* chosen = menu.Exec(QCursor::pos());
    if (chosen && m_command) {
        m_command->ExecuteCommand(chosen->data().toInt());
        refreshCameraList();
    }
}

} // namespace Orlenta
