/*
 * Pins down the arithmetic of two helpers that work on plain data. SplitRegionLayout places,
 * moves, scales and draws the regions of a picture that is shown as an overview plus sub-pictures;
 * LinkMarkerSet places and picks three stacked markers. Picture coordinates are 1920 by 1080 and
 * view coordinates 960 by 540. For kind 1 the overview fills a quarter of the view, so one view
 * pixel there stands for four picture pixels, a factor behind many of the expected numbers.
 */
#include "FaceDetectRealPlay/LinkMarkerSet.h"
#include "FaceDetectRealPlay/SplitRegionLayout.h"

#include <QtTest>

using namespace Orlenta;

// Needed to use the struct as a test data column. It has to stand outside any namespace and before
// the first addColumn or QFETCH with this type.
Q_DECLARE_METATYPE(Pelm::SplitRegion)

namespace {

const int W = 1920;
const int H = 1080;

// An anchor of (0, 0) counts as no anchor, which is why it is the default.
Pelm::SplitRegion region(int left, int top, int right, int bottom, int ax = 0, int ay = 0)
{
    Pelm::SplitRegion r{};
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    r.anchorX = ax;
    r.anchorY = ay;
    r.pictureWidth = W;
    r.pictureHeight = H;
    return r;
}

// The corner constructor of QRect treats right and bottom as part of the rectangle, so all four
// values compare exactly, but width() is one more than right minus left.
QRect rectOf(const Pelm::SplitRegion& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

} // namespace

class tst_SplitRegionLayout : public QObject
{
    Q_OBJECT

private slots:
    void defaultRegions_data();
    void defaultRegions();
    void adjustSteps_data();
    void adjustSteps();
    void cornerDragLeavesThePicture();
    void regionAtPicksTheNearestCentre();
    void rescaleOnlyOnceForANewPictureSize();
    void shapesOfKindOne();
    void placeOnCameraWithoutMarkers();
    void placeActivatesAndReorders();
    void pickReach_data();
    void pickReach();
    void pickPrefersTheTopMarker();
};

void tst_SplitRegionLayout::defaultRegions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("rect");
    // Kind 1 is laid out in cells of 960 by 540 with a small margin. Region 2 starts at 960 + 9 =
    // 969 and 540 + 5 = 545; region 0 is centred in the top row at 480 + 9 = 489.
    QTest::newRow("1/0") << 1 << 0 << QRect(QPoint(489, 5), QPoint(1430, 534));
    QTest::newRow("1/1") << 1 << 1 << QRect(QPoint(9, 545), QPoint(950, 1074));
    QTest::newRow("1/2") << 1 << 2 << QRect(QPoint(969, 545), QPoint(1910, 1074));
    // Kind 2 uses rows 360 high, which gives the tops 7, 367 and 727.
    QTest::newRow("2/0") << 2 << 0 << QRect(QPoint(652, 7), QPoint(1267, 352));
    QTest::newRow("2/1") << 2 << 1 << QRect(QPoint(172, 367), QPoint(787, 712));
    QTest::newRow("2/4") << 2 << 4 << QRect(QPoint(1132, 727), QPoint(1747, 1072));
}

void tst_SplitRegionLayout::defaultRegions()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QRect, rect);
    const SplitRegionLayout::Regions regions = SplitRegionLayout::DefaultRegions(kind, W, H);
    QCOMPARE(regions.size(), SplitRegionLayout::RegionCount(kind));
    const Pelm::SplitRegion r = regions.value(index);
    QCOMPARE(rectOf(r), rect);
    QCOMPARE(r.anchorX, 0);
    QCOMPARE(r.anchorY, 0);
    QCOMPARE(r.pictureWidth, W);
    QCOMPARE(r.pictureHeight, H);
}

