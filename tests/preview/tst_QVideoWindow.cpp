/*
 * Drives a grid of video windows, shown at 1000x600, through synthetic mouse events, direct calls
 * and drop payloads, then checks focus, geometry, visibility and emitted signals. A fresh
 * environment and a fresh four-window grid are built before each test, so no test sees focus or
 * layout left by another. Cells and replay bars are reached through the grid's manager by window
 * index. The pixel values expected below are worked out from the 1000x600 size and change with it.
 */
#include "PreviewMainWnd/CFaceDetectPlayWnd.h"
#include "PreviewMainWnd/CellDropRules.h"
#include "PreviewMainWnd/QInstantReplayControl.h"
#include "PreviewMainWnd/QSinglePlayMnger.h"
#include "PreviewMainWnd/QVideoWindow.h"
#include "PreviewMainWnd/QWndManager.h"
#include "PreviewMainWnd/WndSplitInfoMgr.h"

#include "TestEnvironment.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Orlenta;

namespace {

// Delivery through sendEvent is synchronous, so the handlers have run and their signals have been
// counted by the time this returns.
void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button)
{
    const QPoint pos(10, 10);
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// The index names a place in the grid, not a widget: after an ExchangeWnd the same number gives a
// different cell. Keep the pointer if a test has to follow one cell through a move.
QSinglePlayMnger* cell(QVideoWindow* grid, int wnd)
{
    return grid->Manager()->Cell(wnd);
}

// A double click reaches a widget as a press followed by the double-click event, so both are sent.
// The focus may therefore already have moved to the window when the second event arrives.
void doubleClick(QVideoWindow* grid, int wnd)
{
    sendMouse(cell(grid, wnd), QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(cell(grid, wnd), QEvent::MouseButtonDblClick, Qt::LeftButton);
}

} // namespace

class tst_QVideoWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The environment has to exist before the grid is built and must outlive it, which is why
        // cleanup resets the two in the opposite order.
        m_env = std::make_unique<TestSupport::TestEnvironment>();
        m_grid = std::make_unique<QVideoWindow>(nullptr, 4);
        m_grid->resize(1000, 600);
        // isVisible() is true only if the parents are shown as well, so the visibility checks on
        // cells depend on this call.
        m_grid->show();
    }
    void cleanup()
    {
        m_grid.reset();
        m_env.reset();
    }

    void startsWithFourWindowsAndFocusOnTheFirst();
    void cellsLieOneLineInsideTheirGridRectangle();
    void indicesOutsideTheGridAnswerDefaults();
    void pressFocusesAWindow();
    void doubleClickMaximisesAndRestores();
    void doubleClickWithOneWindowDoesNothing();
    void sameSplitOnlyRestoresTheGrid();
    void otherSplitLaysOutItsWindows();
    void exchangeMovesCellsAndFocus();
    void replayBarTakesTheBottomOfItsWindow();
    void replayBarMovesWithItsWindow();
    void treeDropFocusesTheWindowAndCarriesBytes();
    void windowDropBetweenCellsAsksForAnExchange();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<QVideoWindow> m_grid;
};

void tst_QVideoWindow::startsWithFourWindowsAndFocusOnTheFirst()
{
    QCOMPARE(m_grid->GetWndCount(), 4);
    QCOMPARE(m_grid->GetFocusWnd(), 0);
    QVERIFY(m_grid->IsMultiWndMode());
    QVERIFY(cell(m_grid.get(), 3)->isVisible());
    // Cells beyond the current count exist but stay hidden; index 4 is the first of them here.
    QVERIFY(!cell(m_grid.get(), 4)->isVisible());
    SplitEntry layout;
    m_grid->GetSplitInfo(layout);
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between macro arguments.
    QCOMPARE((QList<int>{layout.row, layout.col, layout.count}), (QList<int>{2, 2, 4}));
}

void tst_QVideoWindow::cellsLieOneLineInsideTheirGridRectangle()
{
    QRect rect;
    QVERIFY(m_grid->GetWndRect(1, rect));
    QCOMPARE(rect, QRect(QPoint(501, 1), QPoint(998, 299)));
    QVERIFY(m_grid->GetWndRect(2, rect));
    QCOMPARE(rect, QRect(QPoint(1, 301), QPoint(499, 598)));
    m_grid->SetWndScale(1, 7, 0, 0);
    QVERIFY(m_grid->GetWndPlayRect(1, rect));
    // This rectangle is given as position and size, unlike the corner pairs above. The play area
    // keeps the window's left, top and width (501 to 998 is 498 pixels), while its height goes
    // down from 299 to 280.
    QCOMPARE(rect, QRect(501, 1, 498, 280));
}

