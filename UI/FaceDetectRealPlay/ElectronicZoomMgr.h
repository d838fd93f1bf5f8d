#pragma once

#include "FaceDetectRealPlay/ZoomWndInfo.h"

#include <QPoint>
#include <QtGui/qwindowdefs.h>

#include <array>
#include <functional>
#include <map>

namespace Pelm {
class IRenderService;
}

namespace Orlenta {

class IVideoPlayDialog;

/// The electronic zoom of the grid windows: per window handle four regions, each stepping along
/// a ladder of ten rectangle sizes with the mouse wheel while the picture point under the cursor
/// stays in place. GUI thread only.
class ElectronicZoomMgr
{
public:
    ElectronicZoomMgr();

    /// -1 for null (the render stays as it was), else 0.
    int SetRender(Pelm::IRenderService* render);
    void SetPlayDlg(IVideoPlayDialog* dialog);
    /// Where the cursor is on the screen (QCursor::pos unless set).
    void SetCursorSource(std::function<QPoint()> source);

    /// -1 when the window is present already.
    int AddWindow(WId window, int port);
    /// -1 when absent.
    int RemoveWindow(WId window);
    bool HasWindow(WId window) const;
    /// One wheel step of region 1..4 of window (grid index wnd); 0 or -1.
    int WheelZoom(WId window, int wnd, bool zoomIn, int region, bool apply);
    /// The applied rectangle of region 1..4 (its current one while none was applied).
    bool GetRegionRect(WId window, int region, QRect* rect, QSize* pictureSize) const;
    /// All four regions back to the whole picture; with apply the render shows all of it.
    int ResetWindow(WId window, bool apply);
    /// The zoom state of region 1..4; null when unknown.
    const ZoomWndInfo* Region(WId window, int region) const;

private:
    using Regions = std::array<ZoomWndInfo, 4>;

    Pelm::IRenderService* m_render = nullptr;
    std::map<WId, Regions> m_windows;
    IVideoPlayDialog* m_dialog = nullptr;
    void* m_reserved = nullptr;
    std::function<QPoint()> m_cursor;
};

} // namespace Orlenta
