/*
 * Drives the engine's fisheye functions on two playing windows, one with a plain camera and one
 * with a fisheye camera, and compares the results with the call logs of the simulated render,
 * overlay and device platform. The logs are cleared once both windows play, so a test sees its own
 * calls. A view set by one call is what later calls of the same test draw, hit-test, save or
 * restore, which makes the statement order inside a test matter. Expected coordinates are worked
 * out from a cell of 320 by 180 unless a call passes its own size.
 */
#include "EngineFixture.h"

#include <Sim/SimHalvikIntelligent.h>

#include <QtTest>

#include <algorithm>
#include <cstring>

using namespace Orlenta;

namespace {

const int kPlain = 0;   ///< window of a plain camera (Gate, channel 0)
const int kFisheye = 1; ///< window of the fisheye camera (Gate, channel 1)

// Takes the fixture's normal site and marks the second channel of the first device as fisheye;
// kFisheye is opened on that channel.
Sim::SiteDescription fisheyeSite()
{
    Sim::SiteDescription site = EngineFixture::Site();
    site.devices[0].channels[1].fisheye = true;
    return site;
}

// Zeroed storage for the four int pointers that SetFisheyeView takes. The tests do not look at
// what is written there.
struct View
{
    int a = 0, b = 0, c = 0, d = 0;
};

// Matches at the start of a logged call: rfind with position 0 tries no other place. A bare call
// name therefore finds the call whatever its arguments are.
bool contains(const std::vector<std::string>& calls, const std::string& prefix)
{
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
}

/// An outline of 160 points: a square of the given corners (8192 units), then empty points.
std::vector<int16_t> squareOutline(int left, int top, int right, int bottom)
{
    // 160 points make 320 values, x and y in turn. The corners fill values 0 to 7 clockwise from
    // the upper left, and the rest stay -1, which reads as 0xFFFF when unsigned and marks an empty
    // point.
    std::vector<int16_t> values(FisheyeLayout::kOutlinePoints * 2, int16_t(-1));
    const int corners[][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int i = 0; i < 4; ++i) {
        values[size_t(2 * i)] = int16_t(corners[i][0]);
        values[size_t(2 * i + 1)] = int16_t(corners[i][1]);
    }
    return values;
}

} // namespace

class tst_EngineFisheye : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before and cleanup after each test function and each data row, so saved
    // views, ratios and outlines start afresh.
    void init();
    void cleanup();

    void plainCameraIsNotFisheye();
    void viewIsAppliedAndRemembered_data();
    void viewIsAppliedAndRemembered();
    void otherMountsStoreNothing();
    void renderRatioReachesTheCell();
    void onlyDewarpedRegionsDraw();
    void singleHitShapePairAnswersItsView();
    void outlineTablePositionsHitByOutline();
    void windowPointAsksTheRenderOnlyForItsOwnMode();
    void viewOutlinesScaleByWidthAndHeight();
    void mouseOperationsReachTheRender();
    void hitTestWithoutRoomBelowTheRows();
    void roundPictureHitFindsTheViewThere();
    void badIndicesTouchNothing();
    void restoreOffersTheSavedViews();
    void splitLayoutBuildsDefaultsAndAdjusts();
    void splitNeedsAFisheyeRender();
    void linkMarkersThroughTheOverlay();
    void pointCommandsReachTheDevice();
    void setRulesIsNeverCalledWithoutData();

private:
    // Looked up anew on each call, since the port belongs to the window's current video and not to
    // the window.
    int port(int wnd) const { return m_fixture->Info(wnd).renderPort; }
    Sim::SimRenderService* render() const { return m_fixture->site->RenderService(); }
    Sim::SimIvsOverlayService* overlay() const { return m_fixture->site->IvsOverlayService(); }
    CFaceDetectPlayFunction* engine() const { return m_fixture->engine.get(); }
    // Sets a view with fresh, zeroed values, so nothing carries over between calls. The result is
    // that of SetFisheyeView: 1 on the fisheye window and 0 on the plain one in the tests below.
    int setView(int wnd, int mount, int mode, int region, int viewIndex = 0, int viewCount = 0)
    {
        View v;
        return engine()->SetFisheyeView(wnd, mount, mode, region, &v.a, &v.b, &v.c, &v.d, viewIndex,
                                        viewCount, 0);
    }

    std::unique_ptr<EngineFixture> m_fixture;
};

