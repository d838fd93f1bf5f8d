/*
 * Checks the pure arithmetic that places video windows in a split grid and fits a picture into a
 * cell. BuildSlotMap() turns a layout into a map from window number to grid position, and
 * GetGridRect() uses that map to find the window's pixels, so the tests take them in this order.
 * Small helpers build layouts by hand where the built-in ones do not reach an edge case.
 */
#include "PreviewMainWnd/GridGeometry.h"
#include "PreviewMainWnd/WndSplitInfoMgr.h"

#include <QtTest>

using namespace Orlenta;
using namespace Orlenta::GridGeometry;

namespace {

// Positions beyond the given cells stay zeroed and so disabled. The list must not be longer than
// the entry's 64 positions, as the loop does not check it.
SplitEntry layout(int row, int col, int count, const QList<WndCell>& cells)
{
    SplitEntry entry = ZeroSplitEntry();
    entry.row = row;
    entry.col = col;
    entry.count = count;
    for (int i = 0; i < cells.size(); ++i)
        entry.wnd[i] = cells.at(i);
    return entry;
}

// The numbers are grid lines, not cell indexes: in a 2 x 2 grid, on(1, 0, 2, 2) runs from the
// middle line to the right edge over both rows.
WndCell on(int x1, int y1, int x2, int y2)
{
    return WndCell{true, 0, x1, y1, x2, y2};
}

const WndCell kOff{false, 0, 0, 0, 0, 0};

// A 2 x 2 grid whose second position covers the whole right column.
SplitEntry bigRight()
{
    return layout(2, 2, 3, {on(0, 0, 1, 1), on(1, 0, 2, 2), on(0, 1, 1, 2)});
}

} // namespace

Q_DECLARE_METATYPE(Orlenta::SplitEntry)

class tst_GridGeometry : public QObject
{
    Q_OBJECT
private slots:
    void slotMap_data();
    void slotMap();
    void gridRect_data();
    void gridRect();
    void sameLayoutLooksAtTheUsedPositionsOnly();
    void aspectRect_data();
    void aspectRect();
};

void tst_GridGeometry::slotMap_data()
{
    QTest::addColumn<SplitEntry>("entry");
    QTest::addColumn<QList<int>>("firstSlots");

    QTest::newRow("plain 2x2") << WndSplitInfoMgr::BuiltInNormalSplit().split[1]
                               << QList<int>{0, 1, 2, 3, 0};
    // Positions 0, 2 and 5 are enabled, so windows 0, 1 and 2 map to them. The fourth window finds
    // no position and stays at 0.
    QTest::newRow("disabled positions skipped")
        << layout(3, 3, 4, {on(0, 0, 2, 2), kOff, on(2, 0, 3, 1), kOff, kOff, on(2, 1, 3, 2)})
        << QList<int>{0, 2, 5, 0, 0};
    QTest::newRow("count above enabled positions: surplus at 0")
        << layout(2, 2, 4, {on(0, 0, 1, 1), on(1, 0, 2, 1)}) << QList<int>{0, 1, 0, 0, 0};
    // Position 1 is enabled, but the count ends the map after the first window.
    QTest::newRow("count 1") << layout(2, 2, 1, {on(0, 0, 1, 1), on(1, 0, 2, 1)})
                             << QList<int>{0, 0, 0, 0, 0};
    // row x col above the 64 positions must not read past them
    QTest::newRow("64 x 64 grid") << layout(64, 64, 64, {}) << QList<int>{0, 0, 0, 0, 0};
}

void tst_GridGeometry::slotMap()
{
    QFETCH(SplitEntry, entry);
    QFETCH(QList<int>, firstSlots);
    const SlotMap slotMap = BuildSlotMap(entry);
    QList<int> got;
    for (int i = 0; i < firstSlots.size(); ++i)
        got << slotMap[i];
    QCOMPARE(got, firstSlots);
}

