/*
 * Exercises the skinned dialog: reading its size text, sharing skin pictures, stretching, title,
 * dragging, maximising and picture buttons. SetSkin loads the picture, counts the dialog among its
 * users and sizes the dialog from the "width,height" text; the background is then fitted to
 * whatever size the dialog takes. Users are counted per picture path across dialogs, so a dialog
 * must give up its use when it is destroyed or skinned again. The environment made in initTestCase
 * has to be there before the theme's picture is used.
 */
#include "TestEnvironment.h"

#include "FaceDetectRealPlay/QDlgSkin.h"

#include "Common/CPixmapButtonEx.h"
#include "Common/SkinPicture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QtTest>

using namespace Orlenta;

class tst_QDlgSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeText_data();
    void sizeText();
    void skinsAreShared();
    void missingSkin();
    void paintsUnscaledOrStretched();
    void stretchKeepsCornersAndRepeatsBands();
    void titleIsCentred();
    void dragNeedsAMarginAndAStep();
    void escapeDoesNotClose();
    void maximizeAndRestore();
    void centredRoundAndButtons();

private:
    QString skinPath() const { return SkinPicture::Theme("common/background.png"); }
    std::unique_ptr<TestSupport::TestEnvironment> m_environment;
};

void tst_QDlgSkin::initTestCase()
{
    m_environment = std::make_unique<TestSupport::TestEnvironment>();
    // When initTestCase fails, QtTest skips the tests, so a missing theme picture is reported
    // once, here, and not as a string of odd failures.
    QVERIFY(QFileInfo::exists(skinPath()));
}

void tst_QDlgSkin::sizeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    // Parts are split at commas and empty ones dropped; exactly two must remain, or the size is 0
    // x 0. A part that is no number counts as 0 while the other is kept, so "abc,5" gives 0 x 5.
    QTest::newRow("plain") << "743,500" << QSize(743, 500);
    QTest::newRow("blanks") << "  743,500 " << QSize(743, 500);
    QTest::newRow("empty parts") << ",743,,500," << QSize(743, 500);
    QTest::newRow("three") << "1,2,3" << QSize(0, 0);
    QTest::newRow("one") << "743" << QSize(0, 0);
    QTest::newRow("empty") << "" << QSize(0, 0);
    QTest::newRow("not a number") << "abc,5" << QSize(0, 5);
}

void tst_QDlgSkin::sizeText()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QCOMPARE(ParseSkinSizeText(text), size);
}

void tst_QDlgSkin::skinsAreShared()
{
    auto first = std::make_unique<QDlgSkin>();
    auto second = std::make_unique<QDlgSkin>();
    QVERIFY(first->SetSkin("png", skinPath(), "743,500", ""));
    QVERIFY(second->SetSkin("png", skinPath(), "743,500", ""));
    QCOMPARE(QDlgSkin::SkinUsers(skinPath()), 2);
    // The second dialog still draws from the picture, so the first one leaving may only lower the
    // count. The entry goes with its last user.
    first.reset();
    QCOMPARE(QDlgSkin::SkinUsers(skinPath()), 1);
    QVERIFY(!second->Background().isNull());
    second.reset();
    QCOMPARE(QDlgSkin::SkinUsers(skinPath()), 0);

    // A dialog skinned again gives up its earlier skin, also for one it cannot load.
    QDlgSkin dialog;
    QVERIFY(dialog.SetSkin("png", skinPath(), "743,500", ""));
    // The same picture again must leave one user, not two: the earlier use is given up as the new
    // one is counted.
    QVERIFY(dialog.SetSkin("png", skinPath(), "", ""));
    QCOMPARE(QDlgSkin::SkinUsers(skinPath()), 1);
    QVERIFY(!dialog.SetSkin("png", "nowhere/none.png", "", ""));
    QCOMPARE(QDlgSkin::SkinUsers(skinPath()), 0);
}