void tst_SplitRegionLayout::adjustSteps_data()
{
    QTest::addColumn<Pelm::SplitRegion>("before");
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("dx");
    QTest::addColumn<QRect>("after");
    using L = SplitRegionLayout;
    // The smallest region is a tenth of the picture, 192 by 108, measured here from the unchanged
    // top left corner.
    QTest::newRow("shrink to the minimum") << region(100, 100, 310, 300) << int(L::Shrink) << 0
                                           << QRect(QPoint(100, 100), QPoint(292, 208));
    QTest::newRow("shrink without anchor, then aspect")
        << region(100, 100, 500, 300) << int(L::Shrink) << 0
        << QRect(QPoint(109, 105), QPoint(465, 294));
    // The anchor x of 150 is close to the left edge, so that edge stays and the right one gives up
    // all 10 pixels. The anchor y of 212 is the middle, so top and bottom share the 5 pixels.
    QTest::newRow("shrink towards the anchor")
        << region(100, 100, 500, 325, 150, 212) << int(L::Shrink) << 0
        << QRect(QPoint(100, 102), QPoint(490, 322));
    // The width grows by 16. Split evenly, the left edge would land at -3, so the region is
    // shifted back to 0 and keeps its full width of 416.
    QTest::newRow("grow at the left edge")
        << region(5, 100, 405, 325) << int(L::Grow) << 0 << QRect(QPoint(0, 96), QPoint(416, 328));
    // 10 view pixels in the overview are 40 picture pixels, so 100 becomes 140.
    QTest::newRow("drag in the overview") << region(100, 100, 500, 325) << int(L::DragInOverview)
                                          << 10 << QRect(QPoint(140, 100), QPoint(540, 325));
    // Dragging inside a sub-picture moves the region the opposite way. The region stops at 0 and
    // keeps its width of 400.
    QTest::newRow("drag past the left edge")
        << region(100, 100, 500, 325) << int(L::DragInSubPicture) << 400
        << QRect(QPoint(0, 100), QPoint(400, 325));
    QTest::newRow("unknown operation")
        << region(100, 100, 500, 325) << 7 << 10 << QRect(QPoint(100, 100), QPoint(500, 325));
}

void tst_SplitRegionLayout::adjustSteps()
{
    QFETCH(Pelm::SplitRegion, before);
    QFETCH(int, op);
    QFETCH(int, dx);
    QFETCH(QRect, after);
    Pelm::SplitRegion r = before;
    SplitRegionLayout::AdjustRegion(&r, before, 1, op, 1, dx, 0, W, H, 960, 540);
    QCOMPARE(rectOf(r), after);
    // A drag also moves the anchor to the new centre. For the overview row that is (140 + 540) / 2
    // = 340 and, rounded down, (100 + 325) / 2 = 212.
    if (op == SplitRegionLayout::DragInOverview || op == SplitRegionLayout::DragInSubPicture) {
        QCOMPARE(r.anchorX, (after.left() + after.right()) / 2);
        QCOMPARE(r.anchorY, (after.top() + after.bottom()) / 2);
    }
}

void tst_SplitRegionLayout::cornerDragLeavesThePicture()
{
    SplitRegionLayout::Regions regions = SplitRegionLayout::DefaultRegions(1, W, H);
    const Pelm::SplitRegion start = regions.value(1);
    // -400 view pixels are -1600 picture pixels, far more than the 9 to the left of region 1 and
    // the 545 above it.
    SplitRegionLayout::AdjustRegion(&regions[1], start, 1, SplitRegionLayout::DragInOverview, 1,
                                    -400, -400, W, H, 960, 540);
    QCOMPARE(regions[1].left, 0);
    QVERIFY(regions[1].top < 0);
    QVERIFY(!SplitRegionLayout::AllInside(regions, 1, W, H));
    // A camera with a region missing is not inside either.
    SplitRegionLayout::Regions missing = SplitRegionLayout::DefaultRegions(1, W, H);
    QVERIFY(SplitRegionLayout::AllInside(missing, 1, W, H));
    missing.remove(2);
    QVERIFY(!SplitRegionLayout::AllInside(missing, 1, W, H));
}

