#include "PreviewMainWnd/CFaceDetectVideoPlayDlg.h"

#include "FaceDetectRealPlay/PlayResultCode.h"
#include "FaceDetectRealPlay/RealPlayBtnType.h"
#include "PreviewMainWnd/CFaceDetectRealPlayBtns.h"
#include "PreviewMainWnd/IPlayCtrlListener.h"
#include "PreviewMainWnd/QSinglePlayMnger.h"
#include "PreviewMainWnd/QVideoWindow.h"
#include "PreviewMainWnd/QWndManager.h"

#include <QCursor>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace Orlenta {
namespace {

constexpr int kToolBarDelayMs = 500;
constexpr int kRefreshDelayMs = 100;
constexpr int kMaxToolBarBtns = 17;

bool isWnd(int wnd)
{
    return wnd >= 0 && wnd < kMaxVideoWnd;
}

} // namespace

bool CFaceDetectVideoPlayDlg::IsValidWndCount(int n)
{
    switch (n) {
    case 1:
    case 4:
    case 6:
    case 8:
    case 9:
    case 13:
    case 16:
    case 20:
    case 25:
    case 36:
    case 64:
        return true;
    default:
        return false;
    }
}

CFaceDetectVideoPlayDlg::CFaceDetectVideoPlayDlg(QWidget* parent)
    : QWidget(parent), m_video(new QVideoWindow(this, 4)),
      m_toolBar(new CFaceDetectRealPlayBtns(this)), m_owner(parent),
      m_toolBarTimer(new QTimer(this)), m_refreshTimer(new QTimer(this)),
      m_moveRefreshTimer(new QTimer(this))
{
    if (const QScreen* desktop = screen())
        m_desktopRect = desktop->availableGeometry();
    m_video->SetFocusWnd(0, true);
    m_toolBar->hide();
    m_toolBarTimer->setInterval(kToolBarDelayMs);
    connect(m_toolBarTimer, &QTimer::timeout, this, &CFaceDetectVideoPlayDlg::OnTimeOut);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(kRefreshDelayMs);
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        emit sgnRefreshVideo(m_refreshWnd);
        m_refreshWnd = -1;
    });
    m_moveRefreshTimer->setSingleShot(true);
    m_moveRefreshTimer->setInterval(kRefreshDelayMs);
    connect(m_moveRefreshTimer, &QTimer::timeout, this,
            qOverload<>(&CFaceDetectVideoPlayDlg::sgnRefreshVideo));

    QVideoWindow* v = m_video;
    connect(v, &QVideoWindow::sgnClick, this, &CFaceDetectVideoPlayDlg::OnClick);
    connect(v, &QVideoWindow::sgnDBClick, this, [this](int wnd, int x, int y) {
        fanOut([&](IPlayCtrlListener* l) { l->OnWindowDBClicked(wnd, x, y, m_owner); });
    });
    connect(v, &QVideoWindow::sgnRClick, this, [this](int wnd, int x, int y) {
        fanOut([&](IPlayCtrlListener* l) { l->OnContextMenu(wnd, x, y, m_owner); });
    });
    connect(v, &QVideoWindow::sgnRangeSelect, this, [this](int wnd, int l, int t, int r, int b) {
        fanOut([&](IPlayCtrlListener* x) { x->OnWindowRangeSelected(wnd, l, t, r, b, m_owner); });
    });
    connect(v, &QVideoWindow::sgnAcceptDropEvent, this, [this](const QByteArray& data, int kind) {
        fanOut([&](IPlayCtrlListener* l) { l->OnDropToWindow(data, kind); });
        emit sgnAcceptDropEvent(data, kind);
    });
    connect(v, &QVideoWindow::sgnChangeWndOrder, this, &CFaceDetectVideoPlayDlg::OnChangeWndOrder);
    connect(v, &QVideoWindow::sgnMouseMove, this, [this](int wnd, int x1, int y1, int x2, int y2) {
        fanOut([&](IPlayCtrlListener* l) { l->OnWindowMouseMove(wnd, x1, y1, x2, y2, m_owner); });
        emit sgnDevCfgMove(x1, y1, x2, y2);
    });
    connect(v, &QVideoWindow::sgnMouseJustMove, this,
            [this](int wnd, int x1, int y1, int x2, int y2) {
                fanOut([&](IPlayCtrlListener* l) {
                    l->OnWindowMouseJustMove(wnd, x1, y1, x2, y2, m_owner);
                });
            });
    connect(v, &QVideoWindow::sgnMousePressEvent, this, [this](int wnd, int x, int y) {
        fanOut([&](IPlayCtrlListener* l) { l->OnWindowMousePress(wnd, x, y, m_owner); });
        emit sgnDevCfgPress(x, y);
    });
    connect(v, &QVideoWindow::sgnMouseReleaseEvent, this, [this](int wnd) {
        fanOut([&](IPlayCtrlListener* l) { l->OnWindowMouseRelease(wnd, m_owner); });
        emit sgnDevCfgRelease();
    });
    connect(v, &QVideoWindow::sgnLeaveEvent, this, &CFaceDetectVideoPlayDlg::OnLeaveEvent);
    connect(v, &QVideoWindow::sgnWndReSize, this, &CFaceDetectVideoPlayDlg::OnWndReSize);
    connect(v, &QVideoWindow::sgnEnterEvent, this, &CFaceDetectVideoPlayDlg::sgnEnterEvent);
    connect(v, &QVideoWindow::sgnOnMouseWheel, this, &CFaceDetectVideoPlayDlg::sgnOnMouseWheel);
    connect(v, &QVideoWindow::sgnScreenFoucsChanged, this,
            &CFaceDetectVideoPlayDlg::sgnScreenFoucsChanged);
    connect(v, &QVideoWindow::sgnScreenFoucsChanged, &m_signals,
            &PlayDialogSignals::sgnScreenFoucsChanged);
    // A replay bar's command focuses its window before it is passed on.
    connect(v, &QVideoWindow::sgnSeekInstantReplay, this, [this](int wnd, uint64_t b, uint64_t e) {
        m_video->SetFocusWnd(wnd, true);
        emit sgnSeekInstantReplay(wnd, b, e);
    });
    connect(v, &QVideoWindow::sgnResumeInstantReplay, this, [this](int wnd) {
        m_video->SetFocusWnd(wnd, true);
        emit sgnResumeInstantReplay(wnd);
    });
    connect(v, &QVideoWindow::sgnPauseInstantReplay, this, [this](int wnd) {
        m_video->SetFocusWnd(wnd, true);
        emit sgnPauseInstantReplay(wnd);
    });
    connect(v, &QVideoWindow::sgnCloseInstantReplay, this, [this](int wnd) {
        m_video->SetFocusWnd(wnd, true);
        emit sgnCloseInstantReplay(wnd);
    });
}

