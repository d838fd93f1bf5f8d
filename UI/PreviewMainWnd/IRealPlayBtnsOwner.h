#pragma once

namespace Orlenta {

/// What the window tool-bar asks of the play dialog it lies on when one of its buttons is
/// clicked: select the window it serves, then run the button's command on the focus window.
class IRealPlayBtnsOwner
{
public:
    virtual ~IRealPlayBtnsOwner() = default;
    virtual int SelectWnd(int wnd) = 0;
    virtual int ExecuteWndCommand(int btnType) = 0;
};

} // namespace Orlenta
