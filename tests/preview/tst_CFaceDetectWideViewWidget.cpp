/*
 * Drives the view with synthesized mouse events and compares its size, selection and signals with
 * fixed values. SetViewSize() puts the view into a known size first, because the expected
 * clipping, centring and corner positions all follow from it. InCorner() is static and is tested
 * alone on plain sizes, while the last test reaches the corners through real clicks. The test
 * environment is created once and shared by all tests; each test that needs a view builds its own.
 */
#include "PreviewMainWnd/CFaceDetectWideViewWidget.h"

#include "TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_CFaceDetectWideViewWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_env = std::make_unique<TestSupport::TestEnvironment>(); }
    void cleanupTestCase() { m_env.reset(); }

    void viewSize_data();
    void viewSize();
    void corners_data();
    void corners();
    void dragSelectsAClippedArea();
    void cornerClicksShrinkExpandAndToggleTheAreaMode();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
};

void tst_CFaceDetectWideViewWidget::viewSize_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<QSize>("size");
    // The view is twice as wide as high: a 400 x 400 request gives 400 x 200 when large and half
    // of that in each direction when small.
    QTest::newRow("small") << true << QSize(200, 100);
    QTest::newRow("large") << false << QSize(400, 200);
}

void tst_CFaceDetectWideViewWidget::viewSize()
{
    QFETCH(bool, small);
    QFETCH(QSize, size);
    CFaceDetectWideViewWidget view;
    QSignalSpy position(&view, &CFaceDetectWideViewWidget::SignalPositionChanged);
    view.SetViewSize(small, 400, 400);
    QCOMPARE(view.LogicalSize(), size);
    QCOMPARE(view.size(), size);
    QCOMPARE(position.count(), 1);
    // The signal's argument tells whether the view is shrunk; setting a size on an expanded view
    // reports false.
    QCOMPARE(position.at(0).at(0).toBool(), false);
}

void tst_CFaceDetectWideViewWidget::corners_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");
    using W = CFaceDetectWideViewWidget;
    QTest::newRow("top-left inside") << int(W::TopLeft) << QPoint(3, 3) << true;
    // The corner is a triangle, not the whole 16 x 16 square: (8, 8) lies on its slanted edge,
    // since 8 + 8 reaches 16, and counts as outside, while (3, 3) is inside.
    QTest::newRow("top-left on the diagonal") << int(W::TopLeft) << QPoint(8, 8) << false;
    QTest::newRow("bottom-right inside") << int(W::BottomRight) << QPoint(195, 95) << true;
    QTest::newRow("bottom-right far") << int(W::BottomRight) << QPoint(100, 50) << false;
    QTest::newRow("top-right inside") << int(W::TopRight) << QPoint(196, 2) << true;
    QTest::newRow("top-right below") << int(W::TopRight) << QPoint(196, 20) << false;
}

void tst_CFaceDetectWideViewWidget::corners()
{
    QFETCH(int, corner);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    QCOMPARE(CFaceDetectWideViewWidget::InCorner(
                 QSize(200, 100), CFaceDetectWideViewWidget::Corner(corner), QSize(16, 16), point),
             inside);
}

void tst_CFaceDetectWideViewWidget::dragSelectsAClippedArea()
{
    CFaceDetectWideViewWidget view;
    view.SetViewSize(true, 400, 400);
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    // The event is built by hand so that it carries the held left button, which marks the move as
    // a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(250, 150), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    // The end point (250, 150) lies outside the 200 x 100 view and is pulled back to (198, 98).
    QCOMPARE(view.Selection(), QRect(QPoint(50, 20), QPoint(198, 98)));
    // A click without a drag centres the area on the point, kept inside the widget.
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
    QCOMPARE(view.Selection().size(), QSize(149, 79));
    // The click keeps the dragged size, 149 x 79. Centring on (60, 50) gives left 60 - 74 = -14,
    // moved to 0, and top 50 - 39 = 11.
    QCOMPARE(view.Selection().topLeft(), QPoint(0, 11));
}

void tst_CFaceDetectWideViewWidget::cornerClicksShrinkExpandAndToggleTheAreaMode()
{
    CFaceDetectWideViewWidget view;
    view.SetViewSize(true, 400, 400);
    // Created after SetViewSize(), so the signal from that call is not counted below.
    QSignalSpy position(&view, &CFaceDetectWideViewWidget::SignalPositionChanged);
    QSignalSpy area(&view, &CFaceDetectWideViewWidget::SignalAreaChanged);

    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(197, 2));
    QCOMPARE(area.count(), 1);
    QCOMPARE(area.at(0).at(0).toBool(), false);
    QVERIFY(!view.IsAreaMode());

    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(197, 97));
    QVERIFY(view.IsShrunk());
    QCOMPARE(view.size(), QSize(24, 24));
    QCOMPARE(position.count(), 1);
    QCOMPARE(position.at(0).at(0).toBool(), true);
    // While shrunk a new size is remembered but not applied.
    view.SetViewSize(false, 400, 400);
    QCOMPARE(view.size(), QSize(24, 24));

    // The shrunk view is 24 x 24, so (2, 2) hits its top-left corner, and it expands to the size
    // remembered above.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(!view.IsShrunk());
    QCOMPARE(view.size(), QSize(400, 200));
    QCOMPARE(position.last().at(0).toBool(), false);
}

QTEST_MAIN(tst_CFaceDetectWideViewWidget)
#include "tst_CFaceDetectWideViewWidget.moc"
