/*
 * Pins down the static geometry functions of FisheyeLayout, which turn a mode and a sub-picture
 * number into regions, view kinds, separator lines, panes and frames. The calls share no state, so
 * tests and rows can run in any order. Three coordinate forms occur: separators and frames count
 * pixels from 1, panes count from 0 with a width and height, and positions inside a pane use units
 * up to 8191. Most tests are tables in which a _data slot supplies rows to the slot of the same
 * name.
 */
#include "FaceDetectRealPlay/FisheyeLayout.h"

#include <QtTest>

#include <vector>

using namespace Orlenta;

// Lets a list of points travel through QVariant, which the Points columns rely on. The macro
// specialises a global Qt template, so it stands outside any namespace.
Q_DECLARE_METATYPE(QVector<QPoint>)

namespace {

using Points = QVector<QPoint>;

/// An outline of 160 points: the given ones, then empty points.
std::vector<int16_t> outline(const std::vector<QPoint>& points)
{
    // Coordinates alternate x, y, so 160 points need 320 values. Whatever is not filled stays -1
    // and reads as the empty point (-1, -1). Passing more than 160 points would write past the
    // end.
    std::vector<int16_t> values(FisheyeLayout::kOutlinePoints * 2, int16_t(-1));
    for (size_t i = 0; i < points.size(); ++i) {
        values[2 * i] = int16_t(points[i].x());
        values[2 * i + 1] = int16_t(points[i].y());
    }
    return values;
}

} // namespace

class tst_FisheyeLayout : public QObject
{
    Q_OBJECT

private slots:
    void regionsRoundTrip();
    void regionTable_data();
    void regionTable();
    void viewKinds_data();
    void viewKinds();
    void dewarpedRegionsAndColours();
    void separatorLines_data();
    void separatorLines();
    void viewRectangles_data();
    void viewRectangles();
    void framesFollowTheSeparators_data();
    void framesFollowTheSeparators();
    void emptyPanesConvertNothing();
    void outlineSplitsAtThePictureEdge();
    void centreMarkerIsClippedToTheCentrePane();
    void surroundingNeedsPointsOnAllFourSides();
};

void tst_FisheyeLayout::regionsRoundTrip()
{
    for (int mode = 0; mode <= 15; ++mode) {
        for (int sub = 0; sub < FisheyeLayout::SubPictureCount(mode); ++sub) {
            const int region = FisheyeLayout::RegionOfSubPicture(mode, sub);
            // Region 0 means that a sub-picture has no region. It cannot be mapped back, so it is
            // left out of the round trip.
            if (region != 0)
                QCOMPARE(FisheyeLayout::SubPictureOfRegion(region), sub);
        }
    }
}

void tst_FisheyeLayout::regionTable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("count");
    // The count belongs to the mode alone: mode 9 has 7 sub-pictures, numbered 0 to 6, so 6 is its
    // last. Rows with a number outside the range expect region 0 but still the full count.
    QTest::newRow("9/6") << 9 << 6 << 23 << 7;
    QTest::newRow("11/4") << 11 << 4 << 28 << 9;
    QTest::newRow("12/1") << 12 << 1 << 34 << 2;
    QTest::newRow("2/2 outside") << 2 << 2 << 0 << 2;
    QTest::newRow("3/0") << 3 << 0 << 3 << 2;
    QTest::newRow("6/2") << 6 << 2 << 7 << 3;
    QTest::newRow("8/4") << 8 << 4 << 16 << 5;
    QTest::newRow("14/3") << 14 << 3 << 11 << 4;
    QTest::newRow("mode 0 has no region") << 0 << 0 << 0 << 1;
    QTest::newRow("sub -1") << 4 << -1 << 0 << 4;
    QTest::newRow("no layout") << 15 << 0 << 0 << 1;
}

void tst_FisheyeLayout::regionTable()
{
    QFETCH(int, mode);
    QFETCH(int, sub);
    QFETCH(int, region);
    QFETCH(int, count);
    QCOMPARE(FisheyeLayout::RegionOfSubPicture(mode, sub), region);
    QCOMPARE(FisheyeLayout::SubPictureCount(mode), count);
    // Numbers outside the table, here 0 and 35, also give 0. As 0 is a valid sub-picture too, the
    // result does not tell a caller whether the region exists.
    QCOMPARE(FisheyeLayout::SubPictureOfRegion(0), 0);
    QCOMPARE(FisheyeLayout::SubPictureOfRegion(35), 0);
}