CFaceDetectVideoPlayDlg::~CFaceDetectVideoPlayDlg()
{
    m_toolBarTimer->stop();
    m_refreshTimer->stop();
    m_moveRefreshTimer->stop();
}

template <typename Call> void CFaceDetectVideoPlayDlg::fanOut(Call call)
{
    const QVector<IPlayCtrlListener*> listeners = m_listeners;
    for (IPlayCtrlListener* listener : listeners)
        if (listener)
            call(listener);
}

int CFaceDetectVideoPlayDlg::AddListener(IPlayCtrlListener* listener)
{
    if (!listener)
        return -1;
    m_listeners.append(listener);
    return 0;
}

int CFaceDetectVideoPlayDlg::RemoveListener(IPlayCtrlListener* listener)
{
    m_listeners.removeOne(listener);
    return 0;
}

void CFaceDetectVideoPlayDlg::NotifyVideoState(const std::string& cameraId, int code)
{
    fanOut([&](IPlayCtrlListener* l) { l->OnVideoNotify(cameraId.c_str(), code); });
}

int CFaceDetectVideoPlayDlg::SetWndCount(int n)
{
    if (!IsValidWndCount(n))
        return PlayNotReady;
    m_video->SetWndCount(n);
    return 0;
}

int CFaceDetectVideoPlayDlg::SetSplitInfo(const SplitEntry* layout)
{
    if (layout)
        m_video->SetSplitInfo(*layout);
    return 0;
}

