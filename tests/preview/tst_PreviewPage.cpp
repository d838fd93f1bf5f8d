#include "Common/CCardPicture.h"
#include "FaceEventViews/CFaceDetectPicScene.h"
#include "FaceEventViews/CFaceDetectPicView.h"
#include "PreviewMainWnd/CFaceDetectMainWnd.h"
#include "PreviewMainWnd/CFaceDetectPreviewCtrl.h"
#include "PreviewMainWnd/CFaceDetectRealPlayCtrl.h"
#include "PreviewMainWnd/CFaceDetectVideoPlayDlg.h"
#include "PreviewMainWnd/CFaceDetectPlayWnd.h"
#include "PreviewMainWnd/CGroupTreeManager.h"
#include "PreviewMainWnd/QSinglePlayMnger.h"
#include "PreviewMainWnd/QVideoWindow.h"
#include "PreviewMainWnd/QWndManager.h"

#include "ListCards.h"
#include "SiteBuilders.h"
#include "TestEnvironment.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnLogic/DeviceInfoRecord.h>
#include <Sim/SimRenderSurface.h>
#include <Sim/SimSite.h>

#include <QThreadPool>
#include <QtTest>

#include <memory>

using namespace Orlenta;

/// The "Video preview" page on the simulated demo site: cameras opened from the device tree play
/// in the grid while face snapshots and recognitions arrive in the two lists.
class tst_PreviewPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void liveVideoBesideFaceCards();

private:
    /// Double-clicks the tree node of the device's channel.
    void doubleClickChannel(qint64 deviceId, int channelNo);
    int cardCount(const char* list) const;

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<Sim::SimSite> m_site;
    ResourceManagerList m_resources;
    std::unique_ptr<CFaceDetectPreviewCtrl> m_page;
};

void tst_PreviewPage::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
}

void tst_PreviewPage::init()
{
    const QString faces = m_env->WorkDir() + "/faces";
    QVERIFY(m_env->WriteConfigFile("SystemConfig.ini",
                                   "[FileConfig]\nFacePath=" + faces.toUtf8() + "\n"));
    Sim::SiteDescription site = TestSupport::DemoSite();
    site.alarms.enabled = false;
    m_site = std::make_unique<Sim::SimSite>(site);
    m_resources = m_site->Resources();
    m_page = std::make_unique<CFaceDetectPreviewCtrl>();
    m_page->resize(1280, 620);
    m_page->SetResourceManager(&m_resources);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void tst_PreviewPage::cleanup()
{
    m_page.reset();
    m_site.reset();
}

void tst_PreviewPage::doubleClickChannel(qint64 deviceId, int channelNo)
{
    CFaceDetectMainWnd* mainWnd = m_page->MainWnd();
    DeviceInfoRecord device;
    QCOMPARE(m_site->DeviceManager()->GetDeviceInfo(deviceId, &device), 0);
    for (int64_t channelId : device.channelIds) {
        ChannelInfoRecord channel;
        if (m_site->DeviceManager()->GetChannelInfo(channelId, &channel) == 0 &&
            channel.channelNo == channelNo && channel.channelType == 1) {
            QuarnComponent::GroupTreeCtrl* tree = mainWnd->TreeCtrl();
            const QModelIndex index =
                tree->IndexOf(m_site->DeviceTreeModel()->GetItem(3, channelId));
            QVERIFY(index.isValid());
            emit tree->SignalDblClicked(index);
            return;
        }
    }
    QFAIL("no such channel");
}

int tst_PreviewPage::cardCount(const char* list) const
{
    auto* view = m_page->findChild<CFaceDetectPicView*>(list);
    return view ? CardsIn(view->GetScene()) : -1;
}

void tst_PreviewPage::liveVideoBesideFaceCards()
{
    CFaceDetectMainWnd* mainWnd = m_page->MainWnd();
    CFaceDetectRealPlayCtrl* control = mainWnd->RealPlayCtrl();
    for (int channel = 0; channel < 4; ++channel)
        doubleClickChannel(1001, channel);
    for (int wnd = 0; wnd < 4; ++wnd) {
        QTRY_COMPARE_WITH_TIMEOUT(
            [&] {
                WndPlayInfo info;
                control->GetPlayWndInfo(wnd, &info);
                return info.state;
            }(),
            int(WndStatePlaying), 10000);
        OpenVideoInfo entry;
        QVERIFY(mainWnd->OpenVideoTable().GetOpenVideoInfo(wnd, entry));
        QCOMPARE(QString::fromStdString(entry.cameraId), TestSupport::CameraId(1001, wnd));
    }

    // Two snapshots of a stranger and a recognition, from cameras the grid shows.
    Sim::FaceAlarmSource* source = m_site->FaceAlarms();
    Sim::SimHalvikAlarm* alarm = m_site->HalvikSdk()->Alarm();
    for (int person = 0; person < 2; ++person)
        for (Sim::FaceAlarm& picture : source->MakeDetectionGroup(person, person, person == 1))
            alarm->Send(std::move(picture));
    alarm->Send(source->MakeRecognition(2, 3));
    QVERIFY(alarm->WaitIdle());
    QTRY_VERIFY(cardCount("wgtDetectPicLists") >= 2);
    QTRY_VERIFY(cardCount("wgtFaceRecog") >= 1);

    // Every window shows its camera's picture: a window counts as playing on its first stream
    // data, its picture comes with the next draw.
    CFaceDetectVideoPlayDlg* dialog = control->PlayDlg();
    QImage picture;
    const auto ceilingColour = [&](int wnd) {
        // The picture's dark ceiling band, a little below the top of the window's render
        // surface (which sits centred in its cell in the picture's own aspect).
        const QWidget* surface = dialog->VideoWindow()->Manager()->Cell(wnd)->PlayWnd();
        const QPoint inside =
            surface->mapTo(m_page.get(), QPoint(surface->width() / 2, surface->height() / 12));
        return picture.pixelColor(inside);
    };
    for (int wnd = 0; wnd < 4; ++wnd) {
        QTRY_COMPARE((picture = m_page->grab().toImage(), ceilingColour(wnd)),
                     Sim::SimRenderSurface::BackgroundColor());
    }
    // With the cards' pictures in.
    CCardPicture::DecodePool()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_page->grab().save(TestSupport::OutputDir() + "/preview-page.png"));

    // The device tree slides open over the recognition list.
    auto* strip = mainWnd->findChild<CGroupTreeManager*>();
    QVERIFY(strip);
    strip->OnBtnClicked();
    QVERIFY(strip->IsTreeShown());
    auto* tree = mainWnd->findChild<QuarnComponent::GroupTreeCtrl*>();
    QVERIFY(tree && tree->isVisible());
    QVERIFY(m_page->grab().save(TestSupport::OutputDir() + "/preview-page-tree.png"));
}

QTEST_MAIN(tst_PreviewPage)
#include "tst_PreviewPage.moc"
