#pragma once

#include "Common/FaceData_info.h"
#include "Common/RecogInfo_e.h"
#include "Plugin/Services/ResourceManagerList.h"
#include "PreviewMainWnd/IPlayCtrlListener.h"
#include "PreviewMainWnd/VideoOpenManager.h"

#include <QuarnLogic/IQuarnLogicObserver.h>

#include <QIcon>
#include <QModelIndex>
#include <QWidget>

#include <cstdint>
#include <memory>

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

/// The live preview: the recognition list, the video area with its bottom bar and the snapshot
/// list, with the device tree sliding over the left list. It wires the host services into the
/// real-play control, opens video from the tree, keeps the open-video table, follows the
/// devices, and shows the intake's face events as cards, sounding the stranger warning.
class CFaceDetectMainWnd : public QWidget,
                           public IPlayCtrlListener,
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
    void SetSplit(int index);
    /// The cameras the windows of the current split show.
    void GetOpenChannelList(QList<QString>& out);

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

    // QuarnLogic::IQuarnLogicObserver (host thread: only emits)
    int OnDeviceChangeNotify(const DeviceNotifyMessage* message) override;
    int OnDeviceStatusNotify(const DeviceNotifyMessage* message) override;

signals:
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

    std::unique_ptr<Ui::CFaceDetectMainWnd> m_ui;
    ResourceManagerList* m_resources = nullptr;
    QuarnModel::GroupTreeModel* m_treeModel = nullptr;
    QuarnLogic::IDeviceManager* m_devices = nullptr;
    Pelm::IRenderService* m_render = nullptr;
    Pelm::IRealStreamService* m_stream = nullptr;
    Pelm::ITalkStreamService* m_talk = nullptr;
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
    bool m_fullScreen = false;
};

} // namespace Orlenta
