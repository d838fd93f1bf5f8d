/*
 * Clicks the tree panel's button twice and checks that the panel opens and collapses again, with
 * and without its skin pictures. Each row builds its own environment, removes the pictures it
 * wants missing and only then creates the panel in a plain window. Geometry, tree visibility, the
 * button's picture and the signal's argument are compared after the steps that change them.
 */
#include "Common/CPixmapButtonEx.h"
#include "PreviewMainWnd/CGroupTreeManager.h"

#include "TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Orlenta;

class tst_CGroupTreeManager : public QObject
{
    Q_OBJECT
private slots:
    void buttonTogglesTheTree_data();
    void buttonTogglesTheTree();
};

void tst_CGroupTreeManager::buttonTogglesTheTree_data()
{
    QTest::addColumn<bool>("showPicture");
    QTest::addColumn<bool>("hidePicture");
    QTest::newRow("skin pictures") << true << true;
    QTest::newRow("pictures missing") << false << false;
    // Opened, the button has no pictures rather than keeping the collapsed state's.
    QTest::newRow("only the collapsed picture") << true << false;
}

void tst_CGroupTreeManager::buttonTogglesTheTree()
{
    QFETCH(bool, showPicture);
    QFETCH(bool, hidePicture);
    TestSupport::TestEnvironment env;
    if (!showPicture)
        QVERIFY(QFile::remove("Skin/DustyBlue/Orlenta/Orlenta/TreeShow.png"));
    // Removed before the panel exists, so it never finds the file. The environment is local to the
    // row, and removing the same file again in a later row relies on the new one providing it.
    if (!hidePicture)
        QVERIFY(QFile::remove("Skin/DustyBlue/Orlenta/Orlenta/TreeHide.png"));
    QWidget window;
    window.resize(800, 600);
    auto* panel = new CGroupTreeManager(&window);
    panel->resize(300, 600);
    panel->Collapse();
    // A child of a hidden window is never visible, so the window must be shown for the tree area's
    // checks to mean anything.
    window.show();
    auto* button = panel->findChild<CPixmapButtonEx*>();
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(14, 94));
    QCOMPARE(button->CurrentPixmap().isNull(), !showPicture);
    // Collapsed, the panel is just as wide as its 14 pixel button and keeps its full height.
    QCOMPARE(panel->geometry(), QRect(0, 0, 14, 600));
    QVERIFY(!panel->TreeArea()->isVisible());

    QSignalSpy shown(panel, &CGroupTreeManager::SignalTreeShow);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
    QVERIFY(panel->IsTreeShown());
    QVERIFY(panel->TreeArea()->isVisible());
    // Opening uses the panel's own width of 230, not the 300 it was resized to before collapsing.
    QCOMPARE(panel->geometry(), QRect(0, 0, 230, 600));
    QCOMPARE(button->CurrentPixmap().isNull(), !hidePicture);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(1).at(0).toBool(), false);
    QVERIFY(!panel->IsTreeShown());
    QCOMPARE(panel->geometry(), QRect(0, 0, 14, 600));
}

QTEST_MAIN(tst_CGroupTreeManager)
#include "tst_CGroupTreeManager.moc"
