#include "Common/CPixmapButtonEx.h"
#include "PreviewMainWnd/CFaceDetectRealPlayBtns.h"
#include "PreviewMainWnd/IRealPlayBtnsOwner.h"

#include "TestEnvironment.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Orlenta;

namespace {

// A play dialog that records what the tool-bar asks of it.
class FakeDialog : public QWidget, public IRealPlayBtnsOwner
{
public:
    int SelectWnd(int wnd) override
    {
        calls << QStringLiteral("select %1").arg(wnd);
        return 0;
    }
    int ExecuteWndCommand(int btnType) override
    {
        calls << QStringLiteral("command %1").arg(btnType);
        return 0;
    }
    QStringList calls;
};

void press(QWidget* button)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(4, 4), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(button, &event);
}

} // namespace

class tst_CFaceDetectRealPlayBtns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_env = std::make_unique<TestSupport::TestEnvironment>(); }
    void cleanupTestCase() { m_env.reset(); }

    void buttonPositions_data();
    void buttonPositions();
    void layoutOfShownButtons();
    void unknownTypesStayListedButShowNothing();
    void titleIsCutBeforeTheFirstCharacterThatDoesNotFit_data();
    void titleIsCutBeforeTheFirstCharacterThatDoesNotFit();
    void checkedLookOnlyForButtonsWithAnIdleLook();
    void enableTouchesOnlyShownButtons();
    void clickSelectsTheWindowThenRunsTheCommand();
    void clickWithoutParentReportsNothing();
    void leavingDownwardsKeepsTheBar_data();
    void leavingDownwardsKeepsTheBar();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
};

void tst_CFaceDetectRealPlayBtns::buttonPositions_data()
{
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<QVector<int>>("widths");
    QTest::addColumn<QVector<int>>("xs");
    QTest::addColumn<int>("title");
    QTest::newRow("two 16-pixel buttons")
        << 300 << QVector<int>{16, 16} << QVector<int>{258, 279} << 258;
    QTest::newRow("none: title takes the bar") << 300 << QVector<int>{} << QVector<int>{} << 300;
    QTest::newRow("mixed widths") << 200 << QVector<int>{20, 16, 16} << QVector<int>{133, 158, 179}
                                  << 133;
}

void tst_CFaceDetectRealPlayBtns::buttonPositions()
{
    QFETCH(int, barWidth);
    QFETCH(QVector<int>, widths);
    QFETCH(QVector<int>, xs);
    QFETCH(int, title);
    int titleWidth = -1;
    QCOMPARE(CFaceDetectRealPlayBtns::ButtonPositions(barWidth, widths, &titleWidth), xs);
    QCOMPARE(titleWidth, title);
}

void tst_CFaceDetectRealPlayBtns::layoutOfShownButtons()
{
    QWidget dialog;
    CFaceDetectRealPlayBtns bar(&dialog);
    const int types[] = {BtnZoomIn, BtnCloseVideo};
    bar.SetShownBtns(types, 2);
    QCOMPARE(bar.PlaceOnWindow(QPoint(10, 30), 300, 2), 0);
    QCOMPARE(bar.geometry(), QRect(10, 30, 300, 20));
    QCOMPARE(bar.GetButton(BtnCloseVideo, true)->x(), 279);
    QCOMPARE(bar.GetButton(BtnZoomIn, true)->x(), 258);
    QCOMPARE(bar.findChild<QLabel*>()->width(), 258);
    QCOMPARE(bar.PlaceOnWindow(QPoint(), 300, 64), -1);
    QCOMPARE(bar.GetWndIndex(), 2);
}

void tst_CFaceDetectRealPlayBtns::unknownTypesStayListedButShowNothing()
{
    QWidget dialog;
    CFaceDetectRealPlayBtns bar(&dialog);
    const int types[] = {BtnAudio, 50};
    bar.SetShownBtns(types, 2);
    QCOMPARE(bar.ShownBtns(), (QVector<int>{BtnAudio, 50}));
    QVERIFY(!bar.GetButton(50, false));
    QVERIFY(!bar.GetButton(BtnZoomIn, true));
    QVERIFY(!bar.GetButton(BtnAudio, true)->isHidden());
    QVERIFY(bar.GetButton(BtnZoomIn, false)->isHidden());
    // The PTZ direction buttons belong to the dialog.
    QCOMPARE(bar.GetButton(BtnPtzUp, false)->parentWidget(), &dialog);
    QCOMPARE(bar.GetButton(BtnAudio, false)->toolTip(), QStringLiteral("Audio"));
}

void tst_CFaceDetectRealPlayBtns::titleIsCutBeforeTheFirstCharacterThatDoesNotFit_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("fittingChars"); // the label is as wide as this many characters
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("fits") << "abc" << 10 << "abc"
                          << "";
    QTest::newRow("cut") << "abcdefghijklmnop" << 10 << "abcdefg..."
                         << "abcdefghijklmnop";
    QTest::newRow("too narrow for anything") << "abcdefghijklmnop" << 2 << ""
                                             << "";
}

