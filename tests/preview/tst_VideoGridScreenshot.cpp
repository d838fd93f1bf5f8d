/*
 * Lays out a dialog with the grid and a window tool-bar, saves a picture of it for each of two
 * layouts, and checks two pixels of that picture. The environment is declared before the dialog,
 * so it outlives the widgets, which the dialog owns as their parent.
 */
#include "PreviewMainWnd/CFaceDetectRealPlayBtns.h"
#include "PreviewMainWnd/QVideoWindow.h"
#include "PreviewMainWnd/WndSplitInfoMgr.h"

#include "TestEnvironment.h"

#include <QtTest>

#include <memory>

using namespace Orlenta;

// Keeps pictures of the grid in the test output for a person to look at: a 4-window and a
// 9-window split with the window tool-bar over one window.
class tst_VideoGridScreenshot : public QObject
{
    Q_OBJECT
private slots:
    void gridWithToolBar_data();
    void gridWithToolBar();
};

void tst_VideoGridScreenshot::gridWithToolBar_data()
{
    QTest::addColumn<int>("split");
    QTest::addColumn<int>("toolBarWnd");
    // The values are streamed in column order: split entry 1 first, then window 1 as the one that
    // carries the tool-bar.
    QTest::newRow("4 windows") << 1 << 1;
    QTest::newRow("9 windows") << 2 << 4;
}

void tst_VideoGridScreenshot::gridWithToolBar()
{
    QFETCH(int, split);
    QFETCH(int, toolBarWnd);
    TestSupport::TestEnvironment env;
    WndSplitInfoMgr splits;
    QVERIFY(splits.LoadSplitFile("WndSplit.xml"));

    QWidget dialog;
    dialog.resize(960, 600);
    auto* grid = new QVideoWindow(&dialog, 4);
    grid->setGeometry(dialog.rect());
    // Created after the grid under the same parent, so it is stacked above it.
    auto* toolBar = new CFaceDetectRealPlayBtns(&dialog);
    dialog.show();
    grid->SetSplitInfo(splits.NormalSplit().split[split]);
    for (int i = 0; i < grid->GetWndCount(); ++i)
        grid->SetWndText(i, QStringLiteral("Camera %1\nNo video").arg(i + 1), Qt::white);
    grid->SetFocusWnd(toolBarWnd, true);

    const int buttons[] = {BtnLocalRecord,   BtnCaptchPicture, BtnAudio,     BtnZoomIn,
                           BtnInstantReplay, BtnStreamType,    BtnCloseVideo};
    toolBar->SetShownBtns(buttons, int(sizeof(buttons) / sizeof(buttons[0])));
    toolBar->SetBtnChecked(BtnLocalRecord, true);
    QRect cell;
    // The rectangle is in grid coordinates. The grid fills the dialog from its top left corner, so
    // the same numbers serve the tool-bar's position and the picture. It is read after the split
    // is applied, as the layout decides it.
    QVERIFY(grid->GetWndRect(toolBarWnd, cell));
    QCOMPARE(toolBar->PlaceOnWindow(cell.topLeft(), cell.width(), toolBarWnd), 0);
    toolBar->SetTitle(QStringLiteral("Gate camera - main stream - 1920x1080"));
    toolBar->ShowBar();

    const QImage picture = dialog.grab().toImage();
    // The window count in the name keeps the two rows from overwriting each other's picture.
    const QString file = QStringLiteral("%1/preview-grid-%2.png")
                             .arg(TestSupport::OutputDir())
                             .arg(grid->GetWndCount());
    QVERIFY(picture.save(file));
    // The tool-bar darkens the top of its window; the focus frame is drawn around it.
    QCOMPARE(picture.pixelColor(cell.left() + 5, cell.top() + 10).red(),
             25 * 55 / 255 + 50 * 200 / 255);
    // The red value expected above is 5 + 39 = 44, as each integer division drops its remainder.
    // One pixel left of the cell is the line that carries the frame: x = 480 for window 1 of four,
    // x = 320 for window 4 of nine.
    QCOMPARE(picture.pixelColor(cell.left() - 1, cell.center().y()), QColor(212, 212, 212));
}

QTEST_MAIN(tst_VideoGridScreenshot)
#include "tst_VideoGridScreenshot.moc"