void tst_EngineFisheye::init()
{
    m_fixture = std::make_unique<EngineFixture>(4, fisheyeSite());
    QCOMPARE(m_fixture->Open(kPlain, 1001, 0), 0);
    QCOMPARE(m_fixture->Open(kFisheye, 1001, 1), 0);
    QVERIFY(m_fixture->WaitState(kPlain, WndStatePlaying));
    QVERIFY(m_fixture->WaitState(kFisheye, WndStatePlaying));
    // Mouse operations convert their point in the focused window; without a focus they would send
    // (0, 0).
    m_fixture->dialog->SetFocus(kFisheye);
    // Cleared only after both windows play, or calls made while opening could end up in a test's
    // log.
    render()->ClearFisheyeCalls();
    overlay()->ClearCalls();
}

void tst_EngineFisheye::cleanup()
{
    m_fixture.reset();
}

void tst_EngineFisheye::plainCameraIsNotFisheye()
{
    QVERIFY(!render()->IsFisheyePort(port(kPlain)));
    QVERIFY(render()->IsFisheyePort(port(kFisheye)));
    engine()->SetSubPictureKind(kPlain, 1);
    // For a plain camera the call is no error, but it gives 0 instead of 1 and must not reach the
    // render's fisheye calls.
    QCOMPARE(setView(kPlain, 0, 4, 9), 0);
    QVERIFY(render()->FisheyeCalls().empty());
    // The plain window's layout shapes are cleared with a single empty shape first; the render
    // gave no outline, so the layout that follows has empty polylines.
    const QStringList calls = overlay()->CallsOf("SetRegions");
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.first(), QStringLiteral("SetRegions %1 1").arg(port(kPlain)));
    const auto shapes = overlay()->Regions(port(kPlain));
    QVERIFY(shapes[0].points.isEmpty() && shapes[1].points.isEmpty());
    QCOMPARE(engine()->GetFisheyeState(kPlain), 0);
}

// The mode decides which of two fields of the saved state receives it: A for modes 4 and 10, B for
// modes 5 and 9. The other field stays 0.
void tst_EngineFisheye::viewIsAppliedAndRemembered_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("region");
    QTest::addColumn<bool>("inA");
    QTest::newRow("mode 4 keeps value5 in A") << 4 << 9 << true;
    QTest::newRow("mode 5 keeps value5 in B") << 5 << 9 << false;
    QTest::newRow("mode 10 keeps value5 in A") << 10 << 30 << true;
    QTest::newRow("mode 9 keeps value5 in B") << 9 << 19 << false;
}

// A view goes to the render first, and what the render then reports is stored under mount, camera
// and mode. The expected sub-picture and view kind are derived from region and mode with the same
// helpers of FisheyeLayout.
void tst_EngineFisheye::viewIsAppliedAndRemembered()
{
    QFETCH(int, mode);
    QFETCH(int, region);
    QFETCH(bool, inA);
    QVERIFY(!engine()->HasSavedFisheyeViews());
    QCOMPARE(setView(kFisheye, 1, mode, region), 1);
    const int sub = FisheyeLayout::SubPictureOfRegion(region);
    const std::string call = "SetFisheyeView " + std::to_string(port(kFisheye)) + " 1 " +
                             std::to_string(mode) + " " + std::to_string(sub) + " " +
                             std::to_string(FisheyeLayout::ViewKindOf(mode, sub));
    QCOMPARE(render()->FisheyeCalls().front(), call);
    QVERIFY(engine()->HasSavedFisheyeViews());

    const Pelm::FisheyeModeState state =
        engine()->SavedFisheyeViews(1, EngineFixture::Camera(1001, 1), mode);
    QCOMPARE(state.valid, 1);
    QCOMPARE(state.views[sub].valid, 1);
    QCOMPARE(state.views[sub].value[2], sub); // the sim reports the view's sub-picture here
    QCOMPARE(state.views[sub].value[3], FisheyeLayout::ViewKindOf(mode, sub));
    // Picks an index other than sub, to show that setting one view does not mark a neighbour as
    // valid.
    QCOMPARE(state.views[sub == 0 ? 1 : 0].valid, 0);
    QCOMPARE(state.modeValueA, inA ? mode : 0);
    QCOMPARE(state.modeValueB, inA ? 0 : mode);
    // The same camera and mode under mount 0 must have nothing, as the view was set for mount 1.
    QCOMPARE(engine()->SavedFisheyeViews(0, EngineFixture::Camera(1001, 1), mode).valid, 0);
    QCOMPARE(engine()->GetFisheyeState(kFisheye), 1);
}

