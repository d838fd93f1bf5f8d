#include "PreviewFixture.h"
#include "TestEnvironment.h"

#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"

#include <Sim/SimFisheyePicture.h>
#include <Sim/SimIvsOverlayService.h>
#include <Sim/SimRenderService.h>

#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Orlenta;

namespace {

const qint64 kFisheyeDevice = 3000000001; ///< "Ramp Level -2" of the demo site is its channel 1
const char* const kFisheyeCamera = "3000000001$1$0$1";

/// Colours at the same 10 x 10 relative places of a pane: what the pane shows, whatever its size.
QVector<QRgb> signature(const QImage& shot, const QRect& pane)
{
    QVector<QRgb> colours;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column)
            colours << shot.pixel(pane.left() + pane.width() * column / 11,
                                  pane.top() + pane.height() * row / 11);
    return colours;
}

int distinct(QVector<QRgb> colours)
{
    std::sort(colours.begin(), colours.end());
    return int(std::unique(colours.begin(), colours.end()) - colours.begin());
}

/// The sub-picture that shows the whole picture and carries the outlines of the dewarped views.
int wholePictureSub(int mode)
{
    return mode == 2 ? 1 : mode == 9 ? 6 : mode == 10 || mode == 11 ? 4 : 0;
}

} // namespace

/// The demo site's fisheye camera opened from the device tree into the preview page's grid, shown
/// in each in-cell layout the engine offers in turn, with a screenshot of the grid window kept for
/// each.
class tst_FisheyeScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void demoSiteMarksOneFisheye();
    void everyLayoutShowsItsViews();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
};

void tst_FisheyeScreenshots::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
}

void tst_FisheyeScreenshots::demoSiteMarksOneFisheye()
{
    int fisheyes = 0;
    for (const Sim::SiteDevice& device : TestSupport::DemoSite().devices) {
        for (const Sim::SiteChannel& channel : device.channels) {
            if (channel.fisheye) {
                ++fisheyes;
                QCOMPARE(device.id, kFisheyeDevice);
                QCOMPARE(channel.number, 1);
            }
        }
    }
    QCOMPARE(fisheyes, 1);
}