void tst_FisheyeLayout::viewKinds_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("kind");
    QTest::newRow("2 upper") << 2 << 0 << 1;
    QTest::newRow("2 lower") << 2 << 1 << 4;
    // Kinds are not limited by the sub-picture count: mode 3 has 2 sub-pictures, yet number 7
    // still gets kind 4. Mode 2 does return 0 beyond its range.
    QTest::newRow("3 outside") << 3 << 7 << 4;
    QTest::newRow("4 plain") << 4 << 2 << 0;
    QTest::newRow("5 first") << 5 << 0 << 4;
    QTest::newRow("5 other") << 5 << 3 << 1;
    QTest::newRow("8 first") << 8 << 0 << 4;
    QTest::newRow("9 below") << 9 << 6 << 4;
    QTest::newRow("9 row") << 9 << 5 << 1;
    QTest::newRow("11 centre") << 11 << 4 << 4;
    // Mode 11 has 9 sub-pictures, 0 to 8, but number 9 is still given kind 1; the cut-off comes at
    // 10.
    QTest::newRow("11 number 9") << 11 << 9 << 1;
    QTest::newRow("11 number 10") << 11 << 10 << 0;
    QTest::newRow("14 outside") << 14 << 8 << 1;
    QTest::newRow("2 outside") << 2 << 5 << 0;
    QTest::newRow("0") << 0 << 0 << 0;
}

void tst_FisheyeLayout::viewKinds()
{
    QFETCH(int, mode);
    QFETCH(int, sub);
    QFETCH(int, kind);
    QCOMPARE(FisheyeLayout::ViewKindOf(mode, sub), kind);
}

void tst_FisheyeLayout::dewarpedRegionsAndColours()
{
    // Among these, regions 23 and 28 belong to views 9/6 and 11/4, which have kind 4 in the table
    // above. All other numbers up to 35 must report true.
    const QList<int> never{2, 3, 4, 8, 12, 23, 28};
    for (int region = 1; region <= 35; ++region)
        QCOMPARE(FisheyeLayout::IsDewarpedRegion(region), !never.contains(region));
    const QList<QPair<int, int>> colours{{2, 0x0000FF},  {34, 0xFF0000}, {26, 0x00FFFF},
                                         {27, 0xFF00C6}, {29, 0xFFDE00}, {30, 0x00008C},
                                         {31, 0x007EFF}, {32, 0x90FF00}, {9, 0x00FF00}};
    for (const auto& colour : colours)
        QCOMPARE(FisheyeLayout::RegionColor(colour.first), colour.second);
}

void tst_FisheyeLayout::separatorLines_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<Points>("points"); // from, to of each line
    QTest::newRow("0") << 0 << 1.0f << Points{};
    // The ratio sets the first separator: 360 * 0.75 = 270. Lines start at 1 and run to the full
    // width or height.
    QTest::newRow("2") << 2 << 0.75f << Points{{1, 270}, {640, 270}};
    QTest::newRow("4") << 4 << 0.5f << Points{{320, 1}, {320, 360}, {1, 180}, {640, 180}};
    // The second line halves what the first leaves over: 320 + (640 - 320) / 2 = 480.
    QTest::newRow("6") << 6 << 0.5f << Points{{320, 1}, {320, 360}, {480, 1}, {480, 360}};
    QTest::newRow("7") << 7 << 0.5f << Points{{320, 1},   {320, 360}, {480, 1},
                                              {480, 360}, {320, 180}, {640, 180}};
    // Two rows of 360 * 0.25 = 90 pixels give lines at 90 and 180. The columns are thirds of the
    // width, 213 and 426, and end at 180 because the area below is one undivided view.
    QTest::newRow("9") << 9 << 0.25f << Points{{1, 90},  {640, 90},  {1, 180}, {640, 180},
                                               {213, 1}, {213, 180}, {426, 1}, {426, 180}};
    QTest::newRow("10") << 10 << 0.25f << Points{{160, 1}, {160, 360}, {320, 1}, {320, 360},
                                                 {1, 90},  {640, 90},  {1, 180}, {640, 180}};
    QTest::newRow("12") << 12 << 0.5f << Points{{320, 1}, {320, 360}};
    // A position of 0 is raised to 1, the first pixel, so both lines lie on the upper and left
    // edges.
    QTest::newRow("zero taken as one") << 13 << 0.0f << Points{{1, 1}, {1, 360}, {1, 1}, {640, 1}};
}

void tst_FisheyeLayout::separatorLines()
{
    QFETCH(int, mode);
    QFETCH(float, ratio);
    QFETCH(Points, points);
    Points got;
    // Flattened to from, to, from, to, which makes the order of the lines and their direction part
    // of the check.
    for (const FisheyeLayout::Line& line : FisheyeLayout::SeparatorLines(mode, 640, 360, ratio))
        got << line.from << line.to;
    QCOMPARE(got, points);
}

