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
    /// Moves region 1 by a drag from (x1, y1) to (x2, y2) in window pixels, clamped to the
    /// picture, and applies it; -1 when the window is not zoomed.
    int Pan(WId window, int x1, int y1, int x2, int y2);
    /// Zooms region 1 to a rubber-band selection in window pixels; -1 when it maps to less than
    /// 31 picture pixels either way.
    int RangeZoom(WId window, int x1, int y1, int x2, int y2, bool apply);
    static bool IsRangeBigEnough(const QRect& pictureRect);
    /// The centre of region 1..4, clamped to the picture, and its width over the picture's
    /// (1.0 while not zoomed).
    bool GetRegionCenter(WId window, int region, QPoint* centre, double* ratio) const;
    /// Empties the four regions; the render shows the whole picture without the region applied.
    int ClearRegions(WId window);
    /// The zoom state of region 1..4; null when unknown.
    const ZoomWndInfo* Region(WId window, int region) const;

private:
    using Regions = std::array<ZoomWndInfo, 4>;

    /// Region 1 of window with its picture size known; null without render or window.
    ZoomWndInfo* prepared(WId window);
    void apply(const ZoomWndInfo& info, WId window);

    Pelm::IRenderService* m_render = nullptr;
    std::map<WId, Regions> m_windows;
    IVideoPlayDialog* m_dialog = nullptr;
    std::function<QPoint()> m_cursor;
};

} // namespace Orlenta