void tst_QDlgSkin::missingSkin()
{
    QDlgSkin dialog;
    QVERIFY(!dialog.SetSkin("png", "nowhere/none.png", "300,200", ""));
    // The size text is applied even though the picture could not be loaded.
    QCOMPARE(dialog.size(), QSize(300, 200));
    dialog.resize(320, 240);
    // With no picture to stretch, a resize must leave the background null.
    QVERIFY(dialog.Background().isNull());
    QVERIFY(!dialog.SetSkin("png", QString(), "", ""));
}

void tst_QDlgSkin::paintsUnscaledOrStretched()
{
    QDlgSkin dialog;
    QVERIFY(dialog.SetSkin("png", skinPath(), "743,500", ""));
    const QImage skin(skinPath());
    QCOMPARE(dialog.size(), QSize(743, 500));
    // QImage equality needs equal formats, and the way through a pixmap may change the format, so
    // it is converted back first.
    QCOMPARE(dialog.Background().toImage().convertToFormat(skin.format()), skin);
    // Qt delivers resize events at once only to a visible widget, so the dialog is shown before
    // its size is changed.
    dialog.show();
    dialog.resize(744, 501);
    const QImage stretched = dialog.Background().toImage();
    QCOMPARE(stretched.size(), QSize(744, 501));
    // One pixel larger each way, the dialog's last pixel (743, 500) still shows the skin's last
    // pixel (742, 499): corners are moved, not scaled.
    QCOMPARE(stretched.pixelColor(743, 500).rgba(), skin.pixelColor(742, 499).rgba());
    dialog.resize(400, 300);
    QCOMPARE(dialog.Background().size(), QSize(400, 300));
}

void tst_QDlgSkin::stretchKeepsCornersAndRepeatsBands()
{
    QImage source(4, 4, QImage::Format_ARGB32);
    // Red encodes the column and green the row, so each colour in the result tells which source
    // pixel it came from.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            source.setPixelColor(x, y, QColor(x * 60, y * 60, 100));
    const QImage result =
        StretchSkin(QPixmap::fromImage(source), QSize(7, 6), QPoint(2, 2)).toImage();
    // From 4 x 4 to 7 x 6 there are three columns and two rows to fill. Source columns 2 and 3
    // move to 5 and 6, and columns 2 to 4 repeat column 1. Rows 2 and 3 move to 4 and 5, and the
    // gap repeats row 1.
    QCOMPARE(result.size(), QSize(7, 6));
    QCOMPARE(result.pixelColor(0, 0), source.pixelColor(0, 0));
    QCOMPARE(result.pixelColor(6, 5), source.pixelColor(3, 3));
    QCOMPARE(result.pixelColor(5, 0), source.pixelColor(2, 0));
    // Bands repeat the column and row before the split; the middle takes pixel (1, 1).
    QCOMPARE(result.pixelColor(3, 0), source.pixelColor(1, 0));
    QCOMPARE(result.pixelColor(0, 3), source.pixelColor(0, 1));
    QCOMPARE(result.pixelColor(3, 3), source.pixelColor(1, 1));
}

void tst_QDlgSkin::titleIsCentred()
{
    QDlgSkin dialog;
    dialog.SetSkin("png", skinPath(), "743,500", "");
    dialog.SetTitle("Capture Picture");
    // The label is found by its object name, which must match letter for letter.
    auto* title = dialog.findChild<QLabel*>("DlgTiTle");
    QVERIFY(title);
    QCOMPARE(dialog.windowTitle(), QString("Capture Picture"));
    const int centre = title->geometry().center().x();
    // Whole-pixel halving shifts the centre a little for odd widths such as 743, hence the
    // tolerance of 2.
    QVERIFY(qAbs(centre - 743 / 2) <= 2);
    dialog.show();
    dialog.resize(800, 520);
    QVERIFY(qAbs(title->geometry().center().x() - 400) <= 2);
}

