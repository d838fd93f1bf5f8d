#pragma once

#include "Common/FaceData_info.h"
#include "Common/RecogInfo_e.h"
#include "Plugin/Services/ResourceManagerList.h"
#include "PreviewMainWnd/IPlayCtrlListener.h"
#include "PreviewMainWnd/SplitEntry.h"
#include "PreviewMainWnd/VideoOpenManager.h"

#include <Pelm/IRealStreamListener.h>
#include <Pelm/IRecordAccessListen.h>
#include <QuarnLogic/IQuarnLogicObserver.h>
#include <ztl/DMutex.h>

#include <QIcon>
#include <QModelIndex>
#include <QWidget>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class CFaceDetectRealPlayCtrl;
class CGraphicsLayout;
class QKeyEvent;
namespace Ui {
class CFaceDetectMainWnd;
}
namespace QuarnComponent {
class GroupTreeCtrl;
}
namespace QuarnModel {
class GroupTreeModel;
}
namespace QuarnLogic {
class IDeviceManager;
}
namespace Pelm {
class IRecordAccessService;
class IRecordStreamNotifier;
class IRenderService;
class IRealStreamService;
class ITalkStreamService;
} // namespace Pelm

namespace Orlenta {

class CFaceDetectDataManager;
class CFaceRealPlayCommand;
class CGroupTreeManager;
class QPicAccessCtrl;
class IWarningSound;
class WndSplitInfoMgr;

/// The local recording of one grid window: the session of its recording stream and the record
/// over it (-1: none).
struct LocalRecordInfo
{
    long session = -1;
    int handle = -1;
    std::string cameraId;
};

/// The live preview: the recognition list, the video area with its bottom bar and the snapshot
/// list, with the device tree sliding over the left list. It wires the host services into the
/// real-play control, opens video from the tree, keeps the open-video table, follows the
/// devices, and shows the intake's face events as cards, sounding the stranger warning.
class CFaceDetectMainWnd : public QWidget,
                           public IPlayCtrlListener,
                           public Pelm::IRecordAccessListen,
                           public Pelm::IRealStreamListener,
                           public QuarnLogic::IQuarnLogicObserver
{
    Q_OBJECT
public:
    explicit CFaceDetectMainWnd(QWidget* parent = nullptr);
    ~CFaceDetectMainWnd() override;

    void Init(ResourceManagerList* list);
    bool IsFullScreen() const { return m_fullScreen; }
    void ToggleFullScreen() { OnBtnFullScreen(); }
    /// Replaces the warning sound (tests listen to it); the window owns it.
    void SetWarningSound(std::unique_ptr<IWarningSound> sound);

    CFaceDetectRealPlayCtrl* RealPlayCtrl() const;
    VideoOpenManager& OpenVideoTable() { return m_openVideos; }
    QuarnComponent::GroupTreeCtrl* TreeCtrl() const { return m_tree; }
    CFaceDetectDataManager* Intake() const { return m_intake.get(); }

    /// Whether a tree node (2 device, 3 channel) can be previewed now.
    bool CanPreview(int64_t id, int nodeType);
    void OpenInFocusWindow(int64_t deviceId, int channel);
    /// Closes the window's video, forgets its entry and refreshes the intake's camera list.
    void CloseWindow(int wnd);
    /// Applies entry index of the normal split group and reopens the remembered cameras.
    Q_INVOKABLE void SetSplit(int index);
    /// The cameras the windows of the current split show.
    void GetOpenChannelList(QList<QString>& out);

    /// Starts or stops the local recording of window wnd (the focus window): 0 when a start was
    /// asked for or a stop done, -1 otherwise.
    int ToggleLocalRecord(int wnd);
    /// Stops whatever recording window wnd holds (-1: the focus window); -1 when the window's
    /// play record cannot be read.
    int StopLocalRecord(int wnd);
    /// The recording entry of a window (a copy).
    LocalRecordInfo LocalRecord(int wnd);
    /// The first frame of a stream (stream client's thread): a recording stream starts its record.
    int OnLocalRecordStream(int result, long session, void* user);

    // IPlayCtrlListener
    int OnWindowSelected(int wnd, int x, int y, void* owner) override;
    int OnWindowDBClicked(int, int, int, void*) override { return 0; }
    int OnContextMenu(int wnd, int x, int y, void* owner) override;
    int OnWindowRangeSelected(int, int, int, int, int, void*) override { return 0; }
    int OnWindowCommand(int wnd, int btnType, void* owner) override;
    int OnVideoNotify(const char*, int) override { return 0; }
    int OnDropToWindow(const QByteArray& data, int kind) override;
    int OnWindowOrderChanged(int, int) override { return 0; }
    int OnWindowMouseMove(int, int, int, int, int, void*) override { return 0; }
    int OnWindowMousePress(int, int, int, void*) override { return 0; }
    int OnWindowMouseRelease(int, void*) override { return 0; }

    // Pelm::IRecordAccessListen
    int OnRecordState(int, int, void*) override { return 0; }
    int OnRecordError(int, int, void*) override { return 0; }

    // Pelm::IRealStreamListener (stream client's thread)
    int OnGetStreamResult(int, long, void*) override { return 0; }
    int OnCloseStreamResult(int, long, void*) override { return 0; }
    int OnStreamRunState(int, long, void*) override { return 0; }
    int OnReGetStreamResult(int, long, long, void*) override { return 0; }
    int OnFirstStreamData(int result, long session, void* state) override
    {
        return OnLocalRecordStream(result, session, state);
    }
    int OnStreamNotify(long, void*) override { return 0; }
    int OnStreamTimeOut(long, void*) override { return 0; }
    int OnOpenFailed(int, long) override { return 0; }

    // QuarnLogic::IQuarnLogicObserver (host thread: only emits)
    int OnDeviceChangeNotify(const DeviceNotifyMessage* message) override;
    int OnDeviceStatusNotify(const DeviceNotifyMessage* message) override;

signals:
    void sgnUpdateLocalRecState(int wnd, int state);
    void sgnNotification(QString strTitle, QString strContext, int eType);
    void sgnDeviceStatuChange(int64_t deviceId, bool online);
    void sgnDeviceChannelModify(int64_t deviceId, QString text);
    void sgnRemoveDevice(int64_t deviceId);
    void sgnFullScreen();

public slots:
    void OnKeyPressed(QKeyEvent* event);
    void OnGroupTreeClick(const QModelIndex& index, int button);
    void OnGroupTreeDbClick(const QModelIndex& index);
    void OnMenuPreview(bool checked);
    void OnTransPic(QString facePath, FaceData_info record);
    void OnTranRecogPics(RecogInfo_e match);
    void OnUpdateLocalRecState(int wnd, int state);
    void OnNotification(QString strTitle, QString strContext, int eType);
    void OnDeviceStatuChange(int64_t deviceId, bool online);
    void OnRemoveDevice(int64_t deviceId);
    void OnBtnFullScreen();
    void OnScaleChanged(int index);
    void OnSplit1();
    void OnSplit4();
    void OnDeviceTreeShow(bool shown);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Opens a camera through the real-play control in wnd (-1: the focus window) and records
    /// it in the open-video table when the open succeeded.
    void openAndRecord(const std::string& cameraId, int wnd);
    void refreshCameraList();
    /// Empties the table entries of the device's windows.
    void forgetDevice(int64_t deviceId);
    void SelectTreeItem(const std::string& cameraId);
    void ShowWindowMenu();
    QIcon menuIcon(const QString& file, int x) const;
    /// Closes the recording stream and finishes the record of an entry taken out of the table.
    void finishRecord(const LocalRecordInfo& entry, int wnd);
    /// Creates and starts the record of window wnd's recording stream session (first frame).
    int beginRecord(int wnd, long session, const std::string& cameraId);
    void recordFailed(int wnd, const QString& text);
    void OnWindowsExchanged(int src, int dst);

    std::unique_ptr<Ui::CFaceDetectMainWnd> m_ui;
    ResourceManagerList* m_resources = nullptr;
    QuarnModel::GroupTreeModel* m_treeModel = nullptr;
    QuarnLogic::IDeviceManager* m_devices = nullptr;
    Pelm::IRenderService* m_render = nullptr;
    Pelm::IRealStreamService* m_stream = nullptr;
    Pelm::ITalkStreamService* m_talk = nullptr;
    Pelm::IRecordAccessService* m_recordService = nullptr;
    Pelm::IRecordStreamNotifier* m_recordNotifier = nullptr;
    CGroupTreeManager* m_treeStrip = nullptr;
    QuarnComponent::GroupTreeCtrl* m_tree = nullptr;
    std::unique_ptr<WndSplitInfoMgr> m_splits;
    std::unique_ptr<CFaceDetectDataManager> m_intake;
    std::unique_ptr<CGraphicsLayout> m_captureLayout;
    std::unique_ptr<CGraphicsLayout> m_recogLayout;
    std::unique_ptr<IWarningSound> m_sound;
    std::unique_ptr<CFaceRealPlayCommand> m_command;
    std::unique_ptr<QPicAccessCtrl> m_capture;
    VideoOpenManager m_openVideos;
    ztl::DMutex m_recordMutex; ///< guards the three below; never held across a host call
    std::array<LocalRecordInfo, kMaxVideoWnd> m_records;
    int m_pendingStarts = 0;           ///< starts whose stream session is not known yet
    std::map<long, int> m_earlyFrames; ///< first frames that came before their session was stored
    bool m_fullScreen = false;
};

} // namespace Orlenta