int CFaceDetectVideoPlayDlg::GetSplitInfo(SplitEntry* layout) const
{
    if (layout)
        m_video->GetSplitInfo(*layout);
    return 0;
}

int CFaceDetectVideoPlayDlg::GetWndCount()
{
    return m_video->GetWndCount();
}

bool CFaceDetectVideoPlayDlg::IsMultiWndMode() const
{
    return m_video->IsMultiWndMode();
}

int CFaceDetectVideoPlayDlg::GetFocusWnd() const
{
    return m_video->GetFocusWnd();
}

int CFaceDetectVideoPlayDlg::GetFocusWndHandle(int* wnd, WId* handle) const
{
    const int focus = m_video->GetFocusWnd();
    if (!isWnd(focus))
        return -1;
    if (wnd)
        *wnd = focus;
    if (handle)
        *handle = m_video->GetWndHandle(focus);
    return 0;
}

WId CFaceDetectVideoPlayDlg::GetFocusWndHandle()
{
    WId handle = 0;
    return GetFocusWndHandle(nullptr, &handle) == 0 ? handle : 0;
}

WId CFaceDetectVideoPlayDlg::GetWndHandle(int wnd) const
{
    return wnd < 0 ? 0 : m_video->GetWndHandle(wnd);
}

int CFaceDetectVideoPlayDlg::SelectWnd(int wnd)
{
    if (!isWnd(wnd) || wnd == m_video->GetFocusWnd())
        return 0;
    m_video->SetFocusWnd(wnd, true);
    fanOut([&](IPlayCtrlListener* l) { l->OnWindowSelected(wnd, 0, 0, m_owner); });
    return 0;
}

int CFaceDetectVideoPlayDlg::ExecuteWndCommand(int btnType)
{
    const int wnd = m_video->GetFocusWnd();
    if (!isWnd(wnd))
        return 0;
    fanOut([&](IPlayCtrlListener* l) { l->OnWindowCommand(wnd, btnType, m_owner); });
    switch (btnType) {
    case BtnLocalRecord:
    case BtnAudio:
    case BtnZoomIn:
    case BtnInstantReplay:
    case BtnPtzSoundTalk:
        if (m_owner)
            emit sgnCheckSelVideoWindow(wnd, 0);
        break;
    default:
        break;
    }
    return 0;
}

void CFaceDetectVideoPlayDlg::SetWndText(int wnd, const QString& text, int)
{
    m_video->SetWndText(wnd, text, Qt::white);
    m_video->SetWndUpdatesEnabled(wnd, true);
}

QString CFaceDetectVideoPlayDlg::GetWndText(int wnd) const
{
    return m_video->GetWndText(wnd);
}

void CFaceDetectVideoPlayDlg::SetWndScale(int wnd, int mode, int width, int height)
{
    m_video->SetWndScale(wnd, mode, width, height);
}

int CFaceDetectVideoPlayDlg::SetAllWndScaleMode(int mode)
{
    m_video->SetAllWndScaleMode(mode);
    return 0;
}

int CFaceDetectVideoPlayDlg::GetWndScaleMode(int wnd, int* mode) const
{
    if (mode)
        *mode = m_video->GetWndScaleMode(wnd);
    return 0;
}

int CFaceDetectVideoPlayDlg::GetWndScaleMode(int wnd)
{
    return m_video->GetWndScaleMode(wnd);
}

void CFaceDetectVideoPlayDlg::SetWndSubPictureMode(int wnd, int mode)
{
    m_video->SetWndSubPictureMode(wnd, mode != 0);
}

void CFaceDetectVideoPlayDlg::SetWndZoomSelectable(int wnd, bool selectable)
{
    m_video->SetWndZoomSelectable(wnd, selectable);
}

void CFaceDetectVideoPlayDlg::SetSubPictureSelectable(int wnd, int subPicture, bool selectable)
{
    m_video->SetSubPictureSelectable(wnd, subPicture, selectable);
}

void CFaceDetectVideoPlayDlg::SetWndLayoutMode(int wnd, int mode)
{
    m_video->SetWndLayoutMode(wnd, mode);
}

void CFaceDetectVideoPlayDlg::SetWndDragEnable(int wnd, bool enable)
{
    m_video->SetWndDragEnable(wnd, enable);
}

