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
    void init();
    void cleanup();
    void demoSiteMarksOneFisheye();
    void everyLayoutShowsItsViews();

private:
    /// Enters a layout as a caller does: marks it in the window's record, clears what the previous
    /// one drew and configures every view, numbering the dewarped ones so that the last of them
    /// draws the outlines of all.
    void showLayout(int mode);
    /// Each pane is a region of its own: framed, not empty, and every view shows another part of
    /// the scene.
    void checkPanes(const QImage& shot, int mode);
    /// The camera's name and time lie inside one pane, one line at its top, one at its bottom.
    void checkCaption(const QImage& shot, int mode);
    /// The outlines of the dewarped views lie on the round picture.
    void checkOutlines(int mode);

    QVector<Sim::SimFisheyePicture::Pane> panes(int mode) const;
    int port() const { return m_f->Info(0).renderPort; }

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<PreviewFixture> m_f;
    QVideoWindow* m_grid = nullptr;
    QRect m_picture; ///< the window's render surface in the grid
};

void tst_FisheyeScreenshots::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
}

void tst_FisheyeScreenshots::init()
{
    Sim::SiteDescription site = TestSupport::DemoSite();
    site.alarms.enabled = false;
    m_f = std::make_unique<PreviewFixture>(site);
    m_f->page->resize(1440, 820);
    QVERIFY(QTest::qWaitForWindowExposed(m_f->page.get()));
}

void tst_FisheyeScreenshots::cleanup()
{
    m_f.reset();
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
    CFaceDetectRealPlayCtrl* control = m_f->Control();
    // One window fills the grid, as after the page's single-window split button.
    auto* single = m_f->Main()->findChild<QPushButton*>("btnSplit1");
    QVERIFY(single);
    single->click();
    QCOMPARE(control->GetWndCount(), 1);
    m_f->OpenByTree(0, kFisheyeDevice, 1);
    QVERIFY(m_f->WaitPlaying(0));
    QCOMPARE(m_f->Info(0).cameraId, std::string(kFisheyeCamera));
    Sim::SimRenderService* render = m_f->site->RenderService();
    QVERIFY(render->IsFisheyePort(port()));
    m_grid = control->PlayDlg()->findChild<QVideoWindow*>();
    QWidget* surface = QWidget::find(m_f->Info(0).window);
    QVERIFY(m_grid && surface);
    m_picture = QRect(surface->mapTo(m_grid, QPoint(0, 0)), surface->size());
    QVERIFY(m_picture.width() > 600 && m_picture.height() > 300);

    QImage previous;
    for (int mode = 0; mode <= 14; ++mode) {
        showLayout(mode);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(render->FisheyeMode(port()), mode);
        // Two drawing passes: the surface has painted the layout and its overlay.
        const qint64 draws = render->DrawCount();
        QVERIFY(QTest::qWaitFor([&] { return render->DrawCount() >= draws + 2; }, 5000));
        QCoreApplication::processEvents();
        const QImage shot = m_grid->grab().toImage();
        QCOMPARE(shot.size(), m_grid->size());
        QVERIFY(shot.save(
            TestSupport::OutputDir() +
            QStringLiteral("/realplay-fisheye-mode-%1.png").arg(mode, 2, 10, QChar('0'))));
        checkPanes(shot, mode);
        checkCaption(shot, mode);
        checkOutlines(mode);
        if (QTest::currentTestFailed())
            return;
        if (mode > 1)
            QVERIFY(shot != previous);
        previous = shot;
    }
    control->SetWndLayoutMode(0, 15);
    QVERIFY(control->Engine()->HasSavedFisheyeViews());
}

void tst_FisheyeScreenshots::showLayout(int mode)
{
    CFaceDetectRealPlayCtrl* control = m_f->Control();
    Sim::SimIvsOverlayService* overlay = m_f->site->IvsOverlayService();
    WndPlayInfo info = m_f->Info(0);
    info.layoutA = mode;
    QCOMPARE(control->SetPlayWndInfo(0, &info), 0);
    control->SetWndLayoutMode(0, mode);
    control->Engine()->RestoreFisheyeViews(0, 0, mode);
    for (const Pelm::OverlayShape& shape : overlay->VisibleRegions(port()))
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
        QCOMPARE(control->Engine()->SetFisheyeView(0, 0, mode, region, &a, &b, &c, &d, viewIndex,
                                                   dewarped - 1, 0),
                 1);
        viewIndex += CFaceDetectPlayFunction::IsDewarpedRegion(region);
    }
}

QVector<Sim::SimFisheyePicture::Pane> tst_FisheyeScreenshots::panes(int mode) const
{
    auto list = Sim::SimFisheyePicture::Panes(mode, QRect(QPoint(0, 0), m_picture.size()));
    for (Sim::SimFisheyePicture::Pane& pane : list)
        pane.rect.translate(m_picture.topLeft());
    return list;
}

void tst_FisheyeScreenshots::checkPanes(const QImage& shot, int mode)
{
    const auto list = panes(mode);
    QCOMPARE(list.size(), CFaceDetectPlayFunction::SubPictureCount(mode));
    QVector<QVector<QRgb>> views;
    for (const Sim::SimFisheyePicture::Pane& pane : list) {
        const QRect& rect = pane.rect;
        QCOMPARE(QColor(shot.pixel(rect.right(), rect.center().y())), QColor(0x77, 0x77, 0x77));
        const QVector<QRgb> colours = signature(shot, rect);
        QVERIFY2(distinct(colours) >= 3, qPrintable(QStringLiteral("mode %1").arg(mode)));
        if (pane.kind != 4) {
            QVERIFY2(!views.contains(colours), qPrintable(QStringLiteral("mode %1").arg(mode)));
            views << colours;
        }
    }
}

void tst_FisheyeScreenshots::checkCaption(const QImage& shot, int mode)
{
    const QRect captioned = panes(mode).at(Sim::SimFisheyePicture::CaptionPane(mode)).rect;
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
}

void tst_FisheyeScreenshots::checkOutlines(int mode)
{
    Sim::SimIvsOverlayService* overlay = m_f->site->IvsOverlayService();
    if (mode < 2 || mode > 11 || overlay->CallsOf("SetRegions").isEmpty())
        return;
    // Overlay points are pixels of the render surface.
    const auto list = Sim::SimFisheyePicture::Panes(mode, QRect(QPoint(0, 0), m_picture.size()));
    QCOMPARE(list.at(wholePictureSub(mode)).kind, 4);
    const QRect whole = list.at(wholePictureSub(mode)).rect.adjusted(-2, -2, 2, 2);
    int points = 0;
    for (const Pelm::OverlayShape& shape : overlay->Regions(port())) {
        if (shape.style == 1 || shape.tag >= 10)
            continue;
        for (const QPoint& point : shape.points) {
            QVERIFY2(
                whole.contains(point),
                qPrintable(
                    QStringLiteral("mode %1: (%2, %3)").arg(mode).arg(point.x()).arg(point.y())));
            ++points;
        }
    }
    QVERIFY(points > 0);
}

QTEST_MAIN(tst_FisheyeScreenshots)
#include "tst_FisheyeScreenshots.moc"
