/*
 * Drives the whole capture search page against a simulated site and a local recognition database,
 * and compares what the page shows with the requests the simulator recorded. Each test gets a
 * fresh site and page from init, while the environment and the people are made once and shared. A
 * device search follows a fixed path: choose channels, load a picture, wait for its crops, select
 * one, search. File dialogs, message boxes and the wait limit are scripted through process-wide
 * state, which has to be set before the action that uses it and is cleared in cleanup.
 */
#include "Search/CCaptureSearch.h"

#include "Common/CPageComponent.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "Search/CAgeSearchComponent.h"
#include "Search/CCaptureSearchListView.h"
#include "Search/CCaptureSearchReport.h"
#include "Search/CDetectFacePicScene.h"
#include "Search/CDetectFacePicWgt.h"
#include "Search/CDetectFaceSearchItem.h"
#include "Search/ZtLabel.h"

#include "Notices.h"
#include "SiteBuilders.h"
#include "SpreadsheetReadBack.h"
#include "TestEnvironment.h"
#include "ui_CAgeSearchComponent.h"
#include "ui_CCaptureSearch.h"

#include <Sim/FacePictureMaker.h>
#include <Sim/SimSite.h>
#include <UICommonMdl/YxComboBox.h>
#include <UICommonMdl/ZtImpPushButton.h>
#include <ZtGUI/ZtCheckBox.h>
#include <ZtGUI/ZtDateTimeCalendar.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtLineEdit.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtSingleton.h>
#include <ZtGUI/ZtSpinBox.h>
#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <Halvik/FaceFindMessages.h>
#include <Halvik/FindPageRequest.h>

#include <QDir>
#include <QGraphicsView>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace Orlenta;

using TestSupport::Notices;
using TestSupport::NoticeTexts;

namespace {

const qint64 kFaceDevice = 31; // type 2: device search
const qint64 kRecorder = 32;   // type 1: local search only

// Describes two devices that differ in type, which decides how the page searches. Choosing the
// recorder puts the page into mode 1 and disables the picture label; the face device allows a
// search by picture.
Sim::SiteDescription site()
{
    auto channel = [](int number) {
        return TestSupport::Channel(number, QStringLiteral("Entrance %1").arg(number));
    };
    Sim::SiteDevice face = TestSupport::Device(kFaceDevice, QStringLiteral("Lobby face unit"),
                                               {channel(1), channel(2)});
    face.type = 2;
    Sim::SiteDevice recorder =
        TestSupport::Device(kRecorder, QStringLiteral("Yard recorder"), {channel(1)});
    recorder.type = 1;
    Sim::SiteDescription d;
    d.devices = {face, recorder};
    return d;
}

} // namespace

// The page holds a pointer to m_resources, which comes from m_site. The member order therefore
// matters: the page is declared after both and is destroyed before them.
class tst_CaptureSearchPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void deviceSearchByAFaceOfASitePicture();
    void totals_data();
    void totals();
    void pagesOfTheDevice();
    void foreignAnswersAreIgnored();
    void exportAllOfTheDevice();
    void exportAllLeavesThePageOnScreen();
    void pagingAfterAnotherDeviceStartsOver();
    void pictureAnswersKeepTheOtherCards();
    void localSearchAndReport();
    void ageOrderIsChecked();
    void allBoxFollowsTheCards();
    void deviceObserverTellsDeviceChanges();
    void destructionEmptiesTheCache();
    void conditionsFitTheDemoWindow();

private:
    void pickPicture(const QByteArray& jpeg);
    void selectCrop(int index);
    /// Five snapshots, a find of 45 records, and a device search of the channels by the face of a
    /// picture of the third person.
    void searchFortyFiveByAFace(const QList<QPair<int64_t, int>>& channels);
    // The pointer belongs to the current site and is valid only between init and cleanup.
    Sim::SimHalvikIntelligent* sim() { return m_site->HalvikSdk()->Intelligent(); }
    void addSnapshots(int count);

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<Sim::SimSite> m_site;
    ResourceManagerList m_resources;
    std::unique_ptr<CCaptureSearch> m_page;
    QList<Sim::SyntheticPerson> m_people;
};

void tst_CaptureSearchPage::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
    m_people = Sim::SyntheticPerson::MakePeople(6, 21);
}

// Builds a new site and page. One test also calls it directly to start over; the old page must be
// gone by then, because replacing m_site destroys the old site, which that page would still be
// using.
void tst_CaptureSearchPage::init()
{
    m_site = std::make_unique<Sim::SimSite>(site());
    m_resources = m_site->Resources();
    m_page = std::make_unique<CCaptureSearch>();
    m_page->SetResourceManager(&m_resources);
    m_page->resize(1500, 1000);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // Cleared after the page is shown, so that the tests see only notices caused by their own
    // steps.
    Notices()->ClearNotifications();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({});
    // A long limit for tests that expect answers. Tests that expect none shorten it, or they would
    // wait the full time.
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(20000);
}