// Mounts 3 and -1 still apply the view and return 1; they just leave nothing to restore later.
void tst_EngineFisheye::otherMountsStoreNothing()
{
    QCOMPARE(setView(kFisheye, 3, 4, 9), 1);
    QCOMPARE(setView(kFisheye, -1, 4, 9), 1);
    QVERIFY(!engine()->HasSavedFisheyeViews());
}

// The ratio belongs to window and mode. Modes 2 and 7 take over the render's value, 13/18 or about
// 0.72 and 11/30 or about 0.37, while mode 4 keeps the dialog's default.
void tst_EngineFisheye::renderRatioReachesTheCell()
{
    setView(kFisheye, 0, 2, 1);
    QCOMPARE(m_fixture->dialog->GetWndRatio(kFisheye, 2), 13.0f / 18.0f);
    setView(kFisheye, 0, 7, 13);
    QCOMPARE(m_fixture->dialog->GetWndRatio(kFisheye, 7), 11.0f / 30.0f);
    setView(kFisheye, 0, 4, 9);
    QCOMPARE(m_fixture->dialog->GetWndRatio(kFisheye, 4), FakePlayDialog::DefaultRatio(4));
}

void tst_EngineFisheye::onlyDewarpedRegionsDraw()
{
    setView(kFisheye, 0, 5, 8);
    QVERIFY(overlay()->CallsOf("SetRegions").isEmpty());
    setView(kFisheye, 0, 5, 9);
    QCOMPARE(overlay()->CallsOf("SetRegions").size(), 1);
    // Two outline polylines, the marked and selected frames, two separator lines.
    const auto shapes = overlay()->Regions(port(kFisheye));
    // The checks below use fixed positions in this list, so a shape inserted further ahead would
    // shift them.
    QCOMPARE(int(shapes.size()), 5);
    QCOMPARE(shapes[0].color, 0x00FF00);
    QVERIFY(!shapes[0].points.isEmpty());
    QCOMPARE(shapes[2].tag, 100);
    QCOMPARE(shapes[3].color, 0x777777);
}

void tst_EngineFisheye::singleHitShapePairAnswersItsView()
{
    setView(kFisheye, 0, 5, 9);
    // -7 is no view number, so it shows whether a failed hit test left the output alone.
    int out = -7;
    QVERIFY(engine()->FisheyeHitTest(kFisheye, 0, 5, 10, 10, &out, 320, 180, false));
    QCOMPARE(out, 1);
    // Views drawn one after another: the last call draws all of them, hit-tested by their boxes.
    setView(kFisheye, 0, 5, 9, 0, 2);
    setView(kFisheye, 0, 5, 10, 1, 2);
    setView(kFisheye, 0, 5, 11, 2, 2);
    // The first call, with a view count of 0, drew at once. Of the series 0, 1, 2 with count 2
    // only the last one drew, which makes two in total.
    QCOMPARE(overlay()->CallsOf("SetRegions").size(), 2);
    out = -7;
    QVERIFY(!engine()->FisheyeHitTest(kFisheye, 0, 5, 300, 170, &out, 320, 180, false));
    QCOMPARE(out, -7);
    QVERIFY(!engine()->FisheyeHitTest(kFisheye, 0, 5, 1, 1, nullptr, 320, 180, false));
}