namespace {

// Hands the event straight to the widget, past the window system, with a global position that fits
// the local one. A release reports no button as held, because Qt lists the buttons still down
// after the event.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& local)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

void tst_QDlgSkin::dragNeedsAMarginAndAStep()
{
    QDlgSkin dialog;
    dialog.SetSkin("png", skinPath(), "300,200", "");
    dialog.SetDragTarget(&dialog, true);
    dialog.move(50, 50);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    // A press at the border starts no drag.
    sendMouse(&dialog, QEvent::MouseButtonPress, QPoint(2, 100));
    // A move of 58 pixels is far beyond the step, so only the press at x = 2, inside the margin,
    // can be what keeps the dialog still.
    sendMouse(&dialog, QEvent::MouseMove, QPoint(60, 100));
    sendMouse(&dialog, QEvent::MouseButtonRelease, QPoint(60, 100));
    QCOMPARE(dialog.pos(), start);
    // A step shorter than 6 pixels both ways does not move it; a longer one does.
    sendMouse(&dialog, QEvent::MouseButtonPress, QPoint(100, 100));
    sendMouse(&dialog, QEvent::MouseMove, QPoint(104, 103));
    QCOMPARE(dialog.pos(), start);
    // The distance counts from the press, not from the last move: x goes from 104 to 120, yet the
    // dialog moves by 20. One axis beyond the step is enough.
    sendMouse(&dialog, QEvent::MouseMove, QPoint(120, 100));
    QCOMPARE(dialog.pos(), start + QPoint(20, 0));
    sendMouse(&dialog, QEvent::MouseButtonRelease, QPoint(120, 100));
}

void tst_QDlgSkin::escapeDoesNotClose()
{
    QDlgSkin dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // In a plain QDialog, Escape rejects and hides the dialog, and Return can trigger a default
    // button. Here neither key may close it.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
}

void tst_QDlgSkin::maximizeAndRestore()
{
    QDlgSkin dialog;
    dialog.SetSkin("png", skinPath(), "300,200", "");
    dialog.move(40, 30);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect normal = dialog.geometry();
    // One call serves both ways: the first maximises to the screen area left free by task bars,
    // the second restores the earlier size.
    dialog.OnSwitchSize();
    QVERIFY(dialog.IsMaximized());
    QCOMPARE(dialog.geometry(), dialog.screen()->availableGeometry());
    dialog.OnSwitchSize();
    QVERIFY(!dialog.IsMaximized());
    QCOMPARE(dialog.size(), normal.size());
}

void tst_QDlgSkin::centredRoundAndButtons()
{
    QDlgSkin dialog;
    dialog.SetSkin("png", skinPath(), "300,200", "");
    dialog.ShowCentredOnScreen(true, 0);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The dialog measures 300 x 200, so its corner lies 150 left of and 100 above the centre of
    // the area.
    QCOMPARE(dialog.pos(),
             QPoint(area.left() + area.width() / 2 - 150, area.top() + area.height() / 2 - 100));
    dialog.SetRoundMask(10, 10);
    // The corner pixel falls outside the rounding and is cut off; the middle stays.
    QVERIFY(!dialog.mask().contains(QPoint(0, 0)));
    QVERIFY(dialog.mask().contains(QPoint(150, 100)));

    QPixmap strip(50, 10);
    strip.fill(Qt::red);
    // Five pieces of one strip, the fourth left empty: a button accepts a missing piece. Without a
    // given place, its picture keeps the piece's size, 10 x 10.
    const QRect parts[5] = {QRect(0, 0, 10, 10), QRect(10, 0, 10, 10), QRect(20, 0, 10, 10),
                            QRect(), QRect(40, 0, 10, 10)};
    CPixmapButtonEx* button = QDlgSkin::CreateSkinButton(&dialog, strip, parts, "x");
    QCOMPARE(button->text(), QString("x"));
    QCOMPARE(button->CurrentPixmap().size(), QSize(10, 10));
    const QPixmap whole[5] = {strip, strip, QPixmap(), QPixmap(), QPixmap()};
    // With a given place, the whole 50 x 10 picture is scaled to the button, 8 x 6, and null
    // pictures are accepted for the rest.
    CPixmapButtonEx* placed = QDlgSkin::CreateSkinButton(&dialog, QRect(5, 2, 8, 6), whole, "y");
    QCOMPARE(placed->geometry(), QRect(5, 2, 8, 6));
    QCOMPARE(placed->CurrentPixmap().size(), QSize(8, 6));
}

QTEST_MAIN(tst_QDlgSkin)
#include "tst_QDlgSkin.moc"