// Qt Test runs this after a failed test as well, so scripts and limits do not leak into the next
// one. The page goes first because it still uses the site's resources.
void tst_CaptureSearchPage::cleanup()
{
    m_page.reset();
    m_site.reset();
    ZtGUI::ZtFileDialog::ClearScript();
    ZtGUI::ZtMessageBox::ClearScript();
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(0);
}

// Adds snapshots spaced ten minutes apart going back from now, so index 0 is the newest and index
// 29 lies five hours back. Channels alternate between 1 and 2 and the six people repeat in turn:
// index 7 is on channel 2 and shows person 1 with person 2 as the other.
void tst_CaptureSearchPage::addSnapshots(int count)
{
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < count; ++i) {
        Sim::SimSnapshot s;
        s.device = kFaceDevice;
        s.channel = 1 + i % 2;
        s.cameraName = QStringLiteral("Entrance %1").arg(s.channel);
        s.time = now.addSecs(-600 * (i + 1));
        s.person = m_people.at(i % m_people.size());
        s.other = m_people.at((i + 1) % m_people.size());
        s.variant = i;
        s.sex = s.person.sex;
        s.age = 20 + i;
        s.expression = 8;
        sim()->Snapshots()->Add(s);
    }
}

// Loads a picture into the page as the operator does: the label click, the file dialog.
void tst_CaptureSearchPage::pickPicture(const QByteArray& jpeg)
{
    // The name is fixed and the file is overwritten on each call. A test that loads the same
    // picture again relies on this path.
    const QString file = m_env->WorkDir() + QStringLiteral("/site picture.jpg");
    QFile out(file);
    // A failing check leaves only this helper, not the test that called it.
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(jpeg) == jpeg.size());
    out.close();
    ZtGUI::ZtFileDialog::SetScriptedChoices({file});
    QTest::mouseClick(m_page->Form().lblDetectFace, Qt::LeftButton);
}

// Selects a crop by clicking inside it. The crops arrive asynchronously, so callers first wait for
// GetPicCount; otherwise the index may lie outside the item list.
void tst_CaptureSearchPage::selectCrop(int index)
{
    CDetectFacePicWgt* strip = m_page->Form().wgtDetectPhoto;
    QGraphicsItem* item = strip->Scene()->items(Qt::AscendingOrder).at(index);
    QTest::mouseClick(strip->View()->viewport(), Qt::LeftButton, {},
                      strip->View()->mapFromScene(item->mapToScene(QPointF(27, 30))));
}

// Leaves the page showing the first 20 records of a find. A failed check in here only returns to
// the caller, which is why callers ask currentTestFailed before they go on.
void tst_CaptureSearchPage::searchFortyFiveByAFace(const QList<QPair<int64_t, int>>& channels)
{
    addSnapshots(5);
    // The scripted total replaces the number of matching snapshots: five snapshots still give 45
    // records, in pages of 20, 20 and 5.
    sim()->CaptureFind()->SetScriptedTotal(45);
    // The channels come first because the picture label takes clicks only while a device with
    // picture search is chosen.
    m_page->OnGetDevChannl(channels);
    pickPicture(Sim::FacePictureMaker::Jpeg(Sim::FacePictureMaker::Face(m_people.at(2), 0)));
    // The picture shows one face but was not registered with the simulator, which then answers
    // with its fixed set of two.
    QTRY_COMPARE(m_page->Form().wgtDetectPhoto->GetPicCount(), 2);
    selectCrop(0);
    m_page->OnSearchFaceInfo();
}