void tst_EngineFisheye::outlineTablePositionsHitByOutline()
{
    setView(kFisheye, 0, 13, 9, 1, 1);
    // Room for four views of 160 points with two coordinates each, the size GetViewOutlines fills.
    int16_t table[4 * 160 * 2];
    engine()->GetViewOutlines(table);
    QVERIFY(uint16_t(table[0]) != 0xFFFF);
    int out = -1;
    // The sim's view 1 covers about (2118..5190, 2241..5313) of the round picture.
    QVERIFY(engine()->FisheyeHitTest(kFisheye, 0, 13, 300, 200, &out, 640, 360, true));
    // The point (300, 200) of 640 by 360 is about (3840, 4551) in 8192 units, inside that view.
    // Views count from 1 but the answer is a table position, so view 1 gives 0.
    QCOMPARE(out, 0);

    const auto corner = squareOutline(7000, 7000, 8000, 8000);
    engine()->DrawFisheyeLayout(kFisheye, 13, 10, corner.data(), true, 3, 3, 0, 0, 0);
    out = -1;
    // (600, 340) becomes about (7680, 7737), inside the square from 7000 to 8000. It was stored as
    // view 3 and is found at position 2.
    QVERIFY(engine()->FisheyeHitTest(kFisheye, 0, 13, 600, 340, &out, 640, 360, true));
    QCOMPARE(out, 2);
    // A surface of width 0 gives no scale to convert the point with, so the test is refused.
    QVERIFY(!engine()->FisheyeHitTest(kFisheye, 0, 13, 600, 340, &out, 0, 360, true));
}

void tst_EngineFisheye::windowPointAsksTheRenderOnlyForItsOwnMode()
{
    QCOMPARE(engine()->WindowPointToFisheye(kFisheye, 7, 12, 10, 10), QPoint(0, 0));
    // Region 12 does not go with mode 7, so the render is not asked. This check has to precede the
    // mode 8 call, because the log keeps growing.
    QVERIFY(!contains(render()->FisheyeCalls(), "FisheyePointToSource"));
    const QPoint source = engine()->WindowPointToFisheye(kFisheye, 8, 12, 10, 10);
    QVERIFY(contains(render()->FisheyeCalls(), "FisheyePointToSource"));
    QVERIFY(source.x() >= 0 && source.y() >= 0);
    QCOMPARE(engine()->WindowPointToFisheye(kFisheye, 12, 33, 10, 10), QPoint(-1, -1));
    QCOMPARE(engine()->WindowPointToFisheye(64, 8, 12, 10, 10), QPoint(-1, -1));
    QCOMPARE(engine()->WindowPointToFisheye(kFisheye, 5, 0, 10, 10), QPoint(0, 0));
}

void tst_EngineFisheye::viewOutlinesScaleByWidthAndHeight()
{
    std::vector<int16_t> outlines(4 * 160 * 2, int16_t(-1));
    outlines[0] = 4096;
    outlines[1] = 4096;
    const int fisheyePort = port(kFisheye);
    engine()->DrawViewOutlines(fisheyePort, 0, 1, 2, 3, 640, 360, outlines.data(), 0, true);
    const auto shapes = overlay()->Regions(fisheyePort);
    QCOMPARE(int(shapes.size()), 4);
    // 4096 is half of 8192, so the point lands at 640 / 2 and 360 / 2. Empty points are left out,
    // yet a view without points still takes its place among the four shapes.
    QCOMPARE(shapes[0].points, QVector<QPoint>{QPoint(320, 180)});
    QCOMPARE(shapes[0].style, 3);
    QVERIFY(shapes[1].points.isEmpty());
    QVERIFY(!contains(render()->FisheyeCalls(), "SetFisheyeDisplay"));
    // The same call a second time does set the display, while the first did not, so the engine
    // keeps state between the two calls.
    engine()->DrawViewOutlines(fisheyePort, 0, 1, 2, 3, 640, 360, outlines.data(), 0, true);
    QCOMPARE(render()->FisheyeCalls().back(),
             "SetFisheyeDisplay " + std::to_string(fisheyePort) + " 1 2 3 640 360 1");
}

