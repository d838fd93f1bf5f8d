/*
 * Checks that engine, windows, zoom, capture dialog and simulated site work together in one
 * continuous scenario. The stages build on each other: windows must play before they can be zoomed
 * or captured, and closing them at the end must bring the site's session and port counts back to
 * zero. The environment and its configuration are set up before the engine, and waits run the
 * event loop wherever a result arrives later.
 */
#include "EngineFixture.h"
#include "TestEnvironment.h"

#include "FaceDetectRealPlay/ElectronicZoomMgr.h"
#include "FaceDetectRealPlay/QPicAccessCtrl.h"

#include <Sim/SimRenderSurface.h>

#include <QtTest>

using namespace Orlenta;

/// Four cameras of the simulated site through the engine into four windows: playing with their
/// titles and pictures, one zoomed, one captured, all closed.
class tst_RealPlayIntegration : public QObject
{
    Q_OBJECT

private slots:
    void fourCameras();
};

namespace {

// Samples every fourth pixel in both directions and stops at the first that has exactly the
// background colour of the simulated surface. An empty cell gives false.
bool showsPicture(QWidget* cell)
{
    const QImage image = cell->grab().toImage();
    const QRgb background = Sim::SimRenderSurface::BackgroundColor().rgb();
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            if (image.pixel(x, y) == background)
                return true;
    return false;
}

} // namespace

void tst_RealPlayIntegration::fourCameras()
{
    TestSupport::TestEnvironment environment;
    const QString captures = environment.WorkDir() + "/captures";
    QVERIFY(environment.WriteConfigFile("SystemConfig.ini",
                                        "[FileConfig]\nCapturePath=" + captures.toUtf8() + "\n"));
    EngineFixture f;
    // All four are opened before the first wait, so they start up side by side.
    for (int wnd = 0; wnd < 4; ++wnd)
        QCOMPARE(f.Open(wnd, 1001, wnd), 0);
    for (int wnd = 0; wnd < 4; ++wnd) {
        QVERIFY(f.WaitState(wnd, WndStatePlaying));
        const WndPlayInfo info = f.Info(wnd);
        // Empties the call log so that the two ShowStreamInfo calls below land at index 0 and 1.
        f.dialog->ClearCalls();
        QCOMPARE(f.engine->ShowStreamInfo(&info, false), 0);
        QCOMPARE(f.dialog->Calls().value(0), QString("SetToolBarTitle Gate - Cam %1").arg(wnd + 1));
        QCOMPARE(f.engine->ShowStreamInfo(&info, true), 0);
        QVERIFY(f.dialog->Calls().value(1).startsWith("SetToolBarTitle Main Stream(20"));
        QVERIFY(f.dialog->Calls().value(1).endsWith("kbps, 1280*720)"));
        QCOMPARE(f.Info(wnd).pictureWidth, 1280);
        QTRY_VERIFY(showsPicture(f.dialog->Cell(wnd)));
    }

    // Zoom window 2 by the wheel over its centre.
    const WndPlayInfo zoomed = f.Info(2);
    f.dialog->SetFocus(2);
    const QPoint centre = f.dialog->Cell(2)->mapToGlobal(f.dialog->Cell(2)->rect().center());
    // Replaces the real mouse position, which would make the zoomed region depend on where the
    // pointer happens to be.
    f.engine->ZoomManager()->SetCursorSource([centre] { return centre; });
    QCOMPARE(f.engine->OnMouseWheelZoom(2, 1, 1, true), 0);
    const QRect region = f.site->RenderService()->DisplayedRegion(zoomed.renderPort);
    // One wheel step leaves 1280 * 9 / 10 = 1152 columns visible. With the cursor in the centre
    // the cut is shared by both sides, so left and top must be above 0.
    QCOMPARE(region.width(), 1280 * 9 / 10);
    QVERIFY(region.left() > 0 && region.top() > 0);

    // Capture window 1 into the capture folder.
    QPicAccessCtrl capture(f.Resources(), nullptr);
    capture.SetCaptureService(f.site->CaptureStore());
    CaptureCameraInfo camera;
    camera.text[1] = "1001";
    camera.text[2] = "Gate";
    // The last part is the channel index: window 1 was opened on channel 1, whose title is Cam 2.
    camera.text[3] = "1001$1$0$1";
    camera.text[4] = "Cam 2";
    QCOMPARE(capture.StartCapture(camera, f.Info(1).renderPort, 0, 1, false, nullptr, false), 0);
    QTRY_COMPARE(f.site->CaptureStore()->Records().size(), size_t(1));
    const Pelm::PictureCaptureRecord record = f.site->CaptureStore()->Records().front();
    const QString file = captures + "/" + QString::fromUtf8(record.fileName);
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(QFileInfo(file).size(), qint64(record.length));
    QVERIFY(QString::fromUtf8(record.fileName).startsWith("Gate_Cam 2_main_"));
    QCOMPARE(QString::fromUtf8(record.cameraId), QString("1001$1$0$1"));
    QFile list(captures + "/" + Sim::SimCaptureStore::kRecordListName);
    QVERIFY(list.open(QIODevice::ReadOnly));
    // The tabs at both ends make whole fields match, so a longer file name or channel name is not
    // accepted.
    QVERIFY(list.readAll().contains("\t" + QByteArray(record.fileName) +
                                    "\t1001$1$0$1\tGate\tCam 2\t"));

    QCOMPARE(f.engine->CloseAllVideo(), 0);
    for (int wnd = 0; wnd < 4; ++wnd)
        QCOMPARE(f.Info(wnd).state, int(WndStateIdle));
    QVERIFY(!f.engine->IsAnyVideoOpen());
    // Sessions and ports are counted only after settling, whereas the window states are already
    // idle when CloseAllVideo returns.
    f.Settle();
    QCOMPARE(f.site->RealStreamService()->OpenSessionCount(), 0);
    QCOMPARE(f.site->RenderService()->PortCount(), 0);
}

QTEST_MAIN(tst_RealPlayIntegration)
#include "tst_RealPlayIntegration.moc"
