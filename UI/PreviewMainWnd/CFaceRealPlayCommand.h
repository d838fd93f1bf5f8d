#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <Pelm/IPicAccessListener.h>

class CFaceDetectRealPlayCtrl;

namespace Orlenta {

class CFaceDetectMainWnd;
class QPicAccessCtrl;

/// Command ids of the video window menu.
enum RealPlayCommandId
{
    CmdFullScreen = 1,
    CmdCloseVideo = 2,
    CmdCloseAllVideo = 3,
    CmdLocalRecord = 4,
    CmdCapturePicture = 6,
    CmdMainStream = 9,
    CmdAssistStream1 = 10,
    CmdAssistStream2 = 11,
    CmdAudio = 19,
    CmdTalk = 20,
    CmdSecondAudio = 21,
};

/// Runs the commands of the video window menu and the tool-bar on the focus window of the grid.
class CFaceRealPlayCommand : public Pelm::IPicAccessListener
{
public:
    CFaceRealPlayCommand() = default;

    void SetResourceManager(ResourceManagerList* list) { m_resources = list; }
    /// 0, or -1 (nothing kept) when any of the three is null.
    int SetContext(CFaceDetectRealPlayCtrl* control, QPicAccessCtrl* capture,
                   CFaceDetectMainWnd* mainWnd);

    void ExecuteCommand(int commandId);
    void CapturePicture();
    void ToggleAudio(int track);
    void ToggleTalk();

    // Pelm::IPicAccessListener
    int OnCaptureResult(const Pelm::PicCaptureInfo_t*) override { return 0; }
    int OnMultiCaptureResult(int, int, std::vector<Pelm::PicCaptureInfo_t>) override { return 0; }
    int OnCaptureFailed(int, void*) override { return 0; }

private:
    void closeFocusVideo();
    void closeAllVideo();
    void toggleFocusRecord();
    void switchStream(int streamType);

    CFaceDetectRealPlayCtrl* m_control = nullptr;
    QPicAccessCtrl* m_capture = nullptr;
    CFaceDetectMainWnd* m_mainWnd = nullptr;
    ResourceManagerList* m_resources = nullptr;
};

} // namespace Orlenta