void tst_GridGeometry::gridRect_data()
{
    QTest::addColumn<SplitEntry>("entry");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("count");
    QTest::addColumn<QRect>("expected"); // given by its inclusive corners below

    const SplitEntry four = WndSplitInfoMgr::BuiltInNormalSplit().split[1];
    const QRect area(0, 0, 1000, 600);
    QTest::newRow("left of two columns")
        << four << area << 0 << 4 << QRect(QPoint(0, 0), QPoint(500, 300));
    QTest::newRow("right column ends at width - 1")
        << four << area << 3 << 4 << QRect(QPoint(500, 300), QPoint(999, 599));
    QTest::newRow("window over the right column")
        << bigRight() << area << 1 << 3 << QRect(QPoint(500, 0), QPoint(999, 599));
    // The offset is added to both corners: 10 + 500 = 510 on the left, 10 + 1000 - 1 = 1009 on the
    // right.
    QTest::newRow("offset area") << four << QRect(10, 20, 1000, 600) << 1 << 4
                                 << QRect(QPoint(510, 20), QPoint(1009, 320));
    // Window 4 is the middle one; 100 / 3 and 200 / 3 are cut to 33 and 66.
    QTest::newRow("3 columns truncate")
        << WndSplitInfoMgr::BuiltInNormalSplit().split[2] << QRect(0, 0, 100, 100) << 4 << 9
        << QRect(QPoint(33, 33), QPoint(66, 66));
    // A window number past the count gives an empty rectangle, whereas a negative one, further
    // down, gives the whole area.
    QTest::newRow("k at count: empty") << four << area << 4 << 4 << QRect(0, 0, 0, 0);
    QTest::newRow("no windows: empty") << four << area << 0 << 0 << QRect(0, 0, 0, 0);
    QTest::newRow("negative k: whole area") << four << area << -1 << 4 << area;
    QTest::newRow("no rows: whole area") << ZeroSplitEntry() << area << 2 << 4 << area;
    // Two columns need at least 4 pixels, and 3 are too few to divide.
    QTest::newRow("area below 2 px a column: whole area")
        << four << QRect(0, 0, 3, 600) << 1 << 4 << QRect(0, 0, 3, 600);
    // A layout that was not clamped (built by a caller) still stays inside the area.
    QTest::newRow("grid line beyond the grid") << layout(2, 2, 1, {on(0, 0, 7, 9)}) << area << 0
                                               << 1 << QRect(QPoint(0, 0), QPoint(999, 599));
}

void tst_GridGeometry::gridRect()
{
    QFETCH(SplitEntry, entry);
    QFETCH(QRect, area);
    QFETCH(int, k);
    QFETCH(int, count);
    QFETCH(QRect, expected);
    QCOMPARE(GetGridRect(area, entry, BuildSlotMap(entry), k, count), expected);
}

void tst_GridGeometry::sameLayoutLooksAtTheUsedPositionsOnly()
{
    const SplitEntry four = WndSplitInfoMgr::BuiltInNormalSplit().split[1];
    SplitEntry changedBeyond = four;
    // With a count of 4 the used positions are 0 to 3, so a change at position 4 must not make the
    // layouts differ.
    changedBeyond.wnd[4] = on(5, 5, 6, 6);
    QVERIFY(SameLayout(four, changedBeyond));
    SplitEntry changedInside = four;
    changedInside.wnd[3].combine = 1;
    QVERIFY(!SameLayout(four, changedInside));
    SplitEntry otherCount = four;
    otherCount.count = 3;
    QVERIFY(!SameLayout(four, otherCount));
    QVERIFY(SameLayout(ZeroSplitEntry(), ZeroSplitEntry()));
}

void tst_GridGeometry::aspectRect_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("custom");
    QTest::addColumn<QRect>("expected");

    // The width limits: 400 * 9 / 16 = 225 high, and the remaining 175 is halved and cut to a top
    // of 87.
    QTest::newRow("16:9 in a square") << QSize(400, 400) << 7 << QSize() << QRect(0, 87, 400, 225);
    QTest::newRow("fill") << QSize(400, 300) << 1 << QSize() << QRect(0, 0, 400, 300);
    QTest::newRow("1:1 in a wide cell")
        << QSize(400, 300) << 2 << QSize() << QRect(50, 0, 300, 300);
    // Here the height limits: 300 * 4 / 3 = 400 wide, leaving 50 on each side.
    QTest::newRow("4:3") << QSize(500, 300) << 3 << QSize() << QRect(50, 0, 400, 300);
    QTest::newRow("9:64 tall") << QSize(640, 640) << 10 << QSize() << QRect(275, 0, 90, 640);
    QTest::newRow("custom 0 x 0 fills")
        << QSize(400, 300) << 0 << QSize(0, 0) << QRect(0, 0, 400, 300);
    // Mode 0 takes the ratio from the custom size: 400 / 2 = 200 high, with 50 above and below.
    QTest::newRow("custom 2:1") << QSize(400, 300) << 0 << QSize(2, 1) << QRect(0, 50, 400, 200);
    QTest::newRow("unknown mode fills")
        << QSize(400, 300) << 11 << QSize() << QRect(0, 0, 400, 300);
    QTest::newRow("empty cell") << QSize(0, 0) << 7 << QSize() << QRect(0, 0, 0, 0);
}

void tst_GridGeometry::aspectRect()
{
    QFETCH(QSize, cell);
    QFETCH(int, mode);
    QFETCH(QSize, custom);
    QFETCH(QRect, expected);
    // An unset QSize passes -1 x -1, so the rows with other modes also show that the custom
    // numbers do not matter there.
    QCOMPARE(AspectRect(cell, mode, custom.width(), custom.height()), expected);
}

// Rectangles and sizes need no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_GridGeometry)
#include "tst_GridGeometry.moc"
