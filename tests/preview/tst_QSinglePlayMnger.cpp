/*
 * Tests one grid cell by sending it synthetic mouse, wheel and drop input and comparing the
 * ordered list of actions it reports through sgnChildActive. Points are reported relative to the
 * picture surface, whose place inside the cell depends on the aspect mode, so most tests start
 * from a surface that fills the 400 x 300 cell. Layout modes divide that surface into panes, and a
 * zoom mode turns a left drag into a range selection. Cells of a grid are siblings under one
 * parent widget; window drops and the shared rubber-band frames depend on this relation.
 */
#include "PreviewMainWnd/CFaceDetectPlayWnd.h"
#include "PreviewMainWnd/CellDropRules.h"
#include "PreviewMainWnd/QRegionSelDlg.h"
#include "PreviewMainWnd/QSinglePlayMnger.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using namespace Orlenta;

// Both enums travel through QFETCH, which needs them as known meta types.
Q_DECLARE_METATYPE(Orlenta::DragSource)
Q_DECLARE_METATYPE(Orlenta::CellDrop)

namespace {

// Records what a cell reports, in order.
struct Reports
{
    // The lambda keeps a pointer to this object and the connection lasts as long as the cell, so
    // the cell must not report after the Reports object is gone. The tests keep to this by
    // deleting the cell in cleanup, after their locals.
    explicit Reports(QSinglePlayMnger* cell)
    {
        QObject::connect(cell, &QSinglePlayMnger::sgnChildActive,
                         [this](QSinglePlayMnger*, _ActiveType type, const QVariant& data) {
                             types << int(type);
                             values << data;
                         });
    }
    // Types and values are filled in step: the value at an index belongs to the type at the same
    // index, unless a test clears one of the lists.
    QList<int> types;
    QList<QVariant> values;
};

// The button is the one that changed, "held" the buttons down after the event. A move therefore
// passes NoButton with the left button held, and a release passes its button with nothing held.
void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, const QPoint& pos,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// The default payload is a filler for tests in which just the format decides.
std::unique_ptr<QMimeData> mime(const char* format, const QByteArray& bytes = "x")
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QLatin1String(format), bytes);
    return data;
}

} // namespace

class tst_QSinglePlayMnger : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_grid = std::make_unique<QWidget>();
        // The grid owns the cell through the parent relation. The second argument is the cell's
        // window index, which appears again in the window order reports.
        m_cell = new QSinglePlayMnger(m_grid.get(), 2);
        m_cell->setGeometry(0, 0, 400, 300);
        // In this mode the surface covers the 400 x 300 cell, so cell points and surface points
        // are the same until a test picks another mode.
        m_cell->FitAspectRatio(1, 0, 0);
    }
    // Deleting the grid deletes its cells too. As the rubber-band frames live until the last cell
    // is gone, this also keeps them from leaking into the next test.
    void cleanup() { m_grid.reset(); }

    void clicksReportPressThenClickOrRightClick_data();
    void clicksReportPressThenClickOrRightClick();
    void doubleClickReportsClampedPoint();
    void wheelReportsWholeSteps_data();
    void wheelReportsWholeSteps();
    void windowDragDistance_data();
    void windowDragDistance();
    void dropRules_data();
    void dropRules();
    void dropsReportTreeBytesAndWindowOrder();
    void windowDataFromAnotherWidgetIsRefused();
    void customAspectIsKeptUntilAnotherMode();
    void cellsShareTheRubberBandFrames();
    void statusTextIsPaintedOnTheSurface();
    void leftDragStartsAWindowDragOnceFarEnough();
    void rangeModeReportsTheSelectedRange();
    void subPicturePanes_data();
    void subPicturePanes();

private:
    std::unique_ptr<QWidget> m_grid;
    QSinglePlayMnger* m_cell = nullptr;
};

void tst_QSinglePlayMnger::clicksReportPressThenClickOrRightClick_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("expected");
    // The click is reported at the release, between the press pair and the final mouse release.
    QTest::newRow("left") << int(Qt::LeftButton)
                          << QList<int>{ActiveMousePress, ActivePress, ActiveClick,
                                        ActiveMouseRelease};
    QTest::newRow("right") << int(Qt::RightButton)
                           << QList<int>{ActiveMousePress, ActivePress, ActiveRClick,
                                         ActiveMouseRelease};
}

