#include "EngineFixture.h"
#include "SiteBuilders.h"
#include "TestEnvironment.h"

#include <Sim/SimFisheyePicture.h>

#include <QtTest>

using namespace Orlenta;

namespace {

const char* const kFisheyeCamera = "3000000001$1$0$1"; ///< "Ramp Level -2" of the demo site
const QSize kCell(960, 540);

} // namespace

/// The demo site's fisheye camera in a grid window, shown in each in-cell layout in turn.
class tst_FisheyeScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void demoSiteMarksOneFisheye();
    void everyLayoutShowsItsViews();
};

void tst_FisheyeScreenshots::demoSiteMarksOneFisheye()
{
    int fisheyes = 0;
    for (const Sim::SiteDevice& device : TestSupport::DemoSite().devices) {
        for (const Sim::SiteChannel& channel : device.channels) {
            if (channel.fisheye) {
                ++fisheyes;
                QCOMPARE(device.id, qint64(3000000001));
                QCOMPARE(channel.number, 1);
            }
        }
    }
    QCOMPARE(fisheyes, 1);
}

void tst_FisheyeScreenshots::everyLayoutShowsItsViews()
{
    EngineFixture f(2, TestSupport::DemoSite());
    f.dialog->Cell(0)->setGeometry(QRect(QPoint(0, 0), kCell));
    f.dialog->Cell(0)->window()->resize(kCell.width() + 320, kCell.height());
    f.dialog->SetFocus(0);
    QCOMPARE(f.engine->OpenVideo(1, kFisheyeCamera, 1, 0, f.dialog->Handle(0), false, true, -1, -1),
             0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    Sim::SimRenderService* render = f.site->RenderService();
    const int port = f.Info(0).renderPort;
    QVERIFY(render->IsFisheyePort(port));
    QVERIFY(QTest::qWaitFor([&] { return render->FramesShown(port) > 0; }, 5000));

    QImage previous;
    for (int mode = 0; mode <= 14; ++mode) {
        f.site->IvsOverlayService()->ClearCalls();
        // Every view is configured; the dewarped ones are numbered so that the last of them
        // draws the outlines of all.
        const int count = CFaceDetectPlayFunction::SubPictureCount(mode);
        int dewarped = 0;
        for (int sub = 0; sub < count; ++sub)
            dewarped += CFaceDetectPlayFunction::IsDewarpedRegion(
                CFaceDetectPlayFunction::RegionOfSubPicture(mode, sub));
        int viewIndex = 0;
        for (int sub = 0; sub < count; ++sub) {
            int a = 0, b = 0, c = 0, d = 0;
            const int region = CFaceDetectPlayFunction::RegionOfSubPicture(mode, sub);
            QCOMPARE(f.engine->SetFisheyeView(0, 0, mode, region, &a, &b, &c, &d, viewIndex,
                                              dewarped - 1, 0),
                     1);
            viewIndex += CFaceDetectPlayFunction::IsDewarpedRegion(region);
        }
        QCOMPARE(render->FisheyeMode(port), mode);
        // Two drawing passes: the surface has painted the layout.
        const qint64 draws = render->DrawCount();
        QVERIFY(QTest::qWaitFor([&] { return render->DrawCount() >= draws + 2; }, 5000));
        QCoreApplication::processEvents();
        const QImage shot = f.dialog->Cell(0)->grab().toImage();
        QCOMPARE(shot.size(), kCell);
        QVERIFY(shot.save(
            TestSupport::OutputDir() +
            QStringLiteral("/realplay-fisheye-mode-%1.png").arg(mode, 2, 10, QChar('0'))));
        // Each pane is framed by the render; the frames differ from one layout to the next.
        const auto panes = Sim::SimFisheyePicture::Panes(mode, QRect(QPoint(0, 0), kCell));
        QCOMPARE(panes.size(), count);
        const QRect last = panes.last().rect;
        QCOMPARE(QColor(shot.pixel(last.right(), last.center().y())), QColor(0x77, 0x77, 0x77));
        // The outlines of the dewarped views lie in the pane of the whole picture (the first
        // pane where the layout has none such, the centre of the 3 x 3 layouts).
        const int whole = mode == 2 ? 1 : mode == 9 ? 6 : mode == 10 || mode == 11 ? 4 : 0;
        const QRect wholePane = panes.value(whole).rect.adjusted(-2, -2, 2, 2);
        int outlinePoints = 0;
        const bool drawn = !f.site->IvsOverlayService()->CallsOf("SetRegions").isEmpty();
        for (const Pelm::OverlayShape& shape : f.site->IvsOverlayService()->Regions(port)) {
            if (!drawn)
                break;
            if (shape.style == 1 || shape.tag >= 10 || mode < 2 || mode > 11)
                continue;
            for (const QPoint& point : shape.points) {
                QVERIFY2(wholePane.contains(point), qPrintable(QStringLiteral("mode %1: (%2, %3)")
                                                                   .arg(mode)
                                                                   .arg(point.x())
                                                                   .arg(point.y())));
                ++outlinePoints;
            }
        }
        if (drawn && mode >= 2 && mode <= 11)
            QVERIFY(outlinePoints > 0);
        if (mode > 1)
            QVERIFY(shot != previous);
        previous = shot;
    }
    QVERIFY(f.engine->HasSavedFisheyeViews());
}

QTEST_MAIN(tst_FisheyeScreenshots)
#include "tst_FisheyeScreenshots.moc"