void tst_CaptureSearchPage::deviceSearchByAFaceOfASitePicture()
{
    addSnapshots(30);
    // A scene the site drew: the device finds the two people in it.
    const QList<Sim::SyntheticPerson> scenePeople{m_people.at(0), m_people.at(1)};
    const QByteArray scene = Sim::FacePictureMaker::Jpeg(Sim::FacePictureMaker::Scene(
        QStringLiteral("Entrance 1"), QDateTime::currentDateTime(), scenePeople, 4));
    // Registers the boxes that belong to exactly this picture. The people and the last argument
    // must be the same as in the Scene call, or the boxes would not fit the drawing.
    sim()->Snapshots()->AddKnownPicture(scene, Sim::SnapshotStore::SceneBoxes(scenePeople, 4));

    m_page->OnGetDevChannl({{kFaceDevice, 1}, {kFaceDevice, 2}});
    QVERIFY(m_page->Form().lblDetectFace->isEnabled());
    pickPicture(scene);
    QTRY_COMPARE(m_page->Form().wgtDetectPhoto->GetPicCount(), 2);
    QVERIFY(m_page->Form().spinSimilary->isEnabled());
    // Crops alone are not enough: Search stays disabled until one of them is selected.
    QVERIFY(!m_page->Form().pBntSearch->isEnabled());
    selectCrop(0);
    QVERIFY(m_page->Form().pBntSearch->isEnabled());
    // A selected crop makes this a search by face, and the sex condition is switched off.
    QVERIFY(!m_page->Form().cmbSex->isEnabled());

    QTest::mouseClick(m_page->Form().pBntSearch, Qt::LeftButton);
    QCOMPARE(m_page->SearchMode(), 0);
    // 30 snapshots exist, but a search loads only the first page of 20.
    QCOMPARE(m_page->ShownRecords().size(), size_t(20));
    QTRY_COMPARE(m_page->ListView()->Cards().size(), 20);
    const auto starts = sim()->CaptureFind()->Starts();
    // Both channels go into a single find rather than one find for each channel.
    QCOMPARE(starts.size(), size_t(1));
    QCOMPARE(starts[0].channels, (std::vector<int32_t>{1, 2}));
    QVERIFY(starts[0].pictureBytes > 0);
    // The size stated in the request must equal the number of picture bytes that arrived.
    QCOMPARE(starts[0].described, uint32_t(starts[0].pictureBytes));
    const auto pages = sim()->CaptureFind()->Pages();
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(pages[0].first, 0);
    QCOMPARE(pages[0].count, 20);
    QCOMPARE(pages[0].tag1, 1);
    QCOMPARE(pages[0].tag2, 0);
    for (const FaceData_info& r : m_page->ShownRecords()) {
        // No retry here: the face pictures must be on disk and complete by the time the search
        // returns.
        QVERIFY(QImage(QString::fromStdString(r.DETECT_PICPATH)).size() == QSize(200, 250));
        QCOMPARE(r.DEVICE_CODE, int64_t(kFaceDevice));
        QVERIFY(r.SEARCH_CODE >= 50);
        QCOMPARE(r.CHANNELNAME, "Entrance " + std::to_string(r.DEVICE_CHANNEL));
    }
    QCOMPARE(m_page->Form().wgtPageCom->GetCurrentPage(), 1);

    QDir().mkpath(TestSupport::OutputDir());
    const QString shot = TestSupport::OutputDir() + QStringLiteral("/capture-search-device.png");
    QVERIFY(m_page->grab().save(shot));
}

// A total of -1 stands for a failed find and 0 for an empty one. The third row delivers its 0
// through SetTotalLater and must end in the same notice as the second.
void tst_CaptureSearchPage::totals_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("later");
    QTest::addColumn<QString>("notice");
    QTest::newRow("failed") << -1 << false << "The capture search failed!";
    QTest::newRow("empty") << 0 << false << "The capture search result is empty!";
    QTest::newRow("empty, total in 530") << 0 << true << "The capture search result is empty!";
}

void tst_CaptureSearchPage::totals()
{
    QFETCH(int, total);
    QFETCH(bool, later);
    QFETCH(QString, notice);
    // Snapshots are present, so the failure or empty result can come only from the scripted total.
    addSnapshots(3);
    sim()->CaptureFind()->SetScriptedTotal(total);
    sim()->CaptureFind()->SetTotalLater(later);
    m_page->OnGetDevChannl({{kFaceDevice, 1}});
    pickPicture(Sim::FacePictureMaker::Jpeg(Sim::FacePictureMaker::Face(m_people.at(2), 0)));
    QTRY_COMPARE(m_page->Form().wgtDetectPhoto->GetPicCount(), 2); // the fixed set
    selectCrop(1);
    m_page->OnSearchFaceInfo();
    QCOMPARE(NoticeTexts(), QStringList{notice});
    // Without a positive total the page must not ask for any records.
    QVERIFY(sim()->CaptureFind()->Pages().empty());
    QVERIFY(m_page->ShownRecords().empty());
}

void tst_CaptureSearchPage::pagesOfTheDevice()
{
    searchFortyFiveByAFace({{kFaceDevice, 1}, {kFaceDevice, 2}});
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_page->ShownRecords().size(), size_t(20));
    // Page 3 starts at record (3 - 1) * 20 = 40, which leaves 45 - 40 = 5 records.
    m_page->OnChangePage(3, 20);
    QCOMPARE(m_page->ShownRecords().size(), size_t(5));
    QCOMPARE(sim()->CaptureFind()->Pages().back().first, 40);
    QTRY_COMPARE(m_page->ListView()->Cards().size(), 5);
    // Cache files of different pages do not overwrite each other.
    QDir cache(CCaptureSearch::CacheFolder());
    // Pages 1 and 3 were loaded and page 2 was not, so 20 + 5 = 25 scene pictures are expected.
    // The count works because destroying the previous test's page empties the folder. The retry
    // allows for scene pictures that arrive after the records.
    QTRY_COMPARE(cache.entryList({"*GlobalPic.jpg"}, QDir::Files).size(), 25);
}