void tst_FisheyeScreenshots::everyLayoutShowsItsViews()
{
    Sim::SiteDescription site = TestSupport::DemoSite();
    site.alarms.enabled = false;
    PreviewFixture f(site);
    f.page->resize(1440, 820);
    QVERIFY(QTest::qWaitForWindowExposed(f.page.get()));
    CFaceDetectRealPlayCtrl* control = f.Control();
    // One window fills the grid, as after the page's single-window split button.
    auto* single = f.Main()->findChild<QPushButton*>("btnSplit1");
    QVERIFY(single);
    single->click();
    QCOMPARE(control->GetWndCount(), 1);
    f.OpenByTree(0, kFisheyeDevice, 1);
    QVERIFY(f.WaitPlaying(0));
    QCOMPARE(f.Info(0).cameraId, std::string(kFisheyeCamera));

    CFaceDetectPlayFunction* engine = control->Engine();
    Sim::SimRenderService* render = f.site->RenderService();
    Sim::SimIvsOverlayService* overlay = f.site->IvsOverlayService();
    const int port = f.Info(0).renderPort;
    QVERIFY(render->IsFisheyePort(port));
    auto* grid = control->PlayDlg()->findChild<QVideoWindow*>();
    QWidget* surface = QWidget::find(f.Info(0).window);
    QVERIFY(grid && surface);
    const QRect picture(surface->mapTo(grid, QPoint(0, 0)), surface->size());
    QVERIFY(picture.width() > 600 && picture.height() > 300);

    QImage previous;
    for (int mode = 0; mode <= 14; ++mode) {
        // Entering a layout marks it in the window's record and clears what the previous one
        // drew; then every view is configured, the dewarped ones numbered so that the last of
        // them draws the outlines of all.
        WndPlayInfo info = f.Info(0);
        info.layoutA = mode;
        QCOMPARE(control->SetPlayWndInfo(0, &info), 0);
        control->SetWndLayoutMode(0, mode);
        engine->RestoreFisheyeViews(0, 0, mode);
        for (const Pelm::OverlayShape& shape : overlay->VisibleRegions(port))
            QCOMPARE(shape.points, QVector<QPoint>{QPoint(-1, -1)});
        overlay->ClearCalls();
        const int count = CFaceDetectPlayFunction::SubPictureCount(mode);
        int dewarped = 0;
        for (int sub = 0; sub < count; ++sub)
            dewarped += CFaceDetectPlayFunction::IsDewarpedRegion(
                CFaceDetectPlayFunction::RegionOfSubPicture(mode, sub));
        int viewIndex = 0;
        for (int sub = 0; sub < count; ++sub) {
            int a = 0, b = 0, c = 0, d = 0;
            const int region = CFaceDetectPlayFunction::RegionOfSubPicture(mode, sub);
            QCOMPARE(engine->SetFisheyeView(0, 0, mode, region, &a, &b, &c, &d, viewIndex,
                                            dewarped - 1, 0),
                     1);
            viewIndex += CFaceDetectPlayFunction::IsDewarpedRegion(region);
        }
        QCOMPARE(render->FisheyeMode(port), mode);
        // Two drawing passes: the surface has painted the layout and its overlay.
        const qint64 draws = render->DrawCount();
        QVERIFY(QTest::qWaitFor([&] { return render->DrawCount() >= draws + 2; }, 5000));
        QCoreApplication::processEvents();
        const QImage shot = grid->grab().toImage();
        QCOMPARE(shot.size(), grid->size());
        QVERIFY(shot.save(
            TestSupport::OutputDir() +
            QStringLiteral("/realplay-fisheye-mode-%1.png").arg(mode, 2, 10, QChar('0'))));

        // Each pane is a region of its own: framed, not empty, and every view shows another part
        // of the scene.
        const auto panes = Sim::SimFisheyePicture::Panes(mode, QRect(QPoint(0, 0), picture.size()));
        QCOMPARE(panes.size(), count);
        QVector<QVector<QRgb>> views;
        for (const Sim::SimFisheyePicture::Pane& pane : panes) {
            const QRect rect = pane.rect.translated(picture.topLeft());
            QCOMPARE(QColor(shot.pixel(rect.right(), rect.center().y())), QColor(0x77, 0x77, 0x77));
            const QVector<QRgb> colours = signature(shot, rect);
            QVERIFY2(distinct(colours) >= 3, qPrintable(QStringLiteral("mode %1").arg(mode)));
            if (pane.kind != 4) {
                QVERIFY2(!views.contains(colours), qPrintable(QStringLiteral("mode %1").arg(mode)));
                views << colours;
            }
        }

        // The camera's name and time lie inside one pane, one at its top, one at its bottom.
        const QRect captioned =
            panes.at(Sim::SimFisheyePicture::CaptionPane(mode)).rect.translated(picture.topLeft());
        const QRgb caption = Sim::SimFisheyePicture::CaptionColor().rgb();
        int top = 0, bottom = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixel(x, y) != caption)
                    continue;
                QVERIFY2(captioned.adjusted(1, 1, -1, -1).contains(x, y),
                         qPrintable(QStringLiteral("mode %1: (%2, %3)").arg(mode).arg(x).arg(y)));
                ++(y < captioned.center().y() ? top : bottom);
            }
        }
        QVERIFY(top > 0 && bottom > 0);

        // The outlines of the dewarped views lie on the round picture.
        if (mode <= 11)
            QCOMPARE(panes.at(wholePictureSub(mode)).kind, 4);
        const QRect wholePane = panes.value(wholePictureSub(mode)).rect.adjusted(-2, -2, 2, 2);
        int outlinePoints = 0;
        const bool drawn = !overlay->CallsOf("SetRegions").isEmpty();
        for (const Pelm::OverlayShape& shape : overlay->Regions(port)) {
            if (!drawn || shape.style == 1 || shape.tag >= 10 || mode < 2 || mode > 11)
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
    control->SetWndLayoutMode(0, 15);
    QVERIFY(engine->HasSavedFisheyeViews());
}

QTEST_MAIN(tst_FisheyeScreenshots)
#include "tst_FisheyeScreenshots.moc"
