/*
 * Checks the parts of the play module that need no engine, site or window: error texts, stream
 * titles, the search for a free window, the reset of window info and the digital zoom. That is why
 * it runs without a GUI application. The zoom tests start from fresh(), a picture shown whole at
 * level 0, and let ZoomStep move along the ladder made by BuildZoomLevels. A step changes level,
 * rectangle and scale together, or returns false at either end of the ladder.
 */
#include "FaceDetectRealPlay/PlayTexts.h"
#include "FaceDetectRealPlay/WndPlayInfo.h"
#include "FaceDetectRealPlay/ZoomWndInfo.h"

#include <QtTest>

using namespace Orlenta;

class tst_PlayTables : public QObject
{
    Q_OBJECT

private slots:
    void streamOpenErrorText_data();
    void streamOpenErrorText();
    void openFailedErrorText_data();
    void openFailedErrorText();
    void streamInfoTitle();
    void nextFreeWindow_data();
    void nextFreeWindow();
    void resetKeepsPlaceAndLayout();
    void zoomLadder();
    void zoomStepInPlacesByCursor();
    void zoomStepStopsAtTheEnds();
    void zoomOutClampsToThePicture();
};

void tst_PlayTables::streamOpenErrorText_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("suppress");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << false << QString();
    QTest::newRow("1") << 1 << false << "Video open failed!";
    // The flag silences result 1; result 7 below keeps its text although the flag is set.
    QTest::newRow("1 suppressed") << 1 << true << QString();
    QTest::newRow("2") << 2 << false << "No power to operate!";
    QTest::newRow("3") << 3 << false << "Unknow channel!";
    QTest::newRow("4") << 4 << false << "Device offline!";
    QTest::newRow("15") << 15 << false << "User name unvalid!";
    QTest::newRow("16") << 16 << false << "Password unvalid!";
    // Codes without a text of their own, negative ones included, fall back to "Open video
    // failed!", which is not the "Video open failed!" of result 1.
    QTest::newRow("-5") << -5 << false << "Open video failed!";
    QTest::newRow("7") << 7 << true << "Open video failed!";
}

void tst_PlayTables::streamOpenErrorText()
{
    QFETCH(int, result);
    QFETCH(bool, suppress);
    QFETCH(QString, text);
    QCOMPARE(StreamOpenErrorText(result, suppress), text);
}

void tst_PlayTables::openFailedErrorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Code 17 replaces the general text, 18 to 22 append their reason to it, and the codes on
    // either side, here 0 and 23, give the general text alone.
    QTest::newRow("17") << 17 << "Unauthorized!";
    QTest::newRow("18") << 18 << "Open video failed!Do not support this operation!";
    QTest::newRow("19") << 19 << "Open video failed!Insufficient resources!";
    QTest::newRow("20") << 20 << "Open video failed!Failed to get data!";
    QTest::newRow("21") << 21 << "Open video failed!Preempt resources!";
    QTest::newRow("22") << 22 << "Open video failed!Ban on the net!";
    QTest::newRow("23") << 23 << "Open video failed!";
    QTest::newRow("0") << 0 << "Open video failed!";
}

void tst_PlayTables::openFailedErrorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(OpenFailedErrorText(code), text);
}

void tst_PlayTables::streamInfoTitle()
{
    // Rates are cut, not rounded: 2048.9 shows as 2048 and 99.7 as 99. Stream 9 comes out as the
    // main stream.
    QCOMPARE(StreamInfoTitle(0, 2048.9, 1280, 720),
             QString("Multiplay Stream(2048kbps, 1280*720)"));
    QCOMPARE(StreamInfoTitle(2, 10, 4, 3), QString("Assist Stream(10kbps, 4*3)"));
    QCOMPARE(StreamInfoTitle(3, 10, 4, 3), QString("Assist Stream2(10kbps, 4*3)"));
    QCOMPARE(StreamInfoTitle(9, 10, 4, 3), QString("Main Stream(10kbps, 4*3)"));
    QCOMPARE(StreamRateText(99.7, 640, 480), QString("99kbps, 640*480"));
}

void tst_PlayTables::nextFreeWindow_data()
{
    QTest::addColumn<QVector<int>>("states");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("free");
    // State 0 is free. From start 3 the search finds window 3 busy, wraps to 0, busy too, and ends
    // at 1.
    QTest::newRow("wraps to 1") << QVector<int>{1, 0, 0, 3} << 3 << 1;
    QTest::newRow("from start") << QVector<int>{1, 0, 0, 0} << 2 << 2;
    QTest::newRow("none: start") << QVector<int>{1, 2, 3, 1} << 3 << 3;
    // A start equal to the count is allowed. With no window free it yields the last index, 3, and
    // never one past the end.
    QTest::newRow("none: start at count") << QVector<int>{1, 1, 1, 1} << 4 << 3;
    QTest::newRow("start at count wraps") << QVector<int>{1, 0, 1, 1} << 4 << 1;
}

void tst_PlayTables::nextFreeWindow()
{
    QFETCH(QVector<int>, states);
    QFETCH(int, start);
    QFETCH(int, free);
    QCOMPARE(NextFreeWindow(std::vector<int>(states.begin(), states.end()), start), free);
}