void tst_QVideoWindow::indicesOutsideTheGridAnswerDefaults()
{
    // Starts with non-zero values, so the zeros checked afterwards must have been written by the
    // failing call.
    QRect rect(1, 2, 3, 4);
    QVERIFY(!m_grid->GetWndRect(4, rect));
    QCOMPARE(rect, QRect(0, 0, 0, 0));
    QVERIFY(!m_grid->GetWndPlayRect(-1, rect));
    QCOMPARE(m_grid->GetWndHandle(64), WId(0));
    QCOMPARE(m_grid->GetWndScaleMode(64), 1);
    QCOMPARE(m_grid->GetWndRatio(99, 2), 0.0f);
    QCOMPARE(m_grid->GetWndText(64), QString());
    QCOMPARE(m_grid->ExchangeWnd(1, 64), -1);
    // The setters below return nothing, so their lack of effect is read from this spy, which must
    // be attached first, and from the unchanged focus.
    QSignalSpy resized(m_grid.get(), &QVideoWindow::sgnWndReSize);
    m_grid->SetWndText(64, QStringLiteral("x"), Qt::white);
    m_grid->SetWndScale(64, 7, 0, 0);
    m_grid->ShowInstantReplayBar(70, true);
    m_grid->SetInstantReplayEndTime(64, 100);
    m_grid->SetWndFrameColor(64, Qt::red);
    m_grid->SetFocusWnd(64, true);
    QCOMPARE(resized.count(), 0);
    QCOMPARE(m_grid->GetFocusWnd(), 0);
    // A count of 65 is refused as a whole, not cut down to a limit: the grid keeps its four
    // windows.
    m_grid->SetWndCount(65);
    QCOMPARE(m_grid->GetWndCount(), 4);
}

void tst_QVideoWindow::pressFocusesAWindow()
{
    QSignalSpy focus(m_grid.get(), &QVideoWindow::sgnScreenFoucsChanged);
    QSignalSpy clicks(m_grid.get(), &QVideoWindow::sgnClick);
    sendMouse(cell(m_grid.get(), 2), QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(cell(m_grid.get(), 2), QEvent::MouseButtonRelease, Qt::LeftButton);
    QCOMPARE(m_grid->GetFocusWnd(), 2);
    QCOMPARE(focus.count(), 1);
    // The signal carries the window that lost the focus first, then the one that gained it.
    QCOMPARE(focus.at(0), (QVariantList{0, 2}));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 2);
    QVERIFY(cell(m_grid.get(), 2)->IsSelected());
    QVERIFY(!cell(m_grid.get(), 0)->IsSelected());
}

void tst_QVideoWindow::doubleClickMaximisesAndRestores()
{
    QSignalSpy dbClicks(m_grid.get(), &QVideoWindow::sgnDBClick);
    doubleClick(m_grid.get(), 3);
    QVERIFY(!m_grid->IsMultiWndMode());
    QCOMPARE(m_grid->GetFocusWnd(), 3);
    QRect rect;
    QVERIFY(m_grid->GetWndRect(3, rect));
    // A maximised window gets the whole grid less one line on each side: 1000 - 2 = 998 and 600 -
    // 2 = 598.
    QCOMPARE(rect, QRect(1, 1, 998, 598));
    QVERIFY(!cell(m_grid.get(), 0)->isVisible());
    // While maximised another window cannot take the focus.
    m_grid->SetFocusWnd(1, true);
    QCOMPARE(m_grid->GetFocusWnd(), 3);

    // The same gesture on the maximised window is what brings the grid back, and it is reported by
    // sgnDBClick as well, hence two signals in total.
    doubleClick(m_grid.get(), 3);
    QVERIFY(m_grid->IsMultiWndMode());
    QVERIFY(cell(m_grid.get(), 0)->isVisible());
    QCOMPARE(dbClicks.count(), 2);
    QCOMPARE(dbClicks.at(0).at(0).toInt(), 3);
}