void CFaceDetectVideoPlayDlg::SetWndFrameColor(int wnd, const QColor& colour)
{
    m_video->SetWndFrameColor(wnd, colour);
}

float CFaceDetectVideoPlayDlg::GetWndRatio(int wnd, int mode)
{
    return m_video->GetWndRatio(wnd, mode);
}

void CFaceDetectVideoPlayDlg::SetWndRatio(int wnd, int mode, float ratio)
{
    m_video->SetWndRatio(wnd, mode, ratio);
}

void CFaceDetectVideoPlayDlg::SetWndSubPictureFlag(int wnd, int kind)
{
    m_video->SetWndSubPictureFlag(wnd, kind);
}

void CFaceDetectVideoPlayDlg::SetWndZoomMode(int wnd, int mode, int flag)
{
    m_video->SetWndZoomMode(wnd, mode != 0, flag != 0);
}

void CFaceDetectVideoPlayDlg::SetWndUpdatesEnabled(int wnd, bool enabled)
{
    m_video->SetWndUpdatesEnabled(wnd, enabled);
}

QRect CFaceDetectVideoPlayDlg::GetWndPlayRect(int wnd)
{
    QRect rect;
    m_video->GetWndPlayRect(wnd, rect);
    return rect;
}

void CFaceDetectVideoPlayDlg::ShowInstantReplayBar(int wnd, bool show)
{
    m_video->ShowInstantReplayBar(wnd, show);
    if (m_toolBar->ShownBtns().contains(BtnLocalRecord)) {
        const int type = BtnLocalRecord;
        m_toolBar->EnableBtns(!show, &type, 1);
    }
}

void CFaceDetectVideoPlayDlg::SetInstantReplayEndTime(int wnd, uint32_t end)
{
    m_video->SetInstantReplayEndTime(wnd, end);
}

void CFaceDetectVideoPlayDlg::SetInstantReplayRecords(int wnd,
                                                      const std::vector<InstantReplaySpan>& spans)
{
    m_video->SetInstantReplayRecords(wnd, spans);
}

void CFaceDetectVideoPlayDlg::SetInstantReplayPos(int wnd, uint32_t position)
{
    m_video->SetInstantReplayPos(wnd, position);
}

void CFaceDetectVideoPlayDlg::ShowToolBar(bool show, int wnd)
{
    m_toolBarWnd = wnd;
    if (show) {
        m_toolBarTimer->start();
        return;
    }
    m_toolBarTimer->stop();
    m_toolBar->HideBar();
}

int CFaceDetectVideoPlayDlg::SetToolBarBtns(const int* types, int count)
{
    if (count > kMaxToolBarBtns || count < 0)
        return -1;
    m_toolBar->SetShownBtns(types, count);
    return 0;
}

void CFaceDetectVideoPlayDlg::SetToolBarTitle(const QString& title)
{
    m_toolBar->SetTitle(title);
}

void CFaceDetectVideoPlayDlg::SetBtnChecked(int btnType, bool on)
{
    m_toolBar->SetBtnChecked(btnType, on);
}

void CFaceDetectVideoPlayDlg::EnableToolBarBtn(int btnType, bool enable)
{
    m_toolBar->EnableBtns(enable, &btnType, 1);
}

void CFaceDetectVideoPlayDlg::SetToolBarBtnChecked(int, int btnType, bool checked)
{
    SetBtnChecked(btnType, checked);
}

void CFaceDetectVideoPlayDlg::RefreshToolBar(int wnd)
{
    emit sgnCheckSelVideoWindow(wnd, 0);
}

int CFaceDetectVideoPlayDlg::GetWndAtPoint(int x, int y) const
{
    const QPoint point(x, y);
    const auto holds = [&](int wnd) {
        QRect cell;
        return m_video->GetWndRect(wnd, cell) && cell.contains(point);
    };
    const int focus = m_video->GetFocusWnd();
    if (isWnd(focus) && holds(focus))
        return focus;
    // While one window is maximised the others are not on screen.
    if (!m_video->IsMultiWndMode())
        return -1;
    for (int wnd = 0; wnd < m_video->GetWndCount(); ++wnd)
        if (holds(wnd))
            return wnd;
    return -1;
}

