#pragma once

#include "FaceDetectRealPlay/InstantReplaySpan.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QtGui/qwindowdefs.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Orlenta {

class PlayDialogSignals;

/// What the play engine asks of the preview page's play dialog and its video grid. Window
/// indices are 0 to 63; the dialog ignores others. Called on the GUI thread.
class IVideoPlayDialog
{
public:
    virtual ~IVideoPlayDialog() = default;

    virtual PlayDialogSignals* Signals() = 0;

    /// The status text of a window (flag: 1).
    virtual void SetWndText(int wnd, const QString& text, int flag) = 0;
    virtual void SetToolBarTitle(const QString& title) = 0;
    virtual void ShowToolBar(bool show, int wnd) = 0;
    virtual void SetToolBarBtnChecked(int wnd, int btnType, bool checked) = 0;
    /// The real-play control looks at the window's state again and refreshes its tool-bar.
    virtual void RefreshToolBar(int wnd) = 0;
    /// mode 1 restores the window's picture scale, 0 applies width by height.
    virtual void SetWndScale(int wnd, int mode, int width, int height) = 0;
    virtual int GetWndScaleMode(int wnd) = 0;
    virtual void SetWndSubPictureMode(int wnd, int mode) = 0;
    virtual void SetWndZoomSelectable(int wnd, bool selectable) = 0;
    virtual void SetSubPictureSelectable(int wnd, int subPicture, bool selectable) = 0;
    /// The in-cell layout (15 = none).
    virtual void SetWndLayoutMode(int wnd, int mode) = 0;
    virtual void SetWndDragEnable(int wnd, bool enable) = 0;
    /// Raised to every play-control listener as OnVideoNotify (VideoNotifyCode).
    virtual void NotifyVideoState(const std::string& cameraId, int code) = 0;
    virtual void ShowInstantReplayBar(int wnd, bool show) = 0;
    virtual void SetInstantReplayEndTime(int wnd, uint32_t end) = 0;
    virtual void SetInstantReplayRecords(int wnd, const std::vector<InstantReplaySpan>& spans) = 0;
    virtual void SetInstantReplayPos(int wnd, uint32_t position) = 0;
    /// The render surface of the focused window.
    virtual WId GetFocusWndHandle() = 0;
    /// False while one window is shown maximised.
    virtual bool IsMultiWindowMode() = 0;
    /// The number of windows of the current split.
    virtual int GetWndCount() = 0;

    // The video grid's own operations.

    virtual void SetWndZoomMode(int wnd, int mode, int flag) = 0;
    /// false: the grid stops repainting the cell, so that the render draws alone.
    virtual void SetWndUpdatesEnabled(int wnd, bool enabled) = 0;
    /// The rectangle of the window's render surface.
    virtual QRect GetWndPlayRect(int wnd) = 0;

    // The in-cell layouts of one window (fisheye views and split regions). A dialog whose cells
    // have no in-cell layouts keeps these defaults: no ratio, nothing stored or drawn, and no
    // desktop rectangle, so that no remembered fisheye view is restored.

    /// The cell's ratio for an in-cell layout mode; 0 for a window index above 63.
    virtual float GetWndRatio(int /*wnd*/, int /*mode*/) { return 0.0f; }
    virtual void SetWndRatio(int /*wnd*/, int /*mode*/, float /*ratio*/) {}
    /// The split kind the cell shows (0 none, 1 or 2).
    virtual void SetWndSubPictureFlag(int /*wnd*/, int /*kind*/) {}
    /// The grid draws an extra frame around wnd in that colour.
    virtual void SetWndFrameColor(int /*wnd*/, const QColor& /*colour*/) {}
    /// The available geometry of the screen that holds the dialog, taken when it was built.
    virtual QRect GetDesktopRect() { return QRect(); }
};

} // namespace Orlenta