void tst_QVideoWindow::doubleClickWithOneWindowDoesNothing()
{
    // With a single window there is nothing to maximise, so the mode stays multi-window and the
    // double click is not reported.
    m_grid->SetWndCount(1);
    QCOMPARE(m_grid->GetWndCount(), 1);
    QSignalSpy dbClicks(m_grid.get(), &QVideoWindow::sgnDBClick);
    doubleClick(m_grid.get(), 0);
    QVERIFY(m_grid->IsMultiWndMode());
    QCOMPARE(dbClicks.count(), 0);
}

void tst_QVideoWindow::sameSplitOnlyRestoresTheGrid()
{
    WndSplitInfoMgr splits;
    QVERIFY(splits.LoadSplitFile("WndSplit.xml"));
    sendMouse(cell(m_grid.get(), 2), QEvent::MouseButtonPress, Qt::LeftButton);
    doubleClick(m_grid.get(), 2);
    QVERIFY(!m_grid->IsMultiWndMode());
    // Attached after the clicks, so it counts only focus changes caused by SetSplitInfo.
    QSignalSpy focus(m_grid.get(), &QVideoWindow::sgnScreenFoucsChanged);
    // Entry 1 is the 2x2 layout the grid already has. Applying it ends the maximised state but
    // keeps the focus on window 2, whereas a different layout puts the focus back on window 0.
    m_grid->SetSplitInfo(splits.NormalSplit().split[1]);
    QVERIFY(m_grid->IsMultiWndMode());
    QCOMPARE(m_grid->GetFocusWnd(), 2);
    QCOMPARE(focus.count(), 0);
}

void tst_QVideoWindow::otherSplitLaysOutItsWindows()
{
    WndSplitInfoMgr splits;
    QVERIFY(splits.LoadSplitFile("WndSplit.xml"));
    sendMouse(cell(m_grid.get(), 2), QEvent::MouseButtonPress, Qt::LeftButton);
    QSignalSpy focus(m_grid.get(), &QVideoWindow::sgnScreenFoucsChanged);
    m_grid->SetSplitInfo(splits.NormalSplit().split[2]);
    QCOMPARE(m_grid->GetWndCount(), 9);
    QCOMPARE(m_grid->GetFocusWnd(), 0);
    QCOMPARE(focus.count(), 1);
    QRect rect;
    QVERIFY(m_grid->GetWndRect(8, rect));
    // Window 8 is the last of a 3x3 layout. Its column starts at 2 * 1000 / 3 = 666 and its row at
    // 2 * 600 / 3 = 400; one line further in gives 667 and 401.
    QCOMPARE(rect, QRect(QPoint(667, 401), QPoint(998, 598)));
    QVERIFY(cell(m_grid.get(), 8)->isVisible());
    // Back to four windows: the surplus cells are hidden again.
    m_grid->SetSplitInfo(splits.NormalSplit().split[1]);
    QCOMPARE(m_grid->GetWndCount(), 4);
    QVERIFY(!cell(m_grid.get(), 8)->isVisible());
}

void tst_QVideoWindow::exchangeMovesCellsAndFocus()
{
    // Index 5 lies outside the four windows, so the call answers -1 and the cells fetched next are
    // still in their first places.
    QCOMPARE(m_grid->ExchangeWnd(1, 5), -1);
    QSinglePlayMnger* first = cell(m_grid.get(), 1);
    QSinglePlayMnger* third = cell(m_grid.get(), 3);
    QRect lowerRight;
    QVERIFY(m_grid->GetWndRect(3, lowerRight));
    QCOMPARE(m_grid->ExchangeWnd(1, 3), 0);
    QCOMPARE(cell(m_grid.get(), 3), first);
    QCOMPARE(cell(m_grid.get(), 1), third);
    QCOMPARE(first->GetWndIndex(), 3);
    QCOMPARE(third->GetWndIndex(), 1);
    QCOMPARE(first->geometry(), lowerRight);
    // The focus was on window 0, which took no part in the exchange, yet it ends on the second
    // argument.
    QCOMPARE(m_grid->GetFocusWnd(), 3);
    // Replay bars are exchanged along with the cells, so a bar's own index has to follow its new
    // place.
    QCOMPARE(m_grid->Manager()->Bar(3)->GetWndIndex(), 3);
}