void tst_CFaceDetectRealPlayBtns::titleIsCutBeforeTheFirstCharacterThatDoesNotFit()
{
    QFETCH(QString, title);
    QFETCH(int, fittingChars);
    QFETCH(QString, shown);
    QFETCH(QString, tooltip);
    QWidget dialog;
    CFaceDetectRealPlayBtns bar(&dialog);
    const QFontMetrics metrics(bar.findChild<QLabel*>()->font());
    const int width =
        metrics.horizontalAdvance(QStringLiteral("abcdefghijklmnop").left(fittingChars));
    QString gotTooltip = QStringLiteral("stale");
    QCOMPARE(CFaceDetectRealPlayBtns::ElideTitle(title, metrics, width, &gotTooltip), shown);
    QCOMPARE(gotTooltip, tooltip);

    bar.PlaceOnWindow(QPoint(), width, 0);
    QCOMPARE(bar.SetTitle(title), 0);
    QCOMPARE(bar.findChild<QLabel*>()->text(), shown);
    QCOMPARE(bar.findChild<QLabel*>()->toolTip(), tooltip);
    QCOMPARE(bar.Title(), title);
    bar.DeleteTitleLabel();
    QCOMPARE(bar.SetTitle(title), -1);
}

void tst_CFaceDetectRealPlayBtns::checkedLookOnlyForButtonsWithAnIdleLook()
{
    QWidget dialog;
    CFaceDetectRealPlayBtns bar(&dialog);
    QVERIFY(!bar.IsBtnChecked(BtnLocalRecord));
    const QPixmap idle = bar.GetButton(BtnLocalRecord, false)->CurrentPixmap();
    QVERIFY(!idle.isNull());
    bar.SetBtnChecked(BtnLocalRecord, true);
    QVERIFY(bar.IsBtnChecked(BtnLocalRecord));
    QVERIFY(bar.GetButton(BtnLocalRecord, false)->CurrentPixmap().toImage() != idle.toImage());

    const QPixmap close = bar.GetButton(BtnCloseVideo, false)->CurrentPixmap();
    bar.SetBtnChecked(BtnCloseVideo, true);
    QCOMPARE(bar.GetButton(BtnCloseVideo, false)->CurrentPixmap().toImage(), close.toImage());
    bar.SetBtnChecked(43, true);
}

void tst_CFaceDetectRealPlayBtns::enableTouchesOnlyShownButtons()
{
    QWidget dialog;
    CFaceDetectRealPlayBtns bar(&dialog);
    const int shown[] = {BtnLocalRecord, BtnAudio};
    bar.SetShownBtns(shown, 2);
    bar.SetBtnChecked(BtnLocalRecord, true);
    const int listed[] = {BtnLocalRecord, BtnZoomIn};
    bar.EnableBtns(false, listed, 2);
    QVERIFY(!bar.GetButton(BtnLocalRecord, false)->isEnabled());
    QVERIFY(!bar.IsBtnChecked(BtnLocalRecord));
    QVERIFY(bar.GetButton(BtnZoomIn, false)->isEnabled());
    QVERIFY(bar.GetButton(BtnAudio, false)->isEnabled());
    bar.EnableAllBtnsExcept(false, nullptr, 0);
    QVERIFY(!bar.GetButton(BtnLocalRecord, false)->isEnabled());
    QVERIFY(bar.GetButton(BtnAudio, false)->isEnabled());
}

void tst_CFaceDetectRealPlayBtns::clickSelectsTheWindowThenRunsTheCommand()
{
    FakeDialog dialog;
    CFaceDetectRealPlayBtns bar(&dialog);
    const int shown[] = {BtnAudio};
    bar.SetShownBtns(shown, 1);
    bar.PlaceOnWindow(QPoint(), 300, 2);
    QSignalSpy clicked(&bar, &CFaceDetectRealPlayBtns::sgnBtnClicked);
    connect(&bar, &CFaceDetectRealPlayBtns::sgnBtnClicked, [&dialog](int type, int wnd) {
        dialog.calls << QStringLiteral("clicked %1 %2").arg(type).arg(wnd);
        return 0;
    });
    press(bar.GetButton(BtnAudio, true));
    QCOMPARE(dialog.calls, (QStringList{"select 2", "command 3", "clicked 3 2"}));
    QCOMPARE(clicked.count(), 1);
}

void tst_CFaceDetectRealPlayBtns::clickWithoutParentReportsNothing()
{
    CFaceDetectRealPlayBtns bar(nullptr);
    QSignalSpy clicked(&bar, &CFaceDetectRealPlayBtns::sgnBtnClicked);
    press(bar.GetButton(BtnPtzUp, false));
    QCOMPARE(clicked.count(), 0);
}

void tst_CFaceDetectRealPlayBtns::leavingDownwardsKeepsTheBar_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("keep");
    QTest::newRow("down into the window") << QPoint(150, 20) << true;
    QTest::newRow("down at the left edge") << QPoint(2, 19) << true;
    QTest::newRow("down the corner") << QPoint(1, 20) << false;
    QTest::newRow("sideways") << QPoint(300, 10) << false;
    QTest::newRow("up") << QPoint(150, -1) << false;
}

void tst_CFaceDetectRealPlayBtns::leavingDownwardsKeepsTheBar()
{
    QFETCH(QPoint, point);
    QFETCH(bool, keep);
    QCOMPARE(CFaceDetectRealPlayBtns::LeavesIntoWindow(point, QSize(300, 20)), keep);
}

QTEST_MAIN(tst_CFaceDetectRealPlayBtns)
#include "tst_CFaceDetectRealPlayBtns.moc"