void tst_CaptureSearchPage::foreignAnswersAreIgnored()
{
    addSnapshots(5);
    sim()->CaptureFind()->SetScriptedTotal(45);
    m_page->OnGetDevChannl({{kFaceDevice, 1}});
    // While another page is shown, detection answers are not the capture page's.
    m_page->SetCurrentPage(2);
    pickPicture(Sim::FacePictureMaker::Jpeg(Sim::FacePictureMaker::Face(m_people.at(2), 0)));
    // Waiting for the simulator and then processing events makes sure the answers were delivered
    // and turned down. Without both steps the count of 0 could just mean that they were still on
    // their way.
    QVERIFY(sim()->WaitIdle(5000));
    QCoreApplication::processEvents();
    QCOMPARE(m_page->Form().wgtDetectPhoto->GetPicCount(), 0);
    m_page->SetCurrentPage(1);
    // The file from the first pick is chosen again without being rewritten. Detection must run
    // anew although the path has not changed.
    ZtGUI::ZtFileDialog::SetScriptedChoices(
        {m_env->WorkDir() + QStringLiteral("/site picture.jpg")});
    QTest::mouseClick(m_page->Form().lblDetectFace, Qt::LeftButton); // the same picture again
    QTRY_COMPARE(m_page->Form().wgtDetectPhoto->GetPicCount(), 2);
    selectCrop(0);
    m_page->OnSearchFaceInfo();
    QCOMPARE(m_page->ShownRecords().size(), size_t(20));

    // Another owner's page of the same find, answered before the capture page's own.
    sim()->SetAnswerDelayMs(100);
    FindPageRequest foreign;
    foreign.handle = sim()->CaptureFind()->Pages().back().handle;
    // The foreign page uses the same find but starts at 40 and so holds only 5 records. If the
    // capture page took it for its own page 2, it would show 5 instead of 20.
    foreign.first = 40;
    QCOMPARE(sim()->DoFindFaceRecognition(kFaceDevice, 0, &foreign, 0, 1), 0);
    m_page->OnChangePage(2, 20);
    QCOMPARE(m_page->ShownRecords().size(), size_t(20));

    // Pages that belong to no find are dropped: the wait ends at its limit, nothing is shown.
    sim()->SetAnswerDelayMs(0);
    sim()->CaptureFind()->SetLinkState(6);
    // No usable answer will come, so a short limit ends the wait quickly.
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(300);
    m_page->OnChangePage(3, 20);
    QVERIFY(m_page->ShownRecords().empty());
}

// Exports a find of 45 records, checks the requests, the report and its pictures, and then repeats
// the export with page messages dropped.
void tst_CaptureSearchPage::exportAllOfTheDevice()
{
    searchFortyFiveByAFace({{kFaceDevice, 1}});
    if (QTest::currentTestFailed())
        return;

    // The report is kept beside the screenshots, with its pictures.
    QTemporaryDir out;
    const QString report = TestSupport::OutputDir() + QStringLiteral("/capture-device-report.xlsx");
    const QDir pictures(TestSupport::OutputDir() +
                        QStringLiteral("/capture-device-report_pictures"));
    QFile::remove(report);
    // Both the report and its picture folder outlive a test run, so leftovers are removed first;
    // otherwise the checks for existence and number could pass on old files.
    QDir(pictures.path()).removeRecursively();
    ZtGUI::ZtFileDialog::SetScriptedChoices({report});
    m_page->OnBtnExportAll();
    QVERIFY(QFile::exists(report));
    std::vector<int> firsts;
    for (const auto& p : sim()->CaptureFind()->Pages())
        firsts.push_back(p.first);
    // The first 0 is the page the search put on screen. The export then collects the find again
    // from the start: 0, 20 and 40.
    QCOMPARE(firsts, (std::vector<int>{0, 0, 20, 40}));
    QCOMPARE(Notices()->Notifications().last().text,
             QStringLiteral("Export person face info successful!"));
    QCOMPARE(Notices()->Notifications().last().file, report);
    // The pictures lie beside the report, where the cache's emptying does not reach them.
    QTRY_COMPARE(pictures.entryList(QDir::Files).size(), 90);
    // Destroying the page empties its cache, so the second count shows that the report's pictures
    // do not depend on it.
    m_page.reset();
    QCOMPARE(pictures.entryList(QDir::Files).size(), 90);
    // Reading the report back needs an installed program. Without it only this block is left out
    // and the rest of the test still runs.
    if (!QStandardPaths::findExecutable("soffice").isEmpty()) {
        // Device results have no event type: ten columns, one row per record of the find.
        const QList<QStringList> rows = TestSupport::ReadSpreadsheetBack(report, out.path());
        // Two heading rows come before the records, so record 0 is in rows[2] and record 44 in
        // rows[46].
        QCOMPARE(rows.size(), 2 + 45);
        QCOMPARE(rows[1].size(), 10);
        QCOMPARE(rows[1][2], QStringLiteral("Gender"));
        const QString capture = rows[2][8];
        // The slash at the end keeps a folder whose name merely begins the same from matching.
        QVERIFY2(capture.startsWith(QUrl::fromLocalFile(pictures.path()).toString() + "/"),
                 qPrintable(capture));
        QVERIFY(QFile::exists(QUrl(capture).toLocalFile()));
        QVERIFY(rows[46][9].endsWith(QStringLiteral("-44-GlobalPic.jpg")));
    }

    // An Export All that cannot collect every record says so and writes nothing.
    init();
    searchFortyFiveByAFace({{kFaceDevice, 1}});
    if (QTest::currentTestFailed())
        return;
    // Dropped only after the search has shown its first page, so the loss hits the export. The
    // shorter limit comes after the search for the same reason.
    sim()->DropNext(Halvik::kMsgFindFacePage, 2);
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(500);
    const QString partial = out.filePath(QStringLiteral("partial.xlsx"));
    ZtGUI::ZtFileDialog::SetScriptedChoices({partial});
    m_page->OnBtnExportAll();
    QVERIFY(!QFile::exists(partial));
    QVERIFY(NoticeTexts().last().contains(QStringLiteral("no report was written")));
}