void tst_EngineFisheye::mouseOperationsReachTheRender()
{
    const int fisheyePort = port(kFisheye);
    const std::string prefix = "FisheyeMouseOperation " + std::to_string(fisheyePort);
    engine()->FisheyeMouseOperation(fisheyePort, 3, 0, 0, 2, 5); // region 0 outside mode 1
    QVERIFY(render()->FisheyeCalls().empty());
    // Op 8 goes to every sub-picture of the mode; the pointer has not moved: (0, 0) of region 1.
    engine()->FisheyeMouseOperation(fisheyePort, 8, 1, 0, 2, 5);
    // Mode 2 has sub-pictures 0 and 1, and the operation is sent once for each. The numbers after
    // the port are operation, mode, sub-picture, the passed 5, and the point.
    QCOMPARE(render()->FisheyeCalls(),
             (std::vector<std::string>{prefix + " 8 2 0 5 0 0", prefix + " 8 2 1 5 0 0"}));
    render()->ClearFisheyeCalls();
    // Region 13's pane starts at x = 117 of the 320-pixel cell (ratio 0.3667) and is 101 wide.
    engine()->FisheyeMouseOperation(fisheyePort, 3, 13, 0, 8, 7);
    // The pointer at x = 0 lies 117 pixels left of the pane: -117 * 8192 / 101 is -9489.7, cut to
    // -9489. Points outside the pane are passed on and not clamped.
    QCOMPARE(render()->FisheyeCalls(), std::vector<std::string>{prefix + " 3 8 1 7 -9489 0"});
    // Without a focused window there is no surface to convert in: the point stays (0, 0).
    m_fixture->dialog->SetFocus(-1);
    render()->ClearFisheyeCalls();
    engine()->FisheyeMouseOperation(fisheyePort, 3, 13, 0, 8, 7);
    QCOMPARE(render()->FisheyeCalls(), std::vector<std::string>{prefix + " 3 8 1 7 0 0"});
}

void tst_EngineFisheye::hitTestWithoutRoomBelowTheRows()
{
    m_fixture->dialog->SetWndRatio(kFisheye, 9, 0.5f);
    int out = -1;
    // A ratio of 0.5 leaves no height below the rows. The hit test must give up before it converts
    // the point, so the render is not asked.
    QVERIFY(!engine()->FisheyeHitTest(kFisheye, 0, 9, 10, 10, &out, 0, 0, false));
    QVERIFY(!contains(render()->FisheyeCalls(), "FisheyeHitTest"));
    m_fixture->dialog->SetWndRatio(kFisheye, 9, 0.25f);
    // Ratio 0.25 does leave room, and y = 170 of 180 lies near the bottom of the cell. What counts
    // here is that the render is asked, not what it answers.
    engine()->FisheyeHitTest(kFisheye, 0, 9, 10, 170, &out, 0, 0, false);
    QVERIFY(contains(render()->FisheyeCalls(), "FisheyeHitTest"));
}

void tst_EngineFisheye::roundPictureHitFindsTheViewThere()
{
    // Mode 2 shows the round picture in its lower row: its centre lies in the sim's view 1 (the
    // first view around the centre), the dark corner of the lens in none.
    setView(kFisheye, 0, 2, 1);
    const QSize cell = m_fixture->dialog->GetWndPlayRect(kFisheye).size();
    const float r = m_fixture->dialog->GetWndRatio(kFisheye, 2);
    int out = -1;
    // The lower row runs from height * r to height, so its middle is height * (1 + r) / 2. With
    // 180 and 13/18 the row is 130 to 180 and its middle about 155.
    QVERIFY(engine()->FisheyeHitTest(kFisheye, 0, 2, cell.width() / 2,
                                     int(cell.height() * (1 + r) / 2), &out, 0, 0, false));
    QCOMPARE(out, 1);
    out = -1;
    // Just inside the row's upper left corner, where the round picture does not reach.
    QVERIFY(!engine()->FisheyeHitTest(kFisheye, 0, 2, 1, int(cell.height() * r) + 1, &out, 0, 0,
                                      false));
    QCOMPARE(out, -1);
}

