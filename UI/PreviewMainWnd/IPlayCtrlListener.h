#pragma once

#include <QByteArray>

namespace Orlenta {

/// What the play dialog tells its listeners about its windows; called on the GUI thread in the
/// order the listeners were added. Results are ignored. owner is the dialog's owner pointer.
class IPlayCtrlListener
{
public:
    virtual ~IPlayCtrlListener() = default;

    /// A click (x, y in render-surface coordinates) or a selection from the tool-bar (0, 0).
    virtual int OnWindowSelected(int wnd, int x, int y, void* owner) = 0;
    /// A double click on a window of a grid with more than one window.
    virtual int OnWindowDBClicked(int wnd, int x, int y, void* owner) = 0;
    virtual int OnContextMenu(int wnd, int x, int y, void* owner) = 0;
    virtual int OnWindowRangeSelected(int wnd, int left, int top, int right, int bottom,
                                      void* owner) = 0;
    /// A tool-bar button (RealPlayBtnType) of the focus window wnd.
    virtual int OnWindowCommand(int wnd, int btnType, void* owner) = 0;
    /// A stream result of the play engine (0 first data, 1 open refused, 2 closed).
    virtual int OnVideoNotify(const char* cameraId, int code) = 0;
    /// Device-tree (kind 1) or region-tree (kind 2) drag data dropped on the focus window.
    virtual int OnDropToWindow(const QByteArray& data, int kind) = 0;
    /// A window was dragged onto another, before the two are exchanged.
    virtual int OnWindowOrderChanged(int srcWnd, int dstWnd) = 0;
    virtual int OnWindowMouseMove(int wnd, int x1, int y1, int x2, int y2, void* owner) = 0;
    virtual int OnWindowMousePress(int wnd, int x, int y, void* owner) = 0;
    virtual int OnWindowMouseRelease(int wnd, void* owner) = 0;
    virtual int OnWindowMouseJustMove(int, int, int, int, int, void*) { return 0; }
};

} // namespace Orlenta