void tst_CaptureSearchPage::exportAllLeavesThePageOnScreen()
{
    searchFortyFiveByAFace({{kFaceDevice, 1}});
    if (QTest::currentTestFailed())
        return;
    // The last page has 5 records while the export collects 45, so any export record that reached
    // the screen would change the count.
    m_page->OnChangePage(3, 20);
    QTRY_COMPARE(m_page->ListView()->Cards().size(), 5);

    QTemporaryDir out;
    ZtGUI::ZtFileDialog::SetScriptedChoices({out.filePath(QStringLiteral("capture.xlsx"))});
    m_page->OnBtnExportAll();
    // The pictures of the export keep arriving after the report is written.
    const QDir pictures(out.filePath(QStringLiteral("capture_pictures")));
    QTRY_COMPARE(pictures.entryList(QDir::Files).size(), 90);
    // All pictures are on disk by now, but answers may still be queued for the page. They are
    // handled before the screen is compared, so a late change would be seen.
    QVERIFY(sim()->WaitIdle(5000));
    QCoreApplication::processEvents();
    QCOMPARE(m_page->ShownRecords().size(), size_t(5));
    QCOMPARE(m_page->ListView()->Cards().size(), 5);
    const QString cache = CCaptureSearch::CacheFolder();
    // The cards must keep pointing to their cache files, not to the copies made for the report.
    for (CDetectFaceSearchItem* card : m_page->ListView()->Cards())
        QVERIFY(QString::fromStdString(card->GetFaceData()->DETECT_PICPATH).startsWith(cache));
}

void tst_CaptureSearchPage::pagingAfterAnotherDeviceStartsOver()
{
    searchFortyFiveByAFace({{kFaceDevice, 1}});
    if (QTest::currentTestFailed())
        return;
    // Kept to show that paging after the switch sends no request to the old device.
    const size_t pages = sim()->CaptureFind()->Pages().size();
    // Should paging wait for an answer by mistake, this limit ends the wait after a short time.
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(1000);
    // Another device gives up the find: the mode changes to local and the cards are removed at
    // once.
    m_page->OnGetDevChannl({{kRecorder, 1}});
    QCOMPARE(m_page->SearchMode(), 1);
    QVERIFY(m_page->ListView()->Cards().isEmpty());
    m_page->OnChangePage(2, 20);
    QCOMPARE(sim()->CaptureFind()->Pages().size(), pages);
    // A page left pending could accept a late answer of the abandoned find.
    QVERIFY(!m_page->Answers().IsPagePending(CCaptureFindAnswers::PageUse::Shown));
    QVERIFY(m_page->ShownRecords().empty());

    // Choosing the find's own device again keeps its pages. Its answers come: the waits get the
    // test's long limit again, as a busy machine may need it.
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(20000);
    searchFortyFiveByAFace({{kFaceDevice, 1}});
    // Only the channel changes while the device stays the same, so page 2 still comes from the
    // existing find.
    m_page->OnGetDevChannl({{kFaceDevice, 2}});
    m_page->OnChangePage(2, 20);
    QCOMPARE(sim()->CaptureFind()->Pages().back().device, int64_t(kFaceDevice));
    QCOMPARE(m_page->ShownRecords().size(), size_t(20));
}

void tst_CaptureSearchPage::pictureAnswersKeepTheOtherCards()
{
    // The operator ticks the first card while the other pictures still arrive. The slot lives
    // as long as the page; the pictures of the scene still come after this function.
    struct Watch
    {
        // QPointer turns null when the card is deleted, so a rebuilt grid shows up without
        // touching freed memory.
        QPointer<CDetectFaceSearchItem> first;
        bool ticked = false;
        bool lost = false; ///< the ticked card was made again
    };
    // Shared ownership is needed because the connection outlives this function and the slot may
    // run again while the page finishes its pictures.
    auto watch = std::make_shared<Watch>();
    CCaptureSearchListView* view = m_page->ListView();
    // The queued connection runs the slot from the event loop, after handlers called directly by
    // the signal, so it sees the grid as they left it. With the view as context, the connection
    // ends when the view is destroyed.
    connect(
        m_page.get(), &CCaptureSearch::SignalDownloadPic, view,
        [watch, view] {
            const auto cards = view->Cards();
            if (watch->ticked) {
                // Once true, the flag stays true, so a loss in the middle is still known at the
                // end.
                watch->lost = watch->lost || !watch->first || !watch->first->isSelected();
            } else if (!cards.isEmpty()) {
                watch->first = cards.first();
                watch->first->setSelected(true);
                watch->ticked = true;
            }
        },
        Qt::QueuedConnection);
    searchFortyFiveByAFace({{kFaceDevice, 1}});
    // The search returns after the event loop has handled the first pictures, so the cards and the
    // tick are checked without a retry.
    QCOMPARE(m_page->ListView()->Cards().size(), 20);
    QVERIFY(watch->ticked);
    QVERIFY2(!watch->lost && watch->first, "the ticked card was made again");
    QVERIFY(watch->first->isSelected());
    QCOMPARE(m_page->ListView()->Cards().first(), watch->first.data());
}