int CFaceDetectVideoPlayDlg::SelectWndAtPoint(int x, int y)
{
    const int wnd = GetWndAtPoint(x, y);
    if (wnd < 0)
        return -1;
    m_video->SetFocusWnd(wnd, true);
    return 0;
}

void CFaceDetectVideoPlayDlg::ToggleMaximize(int wnd)
{
    QWndManager* manager = m_video->Manager();
    if (QSinglePlayMnger* cell = manager->Cell(wnd))
        manager->on_child_active(cell, ActiveDBClick, QPoint(0, 0));
}

int CFaceDetectVideoPlayDlg::SetFocusWndSelected(bool selected)
{
    const int focus = m_video->GetFocusWnd();
    if (!isWnd(focus))
        return -1;
    m_video->SetFocusWnd(focus, selected);
    return 0;
}

int CFaceDetectVideoPlayDlg::NotifyWndExchange(void*, int wnd)
{
    if (m_owner)
        emit sgnExchangeVideoWindow(wnd, wnd);
    return 0;
}

bool CFaceDetectVideoPlayDlg::FilterNativeMessage(const NativeMessage& message)
{
    constexpr unsigned kSystemKeyDown = 260;
    constexpr unsigned kKeyF4 = 115;
    return message.message == kSystemKeyDown && message.key == kKeyF4;
}

void CFaceDetectVideoPlayDlg::OnClick(int wnd, int x, int y)
{
    if (x < GetWndPlayRect(wnd).width())
        m_clickPoint = QPoint(x, y);
    fanOut([&](IPlayCtrlListener* l) { l->OnWindowSelected(wnd, x, y, m_owner); });
    if (m_owner)
        emit sgnCheckSelVideoWindow(wnd, (long(x) << 16) | long(y));
}

void CFaceDetectVideoPlayDlg::OnChangeWndOrder(int src, int dst)
{
    if (!m_exchangeAllowed)
        return;
    emit sgnExchangeVideoWindow(src, dst);
    fanOut([&](IPlayCtrlListener* l) { l->OnWindowOrderChanged(src, dst); });
    m_video->ExchangeWnd(src, dst);
    emit sgnRefreshVideo(src);
    emit sgnRefreshVideo(dst);
}

void CFaceDetectVideoPlayDlg::OnLeaveEvent(int wnd)
{
    QRect rect;
    const QPoint point = m_video->mapFromGlobal(QCursor::pos());
    // Moving onto the floating tool-bar over the window is no leave.
    if (m_video->GetWndRect(wnd, rect) && rect.adjusted(1, 1, -1, -1).contains(point))
        return;
    emit sgnLeaveEvent(wnd);
}

void CFaceDetectVideoPlayDlg::placeToolBar(int wnd)
{
    QRect cell;
    if (!m_video->GetWndRect(wnd, cell))
        return;
    const QPoint topLeft = m_video->mapTo(this, cell.topLeft());
    m_toolBar->PlaceOnWindow(topLeft, cell.width(), wnd);
}

void CFaceDetectVideoPlayDlg::OnTimeOut()
{
    m_toolBarTimer->stop();
    placeToolBar(m_toolBarWnd);
    m_toolBar->ShowBar();
}

void CFaceDetectVideoPlayDlg::OnWndReSize(int wnd)
{
    if (wnd == -1 && m_toolBar->isVisible())
        placeToolBar(m_video->GetFocusWnd());
    m_refreshWnd = wnd;
    m_refreshTimer->start();
}

void CFaceDetectVideoPlayDlg::resizeEvent(QResizeEvent*)
{
    m_video->setGeometry(rect());
}

void CFaceDetectVideoPlayDlg::moveEvent(QMoveEvent*)
{
    m_moveRefreshTimer->start();
}

void CFaceDetectVideoPlayDlg::showEvent(QShowEvent*)
{
    m_moveRefreshTimer->start();
}

void CFaceDetectVideoPlayDlg::hideEvent(QHideEvent*)
{
    emit sgnRefreshVideo(-1);
}

void CFaceDetectVideoPlayDlg::keyPressEvent(QKeyEvent* event)
{
    emit sgnKeyPressed(event);
}

} // namespace Orlenta