void tst_SplitRegionLayout::regionAtPicksTheNearestCentre()
{
    const SplitRegionLayout::Regions defaults = SplitRegionLayout::DefaultRegions(1, W, H);
    // (240, 100) in the view is (960, 400) in the picture, inside region 0.
    QCOMPARE(SplitRegionLayout::RegionAt(defaults, 1, 240, 100, W, H, 960, 540), 0);
    QCOMPARE(SplitRegionLayout::RegionAt(defaults, 1, 100, 200, W, H, 960, 540), 1);
    QCOMPARE(SplitRegionLayout::RegionAt(defaults, 1, 0, 0, W, H, 960, 540), -1);
    // A view without size has no scale, so no region can be found.
    QCOMPARE(SplitRegionLayout::RegionAt(defaults, 1, 100, 200, W, H, 0, 0), -1);
    SplitRegionLayout::Regions overlapping;
    overlapping.insert(0, region(0, 0, 100, 100));
    // The centres are (50, 50) and (90, 90). The second query maps to (120, 120), which only
    // region 1 contains.
    overlapping.insert(1, region(40, 40, 140, 140));
    // (60, 60) of the picture lies in both; region 0's centre is nearer.
    QCOMPARE(SplitRegionLayout::RegionAt(overlapping, 1, 15, 15, W, H, 960, 540), 0);
    QCOMPARE(SplitRegionLayout::RegionAt(overlapping, 1, 30, 30, W, H, 960, 540), 1);
}

void tst_SplitRegionLayout::rescaleOnlyOnceForANewPictureSize()
{
    SplitRegionLayout::Regions regions = SplitRegionLayout::DefaultRegions(1, 1280, 720);
    regions[0].anchorX = 7;
    QVERIFY(SplitRegionLayout::Rescale(&regions, W, H));
    // The result equals the default row 1/0 for the new picture size.
    QCOMPARE(rectOf(regions.value(0)), QRect(QPoint(489, 5), QPoint(1430, 534)));
    QCOMPARE(regions.value(2).pictureWidth, W);
    // The anchor is kept as it is; scaling by 1.5 would have made it 10.
    QCOMPARE(regions.value(0).anchorX, 7);
    // The regions now carry the new picture size, so a repeated call changes nothing and returns
    // false.
    QVERIFY(!SplitRegionLayout::Rescale(&regions, W, H));
}

void tst_SplitRegionLayout::shapesOfKindOne()
{
    const QVector<OverlayShape> shapes =
        SplitRegionLayout::Shapes(SplitRegionLayout::DefaultRegions(1, W, H), 1, 1, W, H, 960, 540);
    // Three regions with two shapes each.
    QCOMPARE(shapes.size(), 6);
    QCOMPARE(shapes[0].tag, 10);
    QCOMPARE(shapes[0].style, 2);
    // Region 0 starts at (489, 5) in the picture; divided by 4 and rounded down this is (122, 1).
    QCOMPARE(shapes[0].points.first(), QPoint(122, 1));
    QCOMPARE(shapes[0].points.size(), 5);
    QCOMPARE(shapes[1].tag, 100);
    QCOMPARE(shapes[1].style, 3);
    QCOMPARE(shapes[1].color, 0xFF0000);
    QCOMPARE(shapes[2].tag, 9);
    QCOMPARE(shapes[3].points.first(), QPoint(0, 270)); // region 1's sub-picture
    QCOMPARE(shapes[3].tag, 10);
    QCOMPARE(shapes[4].color, 0x777777);
    QCOMPARE(shapes[4].style, 1);
    // A picture width of 0 gives no shapes.
    QVERIFY(SplitRegionLayout::Shapes({}, 1, 0, 0, H, 960, 540).isEmpty());
}