void tst_FisheyeLayout::viewRectangles_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sub");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QRect>("pane");
    QTest::newRow("2 upper") << 2 << 0 << 0.75f << QRect(0, 0, 640, 270);
    QTest::newRow("3 lower") << 3 << 1 << 0.75f << QRect(0, 270, 640, 90);
    QTest::newRow("4 lower right") << 4 << 3 << 0.75f << QRect(480, 270, 480, 270);
    QTest::newRow("6 main") << 6 << 0 << 0.5f << QRect(0, 0, 320, 360);
    QTest::newRow("6 last") << 6 << 2 << 0.5f << QRect(480, 0, 160, 360);
    QTest::newRow("8 lower right") << 8 << 4 << 0.5f << QRect(480, 180, 160, 180);
    // Number 4 is the second column of the second row: x = 640 / 3 = 213 and y = 90, with the row
    // height again 360 * 0.25.
    QTest::newRow("9 second row") << 9 << 4 << 0.25f << QRect(213, 90, 213, 90);
    QTest::newRow("9 below") << 9 << 6 << 0.25f << QRect(0, 180, 640, 180);
    // This pane is a third of the picture each way, whatever the ratio; 0.25 would have given 160
    // by 90.
    QTest::newRow("10 centre") << 10 << 4 << 0.25f << QRect(213, 120, 213, 120);
    QTest::newRow("14 upper right") << 14 << 1 << 0.5f << QRect(320, 0, 320, 180);
}

void tst_FisheyeLayout::viewRectangles()
{
    QFETCH(int, mode);
    QFETCH(int, sub);
    QFETCH(float, ratio);
    QFETCH(QRect, pane);
    FisheyeLayout::Pane got;
    QVERIFY(FisheyeLayout::ConversionPane(mode, sub, 640, 360, ratio, &got));
    QCOMPARE(QRect(got.x, got.y, got.width, got.height), pane);
    QPoint units;
    // The middle of a pane should come out near 4096. Integer halving needs the tolerance: 213 / 2
    // = 106 lies about 20 units short of it.
    QVERIFY(FisheyeLayout::ToPaneUnits(got, pane.x() + pane.width() / 2,
                                       pane.y() + pane.height() / 2, &units));
    QVERIFY(qAbs(units.x() - 4096) <= 20 && qAbs(units.y() - 4096) <= 40);
}

void tst_FisheyeLayout::framesFollowTheSeparators_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sub");
    QTest::addColumn<QRect>("frame");
    // A QRect built from two points includes both, so neighbouring frames share their separator:
    // in mode 7 the main column ends at x = 320, where the separator runs.
    QTest::newRow("0 whole") << 0 << 0 << QRect(QPoint(1, 1), QPoint(640, 360));
    QTest::newRow("5 upper left") << 5 << 0 << QRect(QPoint(1, 1), QPoint(320, 180));
    QTest::newRow("7 main column") << 7 << 0 << QRect(QPoint(1, 1), QPoint(320, 360));
    QTest::newRow("7 lower right") << 7 << 4 << QRect(QPoint(480, 180), QPoint(640, 360));
    QTest::newRow("9 below") << 9 << 6 << QRect(QPoint(1, 180), QPoint(640, 360));
    QTest::newRow("11 centre") << 11 << 4 << QRect(QPoint(160, 90), QPoint(320, 180));
    QTest::newRow("12 right") << 12 << 1 << QRect(QPoint(320, 1), QPoint(640, 360));
    // Mode 12 has only numbers 0 and 1, so number 2 yields a null rectangle.
    QTest::newRow("not of the mode") << 12 << 2 << QRect();
}

void tst_FisheyeLayout::framesFollowTheSeparators()
{
    QFETCH(int, mode);
    QFETCH(int, sub);
    QFETCH(QRect, frame);
    // Modes 9 to 11 place two separators at once and twice the ratio, so 0.25 leaves room for the
    // third part. && binds tighter than ||, which gives the intended grouping.
    const float ratio = mode == 9 || mode >= 10 && mode <= 11 ? 0.25f : 0.5f;
    QCOMPARE(FisheyeLayout::SubPictureFrame(mode, sub, 640, 360, ratio), frame);
}