void tst_QSinglePlayMnger::clicksReportPressThenClickOrRightClick()
{
    QFETCH(int, button);
    QFETCH(QList<int>, expected);
    // A 16:9 surface lies 37 pixels below the cell's top.
    m_cell->FitAspectRatio(7, 0, 0);
    Reports reports(m_cell);
    const auto b = Qt::MouseButton(button);
    sendMouse(m_cell, QEvent::MouseButtonPress, b, QPoint(100, 100), b);
    sendMouse(m_cell, QEvent::MouseButtonRelease, b, QPoint(100, 100), Qt::NoButton);
    QCOMPARE(reports.types, expected);
    QCOMPARE(reports.values.at(0).toPoint(), QPoint(100, 100 - 37));
    // Index 2 is the click or right click. Like the press, it carries the surface point: 100 - 37
    // = 63.
    QCOMPARE(reports.values.at(2).toPoint(), QPoint(100, 100 - 37));
}

void tst_QSinglePlayMnger::doubleClickReportsClampedPoint()
{
    m_cell->FitAspectRatio(7, 0, 0);
    Reports reports(m_cell);
    sendMouse(m_cell, QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(5, 10), Qt::LeftButton);
    QCOMPARE(reports.types, QList<int>{ActiveDBClick});
    // The point lies in the band above the picture, at 10 - 37 = -27, and is clamped to the
    // surface's first row.
    QCOMPARE(reports.values.at(0).toPoint(), QPoint(5, 0));
    sendMouse(m_cell, QEvent::MouseButtonDblClick, Qt::RightButton, QPoint(5, 10), Qt::RightButton);
    // A double click with the right button reports nothing, so the count stays at 1.
    QCOMPARE(reports.types.size(), 1);
}

void tst_QSinglePlayMnger::wheelReportsWholeSteps_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("steps");
    QTest::newRow("240") << 240 << 2;
    // One step is 120 units and the division cuts towards zero. A movement below one step is still
    // reported, with 0 steps.
    QTest::newRow("-119") << -119 << 0;
    QTest::newRow("-360") << -360 << -3;
}

void tst_QSinglePlayMnger::wheelReportsWholeSteps()
{
    QFETCH(int, delta);
    QFETCH(int, steps);
    Reports reports(m_cell);
    QWheelEvent wheel(QPointF(10, 10), QPointF(m_cell->mapToGlobal(QPoint(10, 10))), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_cell, &wheel);
    QCOMPARE(reports.types, QList<int>{ActiveWheel});
    QCOMPARE(reports.values.at(0).toInt(), steps);
}

void tst_QSinglePlayMnger::windowDragDistance_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("drag");
    // A QRect made from two points counts both ends, so its width is 130 - 100 + 1 = 31. A drag
    // needs more than 30 in either direction.
    QTest::newRow("31 right") << QPoint(130, 100) << true;
    // Leftwards the same count gives 70 - 100 + 1 = -29, which is too short; 68 gives -31 and
    // passes. The threshold is thus reached at different pixel distances to the left and to the
    // right.
    QTest::newRow("29 left") << QPoint(70, 100) << false;
    QTest::newRow("31 left") << QPoint(68, 100) << true;
    QTest::newRow("31 down") << QPoint(100, 130) << true;
    // Width and height are both exactly 30. Neither exceeds the limit, and they are not added up.
    QTest::newRow("30 both ways") << QPoint(129, 129) << false;
}

void tst_QSinglePlayMnger::windowDragDistance()
{
    QFETCH(QPoint, to);
    QFETCH(bool, drag);
    QCOMPARE(QSinglePlayMnger::IsWindowDrag(QRect(QPoint(100, 100), to)), drag);
}