void tst_SplitRegionLayout::placeOnCameraWithoutMarkers()
{
    LinkMarkerSet::Markers markers;
    // Placing on an empty set first creates all three markers, at 30, 60 and 90 on both axes with
    // orders 0, 1 and 2. The chosen one is then moved, shown and brought to order 0, which pushes
    // marker 0 back to 1.
    LinkMarkerSet::Place(&markers, 1, 100, 100, true);
    QCOMPARE(int(markers.size()), 3);
    QCOMPARE(QPoint(markers[0].x, markers[0].y), QPoint(30, 30));
    QCOMPARE(markers[0].order, 1);
    QCOMPARE(int(markers[0].visible), 0);
    QCOMPARE(QPoint(markers[1].x, markers[1].y), QPoint(100, 100));
    QCOMPARE(markers[1].order, 0);
    QCOMPARE(int(markers[1].visible), 1);
    QCOMPARE(int(markers[1].active), 1);
    QCOMPARE(QPoint(markers[2].x, markers[2].y), QPoint(90, 90));
    QCOMPARE(markers[2].order, 2);
    QCOMPARE(markers[2].index, 2);
    QCOMPARE(int(markers[2].reserved0[0]), 0);
}

void tst_SplitRegionLayout::placeActivatesAndReorders()
{
    LinkMarkerSet::Markers markers;
    LinkMarkerSet::Place(&markers, 0, 10, 10, true);  // orders 0, 1, 2
    LinkMarkerSet::Place(&markers, 2, 50, 50, false); // moves and shows only
    QCOMPARE(markers[2].order, 2);
    QCOMPARE(int(markers[2].active), 0);
    QCOMPARE(int(markers[0].active), 1);
    // Activating moves a marker to order 0 and shifts those in front of it back by one: marker 0
    // goes from 0 to 1 and marker 1 from 1 to 2.
    LinkMarkerSet::Place(&markers, 2, 60, 60, true);
    QCOMPARE(markers[2].order, 0);
    QCOMPARE(markers[0].order, 1);
    QCOMPARE(markers[1].order, 2);
    QCOMPARE(int(markers[0].active), 0);
    QCOMPARE(int(markers[2].active), 1);
    // Valid indices are 0 to 2; any other leaves the set unchanged.
    LinkMarkerSet::Place(&markers, 3, 1, 1, true);
    QCOMPARE(markers[2].x, 60);
}

void tst_SplitRegionLayout::pickReach_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("picked");
    QTest::newRow("14 right") << 14 << 0 << 1;
    QTest::newRow("15 right") << 15 << 0 << -1;
    QTest::newRow("14 left") << -14 << 0 << 1;
    QTest::newRow("15 below") << 0 << 15 << -1;
    // Reach is tested per axis and not by distance: 14 on both axes is about 19.8 pixels away and
    // still hits.
    QTest::newRow("14 diagonal") << 14 << -14 << 1;
}

void tst_SplitRegionLayout::pickReach()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, picked);
    LinkMarkerSet::Markers markers;
    LinkMarkerSet::Place(&markers, 1, 200, 200, false);
    QCOMPARE(LinkMarkerSet::Pick(&markers, 200 + dx, 200 + dy), picked);
}

void tst_SplitRegionLayout::pickPrefersTheTopMarker()
{
    LinkMarkerSet::Markers markers;
    LinkMarkerSet::Place(&markers, 0, 100, 100, true);
    LinkMarkerSet::Place(&markers, 1, 105, 105, true); // on top: order 0
    // The invisible marker 2 at (90, 90) is in reach but never picked.
    QCOMPARE(LinkMarkerSet::Pick(&markers, 100, 100), 1);
    markers[0].order = 0;
    markers[1].order = 0;
    QCOMPARE(LinkMarkerSet::Pick(&markers, 100, 100), 0); // equal order: the lower index
    QCOMPARE(markers[0].order, 0);
    // Picking also activates: marker 0 had lost this state when marker 1 was placed.
    QCOMPARE(int(markers[0].active), 1);
}

// Only static functions on plain data are tested, so no application object is needed.
QTEST_APPLESS_MAIN(tst_SplitRegionLayout)
#include "tst_SplitRegionLayout.moc"