void tst_QVideoWindow::replayBarTakesTheBottomOfItsWindow()
{
    QRect before;
    QVERIFY(m_grid->GetWndRect(2, before));
    m_grid->ShowInstantReplayBar(2, true);
    QRect after;
    QVERIFY(m_grid->GetWndRect(2, after));
    // Showing the bar takes 21 lines. Window 2 ran from 301 to 598 and now ends at 577, with the
    // 20-line bar at 578 to 597.
    QCOMPARE(after.height(), before.height() - 21);
    QInstantReplayControl* bar = m_grid->Manager()->Bar(2);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->geometry(), QRect(after.left(), after.bottom() + 1, after.width(), 20));
    // Going to 601 and back forces a new layout at the same final size; a resize to the current
    // size would not. The new layout takes 20 lines from the window instead of 21.
    m_grid->resize(1000, 601);
    m_grid->resize(1000, 600);
    QVERIFY(m_grid->GetWndRect(2, after));
    QCOMPARE(after.height(), before.height() - 20);
    QSignalSpy paused(m_grid.get(), &QVideoWindow::sgnPauseInstantReplay);
    bar->OnBtnPauseClicked();
    QCOMPARE(paused.count(), 1);
    QCOMPARE(paused.at(0).at(0).toInt(), 2);
    m_grid->ShowInstantReplayBar(2, false);
    QVERIFY(!bar->isVisible());
    QVERIFY(m_grid->GetWndRect(2, after));
    QCOMPARE(after, before);
}

void tst_QVideoWindow::replayBarMovesWithItsWindow()
{
    QRect slot1;
    QRect slot3;
    QVERIFY(m_grid->GetWndRect(1, slot1));
    QVERIFY(m_grid->GetWndRect(3, slot3));
    m_grid->ShowInstantReplayBar(1, true);
    QInstantReplayControl* bar = m_grid->Manager()->Bar(1);
    QCOMPARE(m_grid->ExchangeWnd(1, 3), 0);
    QCOMPARE(m_grid->Manager()->Bar(3), bar);
    QCOMPARE(bar->GetWndIndex(), 3);
    QVERIFY(m_grid->Manager()->IsReplayBarShown(3));
    QVERIFY(!m_grid->Manager()->IsReplayBarShown(1));
    QRect rect;
    QVERIFY(m_grid->GetWndRect(3, rect));
    // The bar's height now comes off the window in slot 3, which ends at 598 - 20 = 578. The bar
    // starts on that same line, so it again covers 578 to 597.
    QCOMPARE(rect, slot3.adjusted(0, 0, 0, -20));
    QCOMPARE(bar->geometry(), QRect(rect.left(), rect.bottom(), rect.width(), 20));
    QVERIFY(m_grid->GetWndRect(1, rect));
    // Only the corner is compared, so this says nothing about the size of window 1 after the
    // exchange.
    QCOMPARE(rect.topLeft(), slot1.topLeft());
    QVERIFY(!m_grid->Manager()->Bar(1)->isVisible());
}

void tst_QVideoWindow::treeDropFocusesTheWindowAndCarriesBytes()
{
    QSignalSpy drops(m_grid.get(), &QVideoWindow::sgnAcceptDropEvent);
    QWidget tree;
    QMimeData data;
    // The length is given because the payload holds a zero byte: 4 + 1 + 5 = 10. Without it the
    // array would end after "node".
    data.setData(QLatin1String(CellMime::kGroupTree), QByteArray("node\0bytes", 10));
    QVERIFY(cell(m_grid.get(), 3)->HandleDrop(&data, &tree));
    QCOMPARE(m_grid->GetFocusWnd(), 3);
    QCOMPARE(drops.count(), 1);
    QCOMPARE(drops.at(0).at(0).toByteArray(), QByteArray("node\0bytes", 10));
    QCOMPARE(drops.at(0).at(1).toInt(), 1);
}

void tst_QVideoWindow::windowDropBetweenCellsAsksForAnExchange()
{
    QSignalSpy order(m_grid.get(), &QVideoWindow::sgnChangeWndOrder);
    QMimeData data;
    data.setData(QLatin1String(CellMime::kVideoWindow), "1");
    // The payload names window 1 and the source widget is that same cell; the signal then reports
    // the source first and the target second.
    QVERIFY(cell(m_grid.get(), 3)->HandleDrop(&data, cell(m_grid.get(), 1)));
    QCOMPARE(order.count(), 1);
    QCOMPARE(order.at(0), (QVariantList{1, 3}));
    // The grid itself does not exchange; the play dialog does.
    QCOMPARE(cell(m_grid.get(), 1)->GetWndIndex(), 1);
}

QTEST_MAIN(tst_QVideoWindow)
#include "tst_QVideoWindow.moc"