// Stores records for the recorder, searches them locally with and without a condition, pages
// through them, and reads the exported report back.
void tst_CaptureSearchPage::localSearchAndReport()
{
    CFaceDataBaseManager* db = CFaceDataBaseManager::Instance();
    QCOMPARE(db->InitRecognitionDB(), 0);
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < 45; ++i) {
        FaceData_info r;
        r.DEVICE_CODE = kRecorder;
        r.DEVICE_CHANNEL = 1;
        r.EVENTID = "yard-" + std::to_string(i);
        // Record 43 is the newest with sex 2, so after the filter below it becomes the first row
        // of the report, where the text beginning with "=" is checked.
        r.CHANNELNAME = i == 43 ? "=1+1" : "Yard";
        // Record 0 is 45 minutes old and record 44 one minute. Results come newest first, so
        // yard-44 leads and yard-0 is the last card of page 3.
        r.DETECTTIME = now.addSecs(-60 * (45 - i)).toString("yyyy-MM-dd hh:mm:ss").toStdString();
        // Relative, as a relative face folder stores it: taken from the working folder.
        r.DETECT_PICPATH = "yard.jpg";
        // Odd indexes get sex 2. Among 0 to 44 these are 1, 3 up to 43, which gives the 22 records
        // expected after filtering.
        r.SEX = 1 + i % 2;
        r.AGE = 30;
        r.FACE_EXPRESS = "+08+10";
        r.EVENTTYPE = 0;
        QCOMPARE(db->InsertRecognition(&r, 0), 0);
    }
    // The stored path is only a file name, so the picture must lie in the working folder, which
    // the check further down confirms to be the current one.
    QImage(120, 150, QImage::Format_RGB32).save(m_env->WorkDir() + "/yard.jpg");
    m_page->OnGetDevChannl({{kRecorder, 1}});
    QVERIFY(!m_page->Form().lblDetectFace->isEnabled());
    m_page->OnSearchFaceInfo();
    QCOMPARE(m_page->SearchMode(), 1);
    QCOMPARE(m_page->LocalResults().size(), size_t(45));
    QCOMPARE(m_page->LocalResults().front().EVENTID, std::string("yard-44"));
    QTRY_COMPARE(m_page->ListView()->Cards().size(), 20);
    m_page->OnChangePage(3, 20);
    QTRY_COMPARE(m_page->ListView()->Cards().size(), 5);
    QCOMPARE(m_page->ListView()->Cards().last()->GetFaceData()->EVENTID, std::string("yard-0"));
    m_page->Form().cmbSex->setCurrentIndex(m_page->Form().cmbSex->findData(2));
    m_page->OnSearchFaceInfo();
    QCOMPARE(m_page->LocalResults().size(), size_t(22));

    if (QStandardPaths::findExecutable("soffice").isEmpty())
        QSKIP("no spreadsheet program (soffice) installed");
    QTemporaryDir out;
    const QString report = TestSupport::OutputDir() + QStringLiteral("/capture-local-report.xlsx");
    QFile::remove(report);
    ZtGUI::ZtFileDialog::SetScriptedChoices({report});
    m_page->OnBtnExportAll();
    const QList<QStringList> rows = TestSupport::ReadSpreadsheetBack(report, out.path());
    // Two heading rows and the 22 filtered records: Export All writes the result of the last
    // search, not the 45 stored records.
    QCOMPARE(rows.size(), 2 + 22);
    QVERIFY(rows[0][0].startsWith(QStringLiteral("Person Face Data Info(")));
    // A local report has eleven columns. It carries "Event Type", which the ten columns of a
    // device report lack.
    QCOMPARE(rows[1].mid(0, 11),
             (QStringList{"Channel:", "Time:", "Event Type", "Gender", "Age:", "Glass:", "Express:",
                          "beard:", "Mask:", "Capture:", "Global Picture:"}));
    const QStringList first = rows[2];
    QCOMPARE(first[0], QStringLiteral("=1+1")); // text, not a formula
    QCOMPARE(first[2], QStringLiteral("FaceDetect"));
    QCOMPARE(first[3], QStringLiteral("Female"));
    QCOMPARE(first[5], QStringLiteral("No glass"));
    QCOMPARE(first[6], QStringLiteral("Neutral"));
    QCOMPARE(QDir::currentPath(), m_env->WorkDir());
    QCOMPARE(first[9], QUrl::fromLocalFile(m_env->WorkDir() + "/yard.jpg").toString());
    // value returns an empty string when the row is shorter than eleven cells, so a blank last
    // cell that was dropped in reading does no harm.
    QVERIFY(first.value(10).trimmed().isEmpty());
    // A record without scene picture: one blank in "Global Picture:".
    QCOMPARE(CCaptureSearchReport::Cells(m_page->LocalResults().front(), 11, m_page.get()).last(),
             QStringLiteral(" "));
}