void tst_EngineFisheye::badIndicesTouchNothing()
{
    View v;
    QCOMPARE(engine()->SetFisheyeView(64, 0, 4, 9, &v.a, &v.b, &v.c, &v.d, 0, 0, 0), -1);
    QCOMPARE(engine()->SetFisheyeView(-1, 0, 4, 9, &v.a, &v.b, &v.c, &v.d, 0, 0, 0), -1);
    QCOMPARE(engine()->GetFisheyeState(64), 0);
    int16_t before[4 * 160 * 2];
    engine()->GetViewOutlines(before);
    // Views count from 1 in modes 12 to 14: 0 and 5 name no place of the outline table.
    const auto square = squareOutline(100, 100, 200, 200);
    engine()->DrawFisheyeLayout(kFisheye, 13, 9, square.data(), true, 0, 0, 0, 0, 0);
    engine()->DrawFisheyeLayout(kFisheye, 13, 9, square.data(), true, 5, 0, 0, 0, 0);
    engine()->DrawFisheyeLayout(64, 13, 9, square.data(), true, 1, 0, 0, 0, 0);
    int16_t after[4 * 160 * 2];
    engine()->GetViewOutlines(after);
    // A byte comparison of the whole table also catches a write into another view's place.
    QVERIFY(std::memcmp(before, after, sizeof before) == 0);
    engine()->SetSubPictureMode(64, true);
    engine()->SetSubPictureKind(-1, 1);
    engine()->SetSplitLayout(64, 1);
    QCOMPARE(engine()->AdjustSplitRegion(64, 1, 0, 2, 1, 0, 0), false);
    QCOMPARE(engine()->PickLinkMarker(64, 0, 0, kFisheye), -1);
    QVERIFY(!engine()->CheckLinkMarker(64, 0, 0, 0));
    // 63 is the last window index and is accepted, though nothing plays there; 64 is the first one
    // refused.
    QVERIFY(engine()->CheckLinkMarker(63, 0, 0, 0));
}

void tst_EngineFisheye::restoreOffersTheSavedViews()
{
    setView(kFisheye, 2, 4, 9);
    render()->ClearFisheyeCalls();
    engine()->RestoreFisheyeViews(kFisheye, 2, 4);
    // The render gets mount and mode, followed by 1920 by 1040, the size of the dialog's desktop
    // area.
    QCOMPARE(render()->FisheyeCalls(),
             std::vector<std::string>{"RestoreFisheyeViews " + std::to_string(port(kFisheye)) +
                                      " 2 4 1920 1040 1"});
    QVERIFY(overlay()
                ->CallsOf("ShowLinkMarkers")
                .contains(QStringLiteral("ShowLinkMarkers %1 0").arg(port(kFisheye))));
    m_fixture->dialog->SetDesktopRect(QRect());
    render()->ClearFisheyeCalls();
    engine()->RestoreFisheyeViews(kFisheye, 2, 4);
    // With an empty desktop area there is no size to pass on, so the restore is dropped although
    // saved views exist.
    QVERIFY(render()->FisheyeCalls().empty());
}