void tst_PlayTables::resetKeepsPlaceAndLayout()
{
    WndPlayInfo info;
    info.wndIndex = 7;
    info.cameraId = "1$1$0$2";
    info.session = 4;
    info.renderPort = 9;
    info.extraA = 5;
    info.scaleMode = 2;
    info.layoutB = 13;
    info.talkPort = 3;
    info.overlayKind2 = 0;
    info.state = WndStatePlaying;
    info.replaySpans.push_back({1, 2});
    // The fields above hold values other than their defaults, so kept and cleared ones can be told
    // apart. What describes the window's place and layout stays; what describes the played stream
    // goes. Two fields do not clear to zero: talkPort returns to -1 and overlayKind2 to 1. A new
    // field has to be put on one side or the other.
    info.Reset();
    QCOMPARE(info.wndIndex, 7);
    QCOMPARE(info.extraA, 5);
    QCOMPARE(info.scaleMode, 2);
    QCOMPARE(info.layoutB, 13);
    QVERIFY(info.cameraId.empty());
    QCOMPARE(info.session, 0);
    QCOMPARE(info.renderPort, 0);
    QCOMPARE(info.talkPort, -1);
    QCOMPARE(int(info.overlayKind2), 1);
    QCOMPARE(info.state, int(WndStateIdle));
    QVERIFY(info.replaySpans.empty());
}

void tst_PlayTables::zoomLadder()
{
    const std::map<int, QRect> levels = BuildZoomLevels(1920, 1080);
    // Each level takes a tenth of the full picture away: 1920, 1728 and so on down to 192 at level
    // 9.
    QCOMPARE(int(levels.size()), 10);
    QCOMPARE(levels.at(0).right(), 1920);
    QCOMPARE(levels.at(1).right(), 1728);
    QCOMPARE(levels.at(1).bottom(), 972);
    QCOMPARE(levels.at(9).right(), 192);
    // A picture only 3 pixels wide repeats a width early and stops there.
    const std::map<int, QRect> tiny = BuildZoomLevels(3, 100);
    QVERIFY(int(tiny.size()) < 10);
    // The repeated width is kept as the last entry, so the two last levels are equally wide.
    QCOMPARE(tiny.rbegin()->second.width(), std::prev(tiny.end(), 2)->second.width());
}

namespace {

ZoomWndInfo fresh(int width, int height)
{
    ZoomWndInfo info;
    info.pictureWidth = width;
    info.pictureHeight = height;
    // Built from two corner points, so right() is the picture width itself, while QRect::width()
    // would give 1921 for 1920. The tests therefore measure right() minus left().
    info.current = QRect(QPoint(0, 0), QPoint(width, height));
    info.level = 0;
    info.levels = BuildZoomLevels(width, height);
    return info;
}

} // namespace

void tst_PlayTables::zoomStepInPlacesByCursor()
{
    ZoomWndInfo info = fresh(1920, 1080);
    QVERIFY(ZoomStep(&info, true, QPoint(0, 0), QSize(320, 180)));
    QCOMPARE(info.current.right() - info.current.left(), 1728);
    QCOMPARE(info.current.bottom() - info.current.top(), 972);
    QCOMPARE(info.current.topLeft(), QPoint(0, 0));
    QCOMPARE(info.applied, info.current);

    // Level 1 is 192 narrower and 108 lower than the picture, and with the cursor in the far
    // corner all of that goes to the left and top. The last pixel must count as the full width: a
    // plain share of 319/320 would give 191.4.
    ZoomWndInfo right = fresh(1920, 1080);
    QVERIFY(ZoomStep(&right, true, QPoint(319, 179), QSize(320, 180)));
    // The far corner stays under the cursor: the rectangle moves all the way.
    QCOMPARE(right.current.left(), 192);
    QCOMPARE(right.current.top(), 108);
    // The scale is the shown part of the picture, 0.9 here, so it falls as the zoom grows.
    QVERIFY(qAbs(right.scaleX - 1728.0 / 1920.0) < 1e-9);
}

void tst_PlayTables::zoomStepStopsAtTheEnds()
{
    ZoomWndInfo info = fresh(1920, 1080);
    QVERIFY(!ZoomStep(&info, false, QPoint(10, 10), QSize(320, 180)));
    // Nine steps lead from level 0 to level 9, the last of ten. A tenth is refused and must leave
    // the rectangle as it was.
    for (int i = 0; i < 9; ++i)
        QVERIFY(ZoomStep(&info, true, QPoint(160, 90), QSize(320, 180)));
    QCOMPARE(info.level, 9);
    const QRect at9 = info.current;
    QVERIFY(!ZoomStep(&info, true, QPoint(160, 90), QSize(320, 180)));
    QCOMPARE(info.current, at9);
}

void tst_PlayTables::zoomOutClampsToThePicture()
{
    ZoomWndInfo info = fresh(1920, 1080);
    QVERIFY(ZoomStep(&info, true, QPoint(319, 179), QSize(320, 180)));
    QVERIFY(ZoomStep(&info, false, QPoint(319, 179), QSize(320, 180)));
    QCOMPARE(info.level, 0);
    // The step before left an offset of 192 and 108. At level 0 the rectangle is as large as the
    // picture, so any offset kept would push it past the right and bottom edges.
    QCOMPARE(info.current.left(), 0);
    QCOMPARE(info.current.top(), 0);
    QCOMPARE(info.current.right(), 1920);
    QCOMPARE(info.current.bottom(), 1080);
    QCOMPARE(info.scaleX, 1.0);
    QCOMPARE(info.scaleY, 1.0);
}

QTEST_GUILESS_MAIN(tst_PlayTables)
#include "tst_PlayTables.moc"