// Checks both directions between the page's check box and the cards: clicking cards sets its
// state, and setting its state selects or clears the cards.
void tst_CaptureSearchPage::allBoxFollowsTheCards()
{
    CFaceDataBaseManager* db = CFaceDataBaseManager::Instance();
    QCOMPARE(db->InitRecognitionDB(), 0);
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < 5; ++i) {
        FaceData_info r;
        r.DEVICE_CODE = kRecorder;
        // Channel 7 keeps these five records apart from those another test stores for channel 1 of
        // the same recorder, as all tests share one environment.
        r.DEVICE_CHANNEL = 7;
        r.EVENTID = "all-" + std::to_string(i);
        r.DETECTTIME = now.addSecs(-i).toString("yyyy-MM-dd hh:mm:ss").toStdString();
        QCOMPARE(db->InsertRecognition(&r, 0), 0);
    }
    // A crop selected on the face device, then the recorder chosen: Search runs locally.
    m_page->OnGetDevChannl({{kFaceDevice, 1}});
    pickPicture(Sim::FacePictureMaker::Jpeg(Sim::FacePictureMaker::Face(m_people.at(2), 0)));
    QTRY_COMPARE(m_page->Form().wgtDetectPhoto->GetPicCount(), 2);
    selectCrop(0);
    m_page->OnGetDevChannl({{kRecorder, 7}});
    // Changing to the recorder discards the crops. Search must be enabled all the same, because a
    // local search needs no face.
    QCOMPARE(m_page->Form().wgtDetectPhoto->GetPicCount(), 0);
    QVERIFY(m_page->Form().pBntSearch->isEnabled());
    QTest::mouseClick(m_page->Form().pBntSearch, Qt::LeftButton);
    QCOMPARE(m_page->LocalResults().size(), size_t(5));
    // A late layout would make the cards again, so pending events are handled before the card
    // pointers are collected.
    QCoreApplication::processEvents();

    ZtGUI::ZtCheckBox* all = m_page->Form().checkBox;
    QList<CDetectFaceSearchItem*> cards = m_page->ListView()->Cards();
    QCOMPARE(cards.size(), 5);
    auto click = [this](CDetectFaceSearchItem* card) {
        QGraphicsView* view = m_page->ListView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->mapFromScene(card->mapToScene(QPointF(60, 80))));
    };
    // One of five cards is selected, so the box is partly checked. It becomes checked only when
    // all five are selected and unchecked when none is.
    click(cards[0]);
    QCOMPARE(all->checkState(), Qt::PartiallyChecked);
    all->setCheckState(Qt::Checked);
    for (CDetectFaceSearchItem* card : cards)
        QVERIFY(card->isSelected());
    click(cards[4]);
    QCOMPARE(all->checkState(), Qt::PartiallyChecked);
    click(cards[4]);
    QCOMPARE(all->checkState(), Qt::Checked);
    all->setCheckState(Qt::Unchecked);
    for (CDetectFaceSearchItem* card : cards)
        QVERIFY(!card->isSelected());
    // Two clicks select and release the same card, so the box must come back from partly checked
    // to unchecked.
    click(cards[2]);
    click(cards[2]);
    QCOMPARE(all->checkState(), Qt::Unchecked);

    // Export with nothing selected asks for a selection; a cancelled file dialog writes nothing.
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    m_page->OnBtnExport();
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("Please select at least one person info item!"));
    click(cards[1]);
    ZtGUI::ZtFileDialog::SetScriptedChoices({QString()});
    // Cleared right before the export, so an empty list shows that cancelling gave neither a
    // success nor a failure notice.
    Notices()->ClearNotifications();
    m_page->OnBtnExport();
    QVERIFY(NoticeTexts().isEmpty());
}

// Sends eight device messages to the page's two observer methods and expects a signal for the
// first four only.
void tst_CaptureSearchPage::deviceObserverTellsDeviceChanges()
{
    QSignalSpy changes(m_page.get(), &CCaptureSearch::SignalUpdateDev);
    auto message = [](int code, int result, uint8_t online) {
        DeviceNotifyMessage m{};
        m.messageCode = code;
        m.result = result;
        // The id is larger than a signed 32-bit number can hold, so cutting it down on the way to
        // the signal would change it to -294967295 and fail the comparison.
        m.deviceId = 4000000001LL;
        m.online = online;
        return m;
    };
    const DeviceNotifyMessage told[] = {message(1019, 0, 0), message(1020, 0, 0),
                                        message(1038, 0, 0), message(1039, 0, 0)};
    // Each entry fails for one reason: a result other than 0, a code that is not reported, a
    // device that is online, and again a result other than 0.
    const DeviceNotifyMessage quiet[] = {message(1019, 5, 0), message(1030, 0, 0),
                                         message(1038, 0, 1), message(1039, 2, 0)};
    for (const DeviceNotifyMessage& m : told)
        (m.messageCode < 1030 ? m_page->OnDeviceChangeNotify(&m)
                              : m_page->OnDeviceStatusNotify(&m));
    for (const DeviceNotifyMessage& m : quiet)
        (m.messageCode < 1035 ? m_page->OnDeviceChangeNotify(&m)
                              : m_page->OnDeviceStatusNotify(&m));
    QCOMPARE(changes.count(), 4);
    QCOMPARE(changes.first().first().toLongLong(), 4000000001LL);
    // A null message is refused with -1 instead of being read.
    QCOMPARE(m_page->OnDeviceChangeNotify(nullptr), -1);
}