void tst_QSinglePlayMnger::dropRules_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<DragSource>("source");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<CellDrop>("expected");
    const QByteArray wnd = CellMime::kVideoWindow;
    const QByteArray tree = CellMime::kGroupTree;
    const QByteArray region = CellMime::kRegionTree;
    QTest::newRow("window from a cell of the grid")
        << wnd << DragSource::CellOfGrid << true << CellDrop::WindowOrder;
    QTest::newRow("window from itself") << wnd << DragSource::ThisCell << true << CellDrop::Refuse;
    QTest::newRow("window from another widget")
        << wnd << DragSource::OtherWidget << true << CellDrop::Refuse;
    // A drag from another application has no source widget in this process, which is the None
    // case.
    QTest::newRow("tree from another application")
        << tree << DragSource::None << true << CellDrop::Refuse;
    QTest::newRow("device tree") << tree << DragSource::OtherWidget << true << CellDrop::GroupTree;
    QTest::newRow("region tree") << region << DragSource::OtherWidget << true
                                 << CellDrop::RegionTree;
    // With dropping switched off, even a format and source that would otherwise be accepted are
    // refused.
    QTest::newRow("drag and drop off")
        << tree << DragSource::OtherWidget << false << CellDrop::Refuse;
    QTest::newRow("plain text") << QByteArray("text/plain") << DragSource::OtherWidget << true
                                << CellDrop::Refuse;
}

void tst_QSinglePlayMnger::dropRules()
{
    QFETCH(QByteArray, format);
    QFETCH(DragSource, source);
    QFETCH(bool, enabled);
    QFETCH(CellDrop, expected);
    QCOMPARE(ClassifyCellDrop(mime(format.constData()).get(), source, enabled), expected);
}

void tst_QSinglePlayMnger::dropsReportTreeBytesAndWindowOrder()
{
    auto* other = new QSinglePlayMnger(m_grid.get(), 5);
    QWidget tree;
    Reports reports(m_cell);

    QVERIFY(m_cell->HandleDrop(mime(CellMime::kGroupTree, "device 7").get(), &tree));
    QVERIFY(m_cell->HandleDrop(mime(CellMime::kRegionTree, "region 3").get(), &tree));
    QVERIFY(m_cell->HandleDrop(mime(CellMime::kVideoWindow, "not a number").get(), other));
    // Each accepted drop yields one report, and its type follows from the mime format.
    QCOMPARE(reports.types,
             (QList<int>{ActiveGroupTreeDrop, ActiveRegionTreeDrop, ActiveChangeWndOrder}));
    QCOMPARE(reports.values.at(0).toByteArray(), QByteArray("device 7"));
    QCOMPARE(reports.values.at(1).toByteArray(), QByteArray("region 3"));
    // The source is known by its cell: the payload is not read.
    QCOMPARE(reports.values.at(2).toPoint(), QPoint(5, 2));
}

void tst_QSinglePlayMnger::windowDataFromAnotherWidgetIsRefused()
{
    QWidget otherGrid;
    auto* foreignCell = new QSinglePlayMnger(&otherGrid, 1);
    QWidget plain;
    Reports reports(m_cell);
    const auto data = mime(CellMime::kVideoWindow, "1,2");
    // Four sources to refuse: a plain widget, a cell of a different grid, no source at all, and
    // the cell itself.
    const QList<const QObject*> sources{&plain, foreignCell, nullptr, m_cell};
    for (const QObject* source : sources) {
        QVERIFY(!m_cell->AcceptsDrag(data.get(), source));
        // HandleDrop checks the source again and does not rely on an earlier AcceptsDrag, so a
        // direct call is refused as well.
        QVERIFY(!m_cell->HandleDrop(data.get(), source));
    }
    QVERIFY(reports.types.isEmpty());
}