void tst_EngineFisheye::splitLayoutBuildsDefaultsAndAdjusts()
{
    const QString camera = QString::fromStdString(EngineFixture::Camera(1001, 1));
    engine()->SetSplitLayout(kFisheye, 1);
    QCOMPARE(engine()->GetSplitKind(camera), 1);
    QCOMPARE(m_fixture->Info(kFisheye).subPictureKind, 1);
    auto sent = render()->SplitRegions(port(kFisheye));
    QCOMPARE(int(sent.size()), 3);
    // 1280 * 0.255 is 326.4, cut to 326.
    QCOMPARE(sent[0].left, int(1280 * 0.255));
    QCOMPARE(sent[0].pictureWidth, 1280); // defaults just built carry their picture size

    QVERIFY(engine()->DrawSplitRegions(kFisheye, 1, 0, true));
    QCOMPARE(int(overlay()->Regions(port(kFisheye)).size()), 6);

    QCOMPARE(engine()->SplitRegionAt(kFisheye, 1, 80, 20), 0); // the overview's upper middle
    QVERIFY(engine()->BeginSplitRegionDrag(kFisheye, 1, 0));
    const Pelm::SplitRegion before = engine()->SplitRegions(camera, 1).value(0);
    QVERIFY(engine()->AdjustSplitRegion(kFisheye, 1, 0, SplitRegionLayout::Shrink, 1, 0, 0));
    const Pelm::SplitRegion shrunk = engine()->SplitRegions(camera, 1).value(0);
    // Shrinking moves both sides inwards, so the region gets narrower around its middle instead of
    // being shifted.
    QVERIFY(shrunk.left > before.left && shrunk.right < before.right);
    sent = render()->SplitRegions(port(kFisheye));
    QCOMPARE(sent[0].left, shrunk.left);
    // Adjusted regions are sent with a picture width of 0, unlike the freshly built defaults
    // above.
    QCOMPARE(sent[0].pictureWidth, 0);

    // A drag past the upper-left corner is refused and keeps the regions.
    QVERIFY(engine()->BeginSplitRegionDrag(kFisheye, 1, 0));
    QVERIFY(!engine()->AdjustSplitRegion(kFisheye, 1, 0, SplitRegionLayout::DragInOverview, 1, -300,
                                         -300));
    QCOMPARE(engine()->SplitRegions(camera, 1).value(0).left, shrunk.left);
    QVERIFY(!engine()->BeginSplitRegionDrag(kFisheye, 1, 3));
    // The answer 0 is also given when there are no regions, so 0 alone does not prove that region
    // 0 was hit.
    QCOMPARE(engine()->SplitRegionAt(kFisheye, 2, 10, 10), 0); // no regions of kind 2 yet
}

void tst_EngineFisheye::splitNeedsAFisheyeRender()
{
    // On a plain camera's window the split is ignored as a whole: no kind is stored for the camera
    // and the overlay is not told.
    engine()->SetSplitLayout(kPlain, 1);
    QCOMPARE(engine()->GetSplitKind(QString::fromStdString(EngineFixture::Camera(1001, 0))), 0);
    QVERIFY(overlay()->CallsOf("SetSplitKind").isEmpty());
    QVERIFY(!engine()->DrawSplitRegions(kPlain, 1, 0, true));
}

void tst_EngineFisheye::linkMarkersThroughTheOverlay()
{
    engine()->PlaceLinkMarker(kFisheye, 1, 100, 100, true);
    const auto markers = overlay()->LinkMarkers(port(kFisheye));
    QCOMPARE(int(markers.size()), 3);
    QCOMPARE(markers[1].x, 100);
    QCOMPARE(int(markers[1].active), 1);
    // The marker sits at x = 100. A point 15 pixels away misses it and one 14 pixels away picks
    // it.
    QCOMPARE(engine()->PickLinkMarker(kFisheye, 115, 100, kFisheye), -1);
    QCOMPARE(engine()->PickLinkMarker(kFisheye, 114, 100, kFisheye), 1);
    // From another window the selection only marks the marker it names, and redraws.
    QCOMPARE(engine()->PickLinkMarker(3, 0, 0, kFisheye), -1);
    QCOMPARE(int(overlay()->LinkMarkers(port(kFisheye))[2].active), 1);
    QCOMPARE(engine()->PickLinkMarker(kPlain, 0, 0, kPlain), -1); // no markers there
    engine()->PlaceLinkMarker(kFisheye, 3, 5, 5, true);
    // The two calls come from placing marker 1 and from the selection out of window 3. Picking in
    // the marker's own window sends nothing, nor does index 3, as the markers are 0 to 2.
    QCOMPARE(overlay()->CallsOf("SetLinkMarkers").size(), 2);
}