void tst_FisheyeLayout::emptyPanesConvertNothing()
{
    FisheyeLayout::Pane pane;
    // Returns true even though the pane turns out empty, so a caller must also check the result of
    // ToPaneUnits.
    QVERIFY(FisheyeLayout::ConversionPane(9, 6, 640, 360, 0.5f, &pane));
    QCOMPARE(pane.height, 0); // a ratio of 0.5 leaves nothing below the two rows
    // A marker value: it must still be there after the refused conversion, showing that the output
    // is left untouched.
    QPoint units(7, 7);
    QVERIFY(!FisheyeLayout::ToPaneUnits(pane, 10, 10, &units));
    QCOMPARE(units, QPoint(7, 7));
    // A picture without size still has a pane, but its zero width and height would be divisors in
    // the conversion, which therefore refuses.
    QVERIFY(FisheyeLayout::ConversionPane(4, 0, 0, 0, 0.5f, &pane));
    QVERIFY(!FisheyeLayout::ToPaneUnits(pane, 0, 0, &units));
    QVERIFY(!FisheyeLayout::ConversionPane(1, 0, 640, 360, 1.0f, &pane));
}

void tst_FisheyeLayout::outlineSplitsAtThePictureEdge()
{
    // Mode 2 maps x = 8191 to the last cell column, so the outline starts on the right edge.
    const auto values = outline({{8191, 0}, {6000, 4096}, {5000, 8191}, {0, 4096}, {1000, 100}});
    Points first, second;
    FisheyeLayout::OutlinePolylines(2, values.data(), 640, 400, 0.5f, &first, &second);
    // The lower pane starts at y = 200 and is 200 high. For (6000, 4096), x = 6000 * 640 / 8192 =
    // 468 and y = 200 + 100 = 300. The outline breaks before (0, 4096), and the remaining empty
    // points add nothing.
    QCOMPARE(second, (Points{{639, 200}, {468, 300}, {390, 399}}));
    QCOMPARE(first, (Points{{0, 300}, {78, 202}}));

    // Modes 4 to 8 use a part of the width only: no point meets the right edge.
    FisheyeLayout::OutlinePolylines(4, values.data(), 640, 400, 0.5f, &first, &second);
    QCOMPARE(second.size(), 3);
    // Half the width is used, so 8191 * 320 / 8192 is cut to 319.
    QCOMPARE(second.first(), QPoint(319, 0));
    QCOMPARE(first.size(), 2);

    // Both lists still hold the points of the call before, so this also shows that a mode without
    // outlines empties them.
    FisheyeLayout::OutlinePolylines(3, values.data(), 640, 400, 0.5f, &first, &second);
    QVERIFY(first.isEmpty() && second.isEmpty());
}

void tst_FisheyeLayout::centreMarkerIsClippedToTheCentrePane()
{
    const float third = 1.0f / 3;
    // The centre pane spans 200 to 400 by 100 to 200, and 4096 is its middle, (300, 150). The
    // marker reaches 10 pixels each way and repeats its first point to close the square.
    QCOMPARE(FisheyeLayout::CentreMarker(600, 300, third, 4096, 4096),
             (Points{{290, 140}, {310, 140}, {310, 160}, {290, 160}, {290, 140}}));
    // Out of range units are first held to the pane, giving the corner (200, 200). The square
    // around it, 190 to 210 both ways, is then cut to the part inside the pane.
    QCOMPARE(FisheyeLayout::CentreMarker(600, 300, third, -50, 9000),
             (Points{{200, 190}, {210, 190}, {210, 200}, {200, 200}, {200, 190}}));
}

void tst_FisheyeLayout::surroundingNeedsPointsOnAllFourSides()
{
    const Points square{{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    QVERIFY(FisheyeLayout::Surrounds(square, QPoint(20, 20)));
    // Points level with the tested position count, so a corner of the square is itself surrounded.
    // One pixel further right, nothing lies on the right side any more.
    QVERIFY(FisheyeLayout::Surrounds(square, QPoint(30, 30)));
    QVERIFY(!FisheyeLayout::Surrounds(square, QPoint(31, 20)));
    QVERIFY(!FisheyeLayout::Surrounds(Points{}, QPoint(0, 0)));
    // Empty points read as (-1, -1) and count for the upper-left side.
    const auto values = outline({{100, 100}, {100, 0}, {0, 100}});
    // The three real points cover every side of (50, 50) but the upper left, which the padding
    // supplies. The count is given in points, not in values.
    QVERIFY(FisheyeLayout::Surrounds(values.data(), FisheyeLayout::kOutlinePoints, 50, 50));
}

// No application object is created, since these are plain calculations without widgets or an event
// loop.
QTEST_APPLESS_MAIN(tst_FisheyeLayout)
#include "tst_FisheyeLayout.moc"