void tst_QSinglePlayMnger::customAspectIsKeptUntilAnotherMode()
{
    // Mode 0 takes its ratio from the two numbers. Without them the call fails and the surface
    // keeps the geometry set in init.
    QVERIFY(!m_cell->FitAspectRatio(0, 0, 0));
    QCOMPARE(m_cell->PlayWnd()->geometry(), QRect(0, 0, 400, 300));
    QVERIFY(m_cell->FitAspectRatio(0, 16, 9));
    QCOMPARE(m_cell->PlayWnd()->geometry(), QRect(0, 37, 400, 225));
    m_cell->resize(400, 400);
    // Refitting uses the stored 16:9. The picture stays 400 x 225 and is centred in the new
    // height: (400 - 225) / 2 = 87.5, cut to 87.
    QVERIFY(m_cell->RefitAspectRatio());
    QCOMPARE(m_cell->PlayWnd()->geometry(), QRect(0, 87, 400, 225));
    m_cell->FitAspectRatio(2, 16, 9);
    // Another mode clears the custom numbers, even though 16 and 9 were passed along with it.
    QCOMPARE((QList<int>{m_cell->AspectMode(), m_cell->CustomWidth(), m_cell->CustomHeight()}),
             (QList<int>{2, 0, 0}));
    QCOMPARE(m_cell->PlayWnd()->geometry(), QRect(0, 0, 400, 400));
}

void tst_QSinglePlayMnger::cellsShareTheRubberBandFrames()
{
    auto* second = new QSinglePlayMnger(m_grid.get(), 3);
    // QPointer turns null when its object is deleted, which is how the test observes the lifetime
    // of the frames.
    QPointer<QRegionSelDlg> first = QRegionSelDlg::Shared(0);
    QPointer<QRegionSelDlg> other = QRegionSelDlg::Shared(1);
    QVERIFY(first && other && first != other);
    // A range press lends the first frame to the grid; deleting the cell keeps it alive.
    m_cell->SetZoomMode(true, true);
    sendMouse(m_cell, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(10, 10), Qt::LeftButton);
    // The frame becomes a child of the grid and not of the pressed cell; otherwise deleting the
    // cell would take it along.
    QCOMPARE(first->parentWidget(), m_grid.get());
    delete m_cell;
    // The cell was deleted by hand, so the pointer is cleared to leave nothing dangling for the
    // rest of the test.
    m_cell = nullptr;
    QVERIFY(first && other);
    QCOMPARE(QRegionSelDlg::Shared(0), first.data());
    // This was the last cell. Both frames go with it although the grid, the parent of the first
    // one, still exists.
    delete second;
    QVERIFY(!first && !other);
}

void tst_QSinglePlayMnger::statusTextIsPaintedOnTheSurface()
{
    CFaceDetectPlayWnd* surface = m_cell->PlayWnd();
    // Updates are switched off beforehand to show that SetText switches them on again; otherwise
    // the text might not be repainted.
    surface->setUpdatesEnabled(false);
    surface->SetTextColor(Qt::white);
    surface->SetText(QStringLiteral("No video"));
    QVERIFY(surface->updatesEnabled());
    QCOMPARE(surface->GetText(), QStringLiteral("No video"));
    const QImage picture = surface->grab().toImage();
    bool white = false;
    // The place and shape of the text depend on the font, so one pure white pixel anywhere counts
    // as painted text.
    for (int y = 0; y < picture.height() && !white; ++y)
        for (int x = 0; x < picture.width() && !white; ++x)
            white = picture.pixelColor(x, y) == Qt::white;
    QVERIFY(white);
    // The corner lies outside the text and must show the surface's own background.
    QCOMPARE(picture.pixelColor(1, 1), QColor(25, 28, 32));
}

void tst_QSinglePlayMnger::leftDragStartsAWindowDragOnceFarEnough()
{
    Reports reports(m_cell);
    sendMouse(m_cell, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 100), Qt::LeftButton);
    // The press reports are dropped, so the list below holds just what the moves cause.
    reports.types.clear();
    // Going left to 70 measures -29, which is within the limit, so the press goes on waiting for a
    // longer move.
    sendMouse(m_cell, QEvent::MouseMove, Qt::NoButton, QPoint(70, 100), Qt::LeftButton);
    QVERIFY(reports.types.isEmpty());
    // The drag runs (and ends at once on a screen without a pointer); the press is over.
    sendMouse(m_cell, QEvent::MouseMove, Qt::NoButton, QPoint(130, 100), Qt::LeftButton);
    // Starting the drag used up the press, so this further move must not report a second drag.
    sendMouse(m_cell, QEvent::MouseMove, Qt::NoButton, QPoint(131, 100), Qt::LeftButton);
    QCOMPARE(reports.types, QList<int>{ActiveMouseJustMove});
}