void tst_EngineFisheye::pointCommandsReachTheDevice()
{
    const Sim::PointCommandLog& log = m_fixture->site->HalvikSdk()->Intelligent()->PointCommands();
    // The far edge counts as inside: x = 320 of 320 gives 8192 and y = 90 of 180 gives 4096,
    // whereas 321 is refused below.
    QCOMPARE(engine()->SendPointToDevice(kFisheye, 320, 90), 0);
    QCOMPARE(int(log.PicturePoints().size()), 1);
    QCOMPARE(log.PicturePoints()[0].device, int64_t(1001));
    QCOMPARE(log.PicturePoints()[0].x, 8192);
    QCOMPARE(log.PicturePoints()[0].y, 4096);
    QCOMPARE(engine()->SendPointToDevice(kFisheye, -1, 90), -1);
    QCOMPARE(engine()->SendPointToDevice(kFisheye, 321, 90), -1);
    QCOMPARE(engine()->SendPointToDevice(64, 1, 1), -1);

    QCOMPARE(engine()->SendObjectAtPoint(kFisheye, 160, 90), -1); // no object there
    overlay()->SetObjectAtPoint(42);
    QCOMPARE(engine()->SendObjectAtPoint(kFisheye, 160, 90), 0);
    // The overlay is asked in 1024 units, not 8192: the middle of the cell, (160, 90), becomes
    // (512, 512).
    QVERIFY(
        overlay()->Calls().contains(QStringLiteral("FindObjectAt %1 512 512").arg(port(kFisheye))));
    QCOMPARE(int(log.ObjectIds().size()), 1);
    QCOMPARE(log.ObjectIds()[0].objectId, 42);

    // A selection goes to the camera in 8192 units of the window; one without width or height
    // goes nowhere.
    QCOMPARE(engine()->Ptz3DPosition(kFisheye, 80, 45, 160, 135), 0);
    QCOMPARE(int(log.Selections().size()), 1);
    QCOMPARE(log.Selections()[0].cameraId, EngineFixture::Camera(1001, 1));
    // 80 of 320 and 45 of 180 are both a quarter, hence 2048. The other corner, (160, 135), is
    // half the width and three quarters of the height: 4096 and 6144.
    QCOMPARE(log.Selections()[0].x1, 2048);
    QCOMPARE(log.Selections()[0].y1, 2048);
    QCOMPARE(log.Selections()[0].x2, 4096);
    QCOMPARE(log.Selections()[0].y2, 6144);
    QCOMPARE(engine()->Ptz3DPosition(kFisheye, 80, 45, 80, 135), -1);
    QCOMPARE(engine()->Ptz3DPosition(kFisheye, 80, 45, 160, 45), -1);
    QCOMPARE(engine()->Ptz3DPosition(64, 0, 0, 10, 10), -1);
    QCOMPARE(int(log.Selections().size()), 1);

    // A window without a surface size sends nothing.
    m_fixture->dialog->Cell(kFisheye)->resize(0, 0);
    // (0, 0) would pass the range check even for an empty surface, so the zero size has to be
    // caught separately before it is divided by.
    QCOMPARE(engine()->SendPointToDevice(kFisheye, 0, 0), -1);
    QCOMPARE(engine()->SendObjectAtPoint(kFisheye, 0, 0), -1);
    QCOMPARE(int(log.PicturePoints().size()), 1);
}

void tst_EngineFisheye::setRulesIsNeverCalledWithoutData()
{
    // Having no rules to hand over is no error: the result is 0, and the overlay is not called
    // with empty data.
    QCOMPARE(engine()->CallOverlaySetRules(), 0);
    QVERIFY(overlay()->CallsOf("SetRules").isEmpty());
    QCOMPARE(
        engine()->SetCameraOverlayOption(EngineFixture::Camera(1001, 1).c_str(), 1, 0, 0, 2, 3), 0);
    QCOMPARE(overlay()->CallsOf("SetCameraOption").size(), 1);
    QCOMPARE(engine()->SetCameraOverlayOption(nullptr, 1, 0, 0, 2, 3), -1);
}

QTEST_MAIN(tst_EngineFisheye)
#include "tst_EngineFisheye.moc"
