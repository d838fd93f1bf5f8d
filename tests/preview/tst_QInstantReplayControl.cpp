/*
 * Checks the time bar of the instant replay: how recorded spans map to pixels, which clicks turn
 * into a seek, and how pause, resume and close are reported. Times are seconds counted back from a
 * fixed end time that lies at the right edge of the time line. The pixel mapping and the scale are
 * tested through static functions, the rest on a bar that is never shown and gets its mouse events
 * directly.
 */
#include "PreviewMainWnd/QInstantReplayControl.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace Orlenta;

namespace {

constexpr uint64_t kEnd = 1700000000;

// Builds a span from distances before the end time, in seconds. A negative distance lies after it:
// span(100, -50) runs from kEnd - 100 to kEnd + 50.
InstantReplaySpan span(int64_t beginBeforeEnd, int64_t endBeforeEnd)
{
    return InstantReplaySpan{uint32_t(kEnd - beginBeforeEnd), uint32_t(kEnd - endBeforeEnd)};
}

void click(QWidget* bar, int x)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &event);
}

} // namespace

// Lets spans be stored in the QVariant based columns of the test data.
Q_DECLARE_METATYPE(Orlenta::InstantReplaySpan)

class tst_QInstantReplayControl : public QObject
{
    Q_OBJECT
private slots:
    // The signal spies store arguments by their registered type name, so the name used in the
    // signals must be known before the first spy is created.
    void initTestCase() { qRegisterMetaType<uint64_t>("uint64_t"); }
    void spanExtent_data();
    void spanExtent();
    void clickOnARecordedPartSeeks_data();
    void clickOnARecordedPartSeeks();
    void pauseAndResumeReportTheWindow();
    void scale_data();
    void scale();
};

void tst_QInstantReplayControl::spanExtent_data()
{
    QTest::addColumn<InstantReplaySpan>("recorded");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // 300 seconds cover 500 pixels: 120 s before the end gives (300 - 120) / 300 * 500 = 300, and
    // 60 s gives 400.
    QTest::newRow("two minutes to one minute before the end")
        << span(120, 60) << true << 300 << 400;
    // The begin lies at 333.3 and becomes 333; the end is clamped to the right edge.
    QTest::newRow("ends after the end time") << span(100, -50) << true << 333 << 500;
    // The begin is clamped to 0. The end lies at 166.7 and becomes 167, so positions are rounded,
    // not cut off.
    QTest::newRow("begins before the visible range") << span(400, 200) << true << 0 << 167;
    QTest::newRow("begins exactly at the far edge") << span(300, 150) << true << 0 << 250;
    QTest::newRow("before the visible range") << span(1000, 400) << false << 0 << 0;
    QTest::newRow("entirely after the end") << span(-10, -20) << false << 0 << 0;
}

void tst_QInstantReplayControl::spanExtent()
{
    QFETCH(InstantReplaySpan, recorded);
    QFETCH(bool, visible);
    QFETCH(int, left);
    QFETCH(int, right);
    int l = 0;
    int r = 0;
    QCOMPARE(QInstantReplayControl::SpanExtent(kEnd, recorded, 300, 0, 500, &l, &r), visible);
    // For an invisible span the pixel values carry no meaning and are not compared.
    if (visible)
        QCOMPARE((QList<int>{l, r}), (QList<int>{left, right}));
}

void tst_QInstantReplayControl::clickOnARecordedPartSeeks_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("seeks");
    QTest::addColumn<qulonglong>("target");
    // A 540-pixel bar: the time line runs from x 20 over 500 pixels (300 s).
    QTest::newRow("inside the span") << 20 + 350 << false << true << qulonglong(kEnd - 90);
    QTest::newRow("span edge counts") << 20 + 300 << false << true << qulonglong(kEnd - 120);
    // Pixel 450 stands for 30 s before the end, between the two spans. The target of 0 in rows
    // without a seek is not read.
    QTest::newRow("gap") << 20 + 450 << false << false << qulonglong(0);
    QTest::newRow("paused") << 20 + 350 << true << false << qulonglong(0);
}

void tst_QInstantReplayControl::clickOnARecordedPartSeeks()
{
    QFETCH(int, x);
    QFETCH(bool, paused);
    QFETCH(bool, seeks);
    QFETCH(qulonglong, target);
    QInstantReplayControl bar;
    bar.resize(540, 20);
    bar.SetWndIndex(7);
    bar.SetEndTime(kEnd);
    bar.SetRecords({span(120, 60), span(20, 10)});
    if (paused)
        bar.OnBtnPauseClicked();
    QSignalSpy seek(&bar, &QInstantReplayControl::sgnSeekInstantReplay);
    click(&bar, x);
    QCOMPARE(seek.count(), seeks ? 1 : 0);
    if (seeks) {
        // A seek carries the window index, the time clicked and the end time of the bar.
        QCOMPARE(seek.at(0).at(0).toInt(), 7);
        QCOMPARE(seek.at(0).at(1).toULongLong(), target);
        QCOMPARE(seek.at(0).at(2).toULongLong(), qulonglong(kEnd));
    }
}

void tst_QInstantReplayControl::pauseAndResumeReportTheWindow()
{
    QInstantReplayControl bar;
    bar.SetWndIndex(1);
    QSignalSpy paused(&bar, &QInstantReplayControl::sgnPauseInstantReplay);
    QSignalSpy resumed(&bar, &QInstantReplayControl::sgnResumeInstantReplay);
    QSignalSpy closed(&bar, &QInstantReplayControl::sgnCloseInstantReplay);
    bar.OnBtnPauseClicked();
    QVERIFY(bar.IsPaused());
    // Signals must name the window the bar belongs to when they are sent, so the resume below
    // reports 3 although the pause reported 1.
    bar.SetWndIndex(3); // the window was exchanged
    bar.OnBtnResumeClicked();
    QVERIFY(!bar.IsPaused());
    bar.OnBtnCloseClicked();
    QCOMPARE(paused.at(0).at(0).toInt(), 1);
    QCOMPARE(resumed.at(0).at(0).toInt(), 3);
    QCOMPARE(closed.at(0).at(0).toInt(), 3);
    bar.OnBtnPauseClicked();
    // Resetting leaves the paused state without a click on resume.
    bar.ResetButtons();
    QVERIFY(!bar.IsPaused());
}

void tst_QInstantReplayControl::scale_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("unit");
    // Divisions times factor gives the length in the unit: 6 * 10 seconds here, 5 * 1 minutes for
    // 300 s and 6 * 10 minutes for 3600 s.
    QTest::newRow("60 s") << 60 << 6 << 10 << "S";
    QTest::newRow("300 s") << 300 << 5 << 1 << "Min";
    QTest::newRow("3600 s") << 3600 << 6 << 10 << "Min";
    // A length without a scale of its own falls back to five divisions and an empty unit.
    QTest::newRow("other") << 123 << 5 << 1 << "";
}

void tst_QInstantReplayControl::scale()
{
    QFETCH(int, length);
    QFETCH(int, divisions);
    QFETCH(int, factor);
    QFETCH(QString, unit);
    const QInstantReplayControl::Scale s = QInstantReplayControl::ScaleFor(length);
    QCOMPARE(s.divisions, divisions);
    QCOMPARE(s.factor, factor);
    QCOMPARE(s.unit, unit);
}

QTEST_MAIN(tst_QInstantReplayControl)
#include "tst_QInstantReplayControl.moc"