void tst_QSinglePlayMnger::rangeModeReportsTheSelectedRange()
{
    m_cell->SetZoomMode(true, true);
    QVERIFY(m_cell->IsRangeSelect());
    Reports reports(m_cell);
    sendMouse(m_cell, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(20, 30), Qt::LeftButton);
    sendMouse(m_cell, QEvent::MouseMove, Qt::NoButton, QPoint(120, 130), Qt::LeftButton);
    sendMouse(m_cell, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(150, 140), Qt::NoButton);
    // The range comes after the click and before the mouse release. A handler that acts on the
    // click has therefore not yet seen the final range.
    QCOMPARE(reports.types, (QList<int>{ActiveMousePress, ActivePress, ActiveRangeMove, ActiveClick,
                                        ActiveRangeSelect, ActiveMouseRelease}));
    QCOMPARE(reports.values.at(2).toRect(), QRect(QPoint(20, 30), QPoint(120, 130)));
    // The final range ends at the release point, not at the last move, which was (120, 130).
    QCOMPARE(reports.values.at(4).toRect(), QRect(QPoint(20, 30), QPoint(150, 140)));
    // A layout mode switches the range selection off.
    m_cell->SetLayoutMode(4);
    QVERIFY(!m_cell->IsRangeSelect());
    // Layout 4 has a pane with index 3, whereas layout 15 below offers no selectable pane, not
    // even pane 0.
    QVERIFY(m_cell->IsPaneSelectable(3));
    m_cell->SetLayoutMode(15);
    QVERIFY(!m_cell->IsPaneSelectable(0));
}

void tst_QSinglePlayMnger::subPicturePanes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("pane");
    QTest::addColumn<QRect>("paneRect");
    // The surface fills the 400 x 300 cell: width and height measured as 399 and 299.
    QTest::newRow("one pane") << 0 << QPoint(300, 200) << 0
                              << QRect(QPoint(0, 0), QPoint(399, 299));
    // The halves meet at 299 / 2 = 149, and the shared line belongs to both rectangles.
    QTest::newRow("two rows, lower")
        << 3 << QPoint(10, 200) << 1 << QRect(QPoint(0, 149), QPoint(399, 299));
    QTest::newRow("quadrants, lower right")
        << 13 << QPoint(300, 200) << 3 << QRect(QPoint(199, 149), QPoint(399, 299));
    // Panes count from 0, row by row, so the centre is 4. Its edges are thirds of the full size,
    // cut down: 299 / 3 = 99 and 2 * 299 / 3 = 199. Doubling the cut 99 would give 198.
    QTest::newRow("3 x 3, centre")
        << 10 << QPoint(200, 150) << 4 << QRect(QPoint(133, 99), QPoint(266, 199));
    QTest::newRow("main column") << 7 << QPoint(50, 250) << 0
                                 << QRect(QPoint(0, 0), QPoint(146, 299));
    // Hit testing still answers with pane 0 and the full rectangle in this mode, although the pane
    // cannot be selected.
    QTest::newRow("no layout: the fixed one-pane layout")
        << 15 << QPoint(50, 50) << 0 << QRect(QPoint(0, 0), QPoint(399, 299));
}

void tst_QSinglePlayMnger::subPicturePanes()
{
    QFETCH(int, mode);
    QFETCH(QPoint, point);
    QFETCH(int, pane);
    QFETCH(QRect, paneRect);
    m_cell->SetLayoutMode(mode);
    // The hit test and the rectangle are compared separately for the same pane, so that a click
    // and the drawn frame agree.
    QCOMPARE(m_cell->HitSubPicture(point), pane);
    QCOMPARE(m_cell->SubPictureRect(pane), paneRect);
}

QTEST_MAIN(tst_QSinglePlayMnger)
#include "tst_QSinglePlayMnger.moc"