// Checks the two conditions that stop a search before it starts: a start age above the end age,
// told by a notice, and an empty channel list, told by a message box.
void tst_CaptureSearchPage::ageOrderIsChecked()
{
    m_page->OnGetDevChannl({{kRecorder, 1}});
    m_page->Form().wgtAge->Form().strAgeStart->setText("50");
    m_page->Form().wgtAge->Form().strAgeEnd->setText("20");
    m_page->OnSearchFaceInfo();
    QCOMPARE(NoticeTexts(), QStringList{"start age can not pass end age!"});
    m_page->OnGetDevChannl({});
    m_page->OnSearchFaceInfo();
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("Please select at least one channel!"));
    // With no channel chosen there is no device to detect faces, so the picture label is disabled
    // too.
    QVERIFY(!m_page->Form().lblDetectFace->isEnabled());
}

// Destroying the page removes the files lying directly in the cache folder but leaves its
// subfolders and their contents.
void tst_CaptureSearchPage::destructionEmptiesTheCache()
{
    const QString cache = CCaptureSearch::CacheFolder();
    QVERIFY(QDir().mkpath(cache + "/keep"));
    // The temporary QFile creates an empty file and closes it at the end of the statement, so no
    // open handle stands in the way of deleting it.
    QFile(cache + "/old.jpg").open(QIODevice::WriteOnly);
    QFile(cache + "/keep/inner.jpg").open(QIODevice::WriteOnly);
    m_page.reset();
    QVERIFY(!QFile::exists(cache + "/old.jpg"));
    QVERIFY(QFile::exists(cache + "/keep/inner.jpg"));
}

// The page as the demo host's 1280 x 760 window shows it: every condition in view with its whole
// label, and the loaded picture inside its label.
void tst_CaptureSearchPage::conditionsFitTheDemoWindow()
{
    m_page->resize(980, 734);
    m_page->OnGetDevChannl({{kFaceDevice, 1}});
    pickPicture(Sim::FacePictureMaker::Jpeg(Sim::FacePictureMaker::Face(m_people.at(2), 0)));
    QTRY_COMPARE(m_page->Form().wgtDetectPhoto->GetPicCount(), 2);
    // Lets pending layout work finish, as all the checks below read widget positions.
    QCoreApplication::processEvents();

    const auto& form = m_page->Form();
    // A maximum of 0 means the conditions need no scrolling at this size.
    QCOMPARE(form.scrollArea->verticalScrollBar()->maximum(), 0);
    const QRect view = form.scrollArea->viewport()->rect();
    const QList<QPair<QLabel*, QWidget*>> rows = {{form.labelSimilary, form.spinSimilary},
                                                  {form.labelTime, form.widgetTime},
                                                  {form.labelSex, form.cmbSex},
                                                  {form.labelAge, form.wgtAge},
                                                  {form.labelGlass, form.cmbGlass},
                                                  {form.labelExpress, form.cmbExpress},
                                                  {form.labelRace, form.cmbRace},
                                                  {form.labelBeard, form.cmbBeard},
                                                  {form.labelMask, form.cmbMask}};
    for (const auto& row : rows) {
        for (QWidget* w : {static_cast<QWidget*>(row.first), row.second}) {
            // The widgets may sit in different parents, so each rectangle is moved into viewport
            // coordinates before it is compared.
            const QRect shown(w->mapTo(form.scrollArea->viewport(), QPoint(0, 0)), w->size());
            QVERIFY2(w->isVisible() && view.contains(shown), qPrintable(w->objectName()));
        }
        // A label narrower than its size hint would show its text cut off.
        QVERIFY2(row.first->width() >= row.first->sizeHint().width(),
                 qPrintable(row.first->text()));
    }
    const QPixmap picture = form.lblDetectFace->pixmap(Qt::ReturnByValue);
    QVERIFY(!picture.isNull());
    // expandedTo takes the larger width and height, so the result equals the label's area only if
    // the picture exceeds it in neither. A 120 by 60 picture in a 100 by 80 area would give 120 by
    // 80 and fail.
    QVERIFY(form.lblDetectFace->contentsRect().size().expandedTo(picture.size()) ==
            form.lblDetectFace->contentsRect().size());

    QDir().mkpath(TestSupport::OutputDir());
    QVERIFY(m_page->grab().save(TestSupport::OutputDir() + "/capture-search-conditions.png"));
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(tst_CaptureSearchPage)
#include "tst_CaptureSearchPage.moc"
