// The candidate-detail dialog on FaceRecognition and FaceCandidate rows stored with the database
// manager: the candidate strip, the labels of the first and of a pressed candidate, the province
// looked up by a city, the empty form of an unknown event, the recording and the fixed size.
#include "Common/LocalText.h"
#include "Common/XmlProvinceData.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceEventViews/CCandidateDetailDlg.h"
#include "FaceEventViews/CFaceCandidatePics.h"
#include "FaceEventViews/DetailDialogPictures.h"
#include "FaceEventViews/QFaceDevRecordPlayer.h"

#include "DetailDialogFixture.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>

using namespace Orlenta;
using namespace DetailDialogFixture;

namespace {

// Candidate texts are handed to the database in the local 8-bit encoding, whereas the event row
// takes its channel name as UTF-8. Swapping the two would garble the non-ASCII labels that
// labelsOfFirstCandidate compares.
std::string local(const QString& text)
{
    return ToLocal8Bit(text).toStdString();
}

/// The strip's items from left to right.
QList<CFaceCandidatePics*> stripItems(QWidget* dlg)
{
    // Stays empty both when the dialog has no view or scene and when the scene holds no candidate
    // items, so an empty answer does not tell these cases apart.
    QList<CFaceCandidatePics*> items;
    auto* view = dlg->findChild<QGraphicsView*>();
    if (!view || !view->scene())
        return items;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (auto* pics = dynamic_cast<CFaceCandidatePics*>(item))
            items << pics;
    }
    // QGraphicsScene::items() answers in stacking order, not by position, so the items are sorted
    // by x. Index 0 is then the event's own face and index 1 the first candidate.
    std::sort(items.begin(), items.end(), [](CFaceCandidatePics* a, CFaceCandidatePics* b) {
        return a->pos().x() < b->pos().x();
    });
    return items;
}

} // namespace

// Each test stores its own event, builds a dialog on that event's id and reads the widgets by
// object name. The database is shared by all tests and not emptied between them, so every test
// needs an id of its own.
class tst_CCandidateDetailDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void strip_data();
    void strip();
    void labelsOfFirstCandidate();
    void pressedCandidateShows();
    void unknownEventGivesEmptyForm();
    void quotedEventIdIsFound();
    void eventWithoutCandidates();
    void fixedSizeHoldsEverything();
    void playPauseAndNoRecord();
    void pressesAfterNoRecord();

private:
    /// Stores an event with candidateNum announced candidates and rows candidate rows; answers
    /// its event id.
    std::string storeEvent(int candidateNum, int rows, std::string eventId = std::string(),
                           const QDateTime& time = QDateTime::currentDateTime().addSecs(-60));
    // Builds row i without storing it. Picture, similarity, name, birthday and card number depend
    // on i; the other fields are the same for every row, and tests overwrite the ones they care
    // about.
    CandidateRecord candidate(const std::string& eventId, int i) const;
    template <typename T> static T* find(QWidget* dlg, const char* name)
    {
        return dlg->findChild<T*>(QString::fromLatin1(name));
    }

    // Owns the work directory that holds the drawn pictures, so it is created before anything else
    // and released last.
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    QString m_face;
    QString m_scene;
    QStringList m_candidatePictures;
    // Number of the last generated event id; storeEvent raises it before use, so the first id is
    // "1001201".
    int m_next = 0;
};

void tst_CCandidateDetailDlg::initTestCase()
{
    m_env.reset(new TestSupport::TestEnvironment());
    // Turns every attribute switch on and keeps the helper's default language, under which the
    // label tests expect English texts such as "Female" and "Passport".
    writeSettings(*m_env, true);
    // Writes the province data first, since labelsOfFirstCandidate expects the city Tangshan to be
    // turned into its province Hebei.
    QVERIFY(XmlProvinceData().SaveProvinceXml());
    // The dialog reads through the process-wide manager, as the preview opens it at start-up.
    QCOMPARE(CFaceDataBaseManager::Instance()->InitRecognitionDB(), 0);
    QCOMPARE(CFaceDataBaseManager::Instance()->InitCandidateDB(), 0);
    m_face = drawPicture(m_env->WorkDir() + "/face.jpg", 120, 150, QColor(200, 150, 120));
    m_scene = drawPicture(m_env->WorkDir() + "/scene.jpg", 640, 480, QColor(40, 90, 160));
    // The hues 0, 80, 160 and 240 and the separate paths keep the four library pictures distinct.
    for (int i = 0; i < 4; ++i)
        m_candidatePictures << drawPicture(m_env->WorkDir() + QString("/library%1.jpg").arg(i), 92,
                                           113, QColor::fromHsv(i * 80, 120, 200));
}

void tst_CCandidateDetailDlg::cleanupTestCase()
{
    // The manager is process-wide and outlives this object, so its databases are closed explicitly
    // while the environment still exists.
    CFaceDataBaseManager::Instance()->CloseAll();
    m_env.reset();
}

CandidateRecord tst_CCandidateDetailDlg::candidate(const std::string& eventId, int i) const
{
    CandidateRecord c;
    c.EVENTID = eventId;
    c.DEVICE_CODE = kDevice;
    c.DEVICE_CHANNEL = kChannel;
    // Pictures repeat after four rows: rows 1 and 5 both use library1.jpg. The strip tests with 8
    // and 60 rows therefore also show that rows sharing a picture still get an item each.
    c.CANDIDATE_PICPATH = local(m_candidatePictures.at(i % m_candidatePictures.size()));
    // Falls as i grows, so insertion order and descending similarity agree; row 59 still has 31.
    c.CANDIDATE_SIMILATY = 90 - i;
    c.CANDIDATE_NAME = local(QStringLiteral("Person %1").arg(i));
    c.CANDIDATE_SEX = 1;
    c.CANDIDATE_CARDTYPE = 1;
    // Kept as text, spaces included, and the dialog shows it unchanged in m_pTime. It need not be
    // a real date: row 59 gets "1990 - 1 - 60".
    c.CANDIDATE_BIRTHDAY = "1990 - 1 - " + std::to_string(i + 1);
    c.CANDIDATE_PROVINCE = "Hebei";
    c.CANDIDATE_CITY = "Baoding";
    // Fourteen fixed digits plus four from 1000 + i make the 18 digits of a certificate number;
    // row 0 gives 130600199001011000. fixedSizeHoldsEverything needs this full length to check the
    // label's width.
    c.CANDIDATE_CARDID = "13060019900101" + std::to_string(1000 + i);
    c.CANDIDATE_GROUPNAME = "Staff";
    return c;
}

// Answers an empty string when an insert fails, because the QtTest macros cannot return from a
// function with a result; callers check for it. candidateNum and rows are deliberately
// independent, so an event can announce more or fewer candidates than it has.
std::string tst_CCandidateDetailDlg::storeEvent(int candidateNum, int rows, std::string eventId,
                                                const QDateTime& time)
{
    if (eventId.empty())
        eventId = "100120" + std::to_string(++m_next);
    FaceData_info e;
    e.EVENTID = eventId;
    e.DEVICE_CODE = kDevice;
    e.DEVICE_CHANNEL = kChannel;
    e.CHANNELNAME = "Gate 2";
    // The default time is 60 s ago, so the playback span from 10 s before to 20 s after it ends 40
    // s in the past.
    e.DETECTTIME = timeText(time);
    e.DETECT_PICPATH = m_face.toStdString();
    e.DETECT_GLOBALPICPATH = m_scene.toStdString();
    e.CANDIDATENUM = candidateNum;
    e.EVENTTYPE = 1;
    CFaceDataBaseManager* db = CFaceDataBaseManager::Instance();
    if (db->InsertRecognition(&e, CFaceDataBaseManager::CurrentDeleteTime()) != 0)
        return std::string();
    for (int i = 0; i < rows; ++i) {
        const CandidateRecord c = candidate(eventId, i);
        if (db->InsertCandidate(&c, CFaceDataBaseManager::CurrentDeleteTime()) != 0)
            return std::string();
    }
    return eventId;
}

void tst_CCandidateDetailDlg::strip_data()
{
    QTest::addColumn<int>("candidateNum");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("items"); // with the event's face
    // The expected count is one face plus the smaller of announced and stored rows, with 50 items
    // at most: 6 announced and 3 stored give 4, 2 announced and 5 stored give 3.
    QTest::newRow("8 of 8") << 8 << 8 << 9;
    QTest::newRow("60 of 60") << 60 << 60 << 50;
    QTest::newRow("more announced than stored") << 6 << 3 << 4;
    QTest::newRow("fewer announced than stored") << 2 << 5 << 3;
    // Without a stored row the strip stays empty altogether; not even the event's face is placed.
    QTest::newRow("no rows") << 3 << 0 << 0;
}

void tst_CCandidateDetailDlg::strip()
{
    QFETCH(int, candidateNum);
    QFETCH(int, rows);
    QFETCH(int, items);
    const std::string id = storeEvent(candidateNum, rows);
    QVERIFY(!id.empty());
    // An empty resource list is enough here, since strip and labels come from the database and no
    // recording is looked at.
    ResourceManagerList none;
    CCandidateDetailDlg dlg(&none, id, nullptr);
    const QList<CFaceCandidatePics*> strip = stripItems(&dlg);
    QCOMPARE(strip.size(), items);
    // The position checks below index into the list and use the scene, so the empty case ends
    // here.
    if (items == 0)
        return;
    auto* view = dlg.findChild<QGraphicsView*>();
    // The scene keeps this size however many items it holds; 50 items do not widen it.
    QCOMPARE(view->scene()->sceneRect(), QRectF(0, 0, 700, 125));
    QCOMPARE(view->parentWidget(), find<QWidget>(&dlg, "wgtList"));
    // The first two places are fixed and do not follow the formula used from item 2 on, which
    // would put item 1 at 107 instead of 113.
    QCOMPARE(strip.at(0)->pos(), QPointF(8, 12));
    QCOMPARE(strip.at(1)->pos(), QPointF(113, 12));
    // A step of 107 pixels: item 2 starts at 214, item 6 at 642 and item 7 at 749, already past
    // the strip's 700.
    for (int i = 2; i < items; ++i)
        QCOMPARE(strip.at(i)->pos(), QPointF(i * 92 + 15 * i, 12));
    // Items placed beyond the 700 pixels of the strip are not visible: only items 0 to 6 start
    // inside it.
    const int visible = int(std::count_if(
        strip.begin(), strip.end(), [](CFaceCandidatePics* p) { return p->pos().x() < 700; }));
    QCOMPARE(visible, std::min(items, 7));
}

void tst_CCandidateDetailDlg::labelsOfFirstCandidate()
{
    const std::string id = "labels-event";
    FaceData_info e;
    e.EVENTID = id;
    e.DEVICE_CODE = kDevice;
    e.CHANNELNAME = "Gate \xe5\x8c\x97"; // UTF-8 in FaceRecognition
    e.DETECTTIME = timeText(QDateTime::currentDateTime());
    e.DETECT_PICPATH = m_face.toStdString();
    e.DETECT_GLOBALPICPATH = m_scene.toStdString();
    e.CANDIDATENUM = 2;
    CFaceDataBaseManager* db = CFaceDataBaseManager::Instance();
    QCOMPARE(db->InsertRecognition(&e, 0), 0);
    CandidateRecord first = candidate(id, 0);
    first.CANDIDATE_NAME = local(QString::fromUtf8("\xe5\xbc\xa0\xe4\xbc\x9f")); // GBK on insert
    first.CANDIDATE_SEX = 2;
    first.CANDIDATE_CARDTYPE = 2;
    first.CANDIDATE_PROVINCE = "Tangshan"; // a city stored as the province
    first.CANDIDATE_CITY = local(QString::fromUtf8("\xe8\xb7\xaf\xe5\x8c\x97"));
    first.CANDIDATE_GROUPNAME = local(QString::fromUtf8("\xe9\x87\x8d\xe7\x82\xb9"));
    QCOMPARE(db->InsertCandidate(&first, 0), 0);
    // A second, different row makes sure the labels come from the first candidate and not from the
    // last one read.
    CandidateRecord second = candidate(id, 1);
    QCOMPARE(db->InsertCandidate(&second, 0), 0);

    ResourceManagerList none;
    CCandidateDetailDlg dlg(&none, id, nullptr);
    QCOMPARE(dlg.windowTitle(), QString("Candidate Detail"));
    QCOMPARE(find<QLabel>(&dlg, "m_pChannel")->text(), QString::fromUtf8("Gate \xe5\x8c\x97"));
    // This label carries the candidate's birthday, not the event's DETECTTIME.
    QCOMPARE(find<QLabel>(&dlg, "m_pTime")->text(), QString("1990 - 1 - 1"));
    QCOMPARE(find<QLabel>(&dlg, "m_pName")->text(), QString::fromUtf8("\xe5\xbc\xa0\xe4\xbc\x9f"));
    QCOMPARE(find<QLabel>(&dlg, "m_pCardID")->text(), QString("130600199001011000"));
    QCOMPARE(find<QLabel>(&dlg, "m_pGender")->text(), QString("Female"));
    QCOMPARE(find<QLabel>(&dlg, "m_pType")->text(), QString("Passport"));
    // The stored province was Tangshan; the dialog replaces it with Hebei and joins the city with
    // a hyphen.
    QCOMPARE(find<QLabel>(&dlg, "m_pAddress")->text(),
             QString::fromUtf8("Hebei-\xe8\xb7\xaf\xe5\x8c\x97"));
    QCOMPARE(find<QLabel>(&dlg, "m_pGroupName")->text(),
             QString::fromUtf8("\xe9\x87\x8d\xe7\x82\xb9"));
    // The same scene file appears as a 100 x 75 thumbnail and as the 482 x 362 page. The images
    // are compared pixel by pixel, so the expected ones must be decoded and scaled the same way as
    // the dialog's.
    QCOMPARE(shown(find<QLabel>(&dlg, "lbGlobalPic")), scaledPicture(m_scene, 100, 75));
    QCOMPARE(shown(find<QLabel>(&dlg, "labelGlobalPicture")), scaledPicture(m_scene, 482, 362));
    QVERIFY(!dlg.IsCloseAnimaEnable());
}

void tst_CCandidateDetailDlg::pressedCandidateShows()
{
    const std::string id = "press-event";
    FaceData_info e;
    e.EVENTID = id;
    e.DETECTTIME = timeText(QDateTime::currentDateTime());
    e.DETECT_PICPATH = m_face.toStdString();
    e.DETECT_GLOBALPICPATH = m_scene.toStdString();
    e.CANDIDATENUM = 3;
    CFaceDataBaseManager* db = CFaceDataBaseManager::Instance();
    QCOMPARE(db->InsertRecognition(&e, 0), 0);
    CandidateRecord a = candidate(id, 0);
    CandidateRecord b = candidate(id, 1);
    CandidateRecord c = candidate(id, 2);
    c.CANDIDATE_PICPATH = b.CANDIDATE_PICPATH; // the same picture as b, stored after it
    c.CANDIDATE_SEX = 0;
    c.CANDIDATE_CARDTYPE = 0;
    // A name that the lookup does not turn into a province is shown as stored, hence
    // "Atlantis-Baoding" below.
    c.CANDIDATE_PROVINCE = "Atlantis";
    for (const CandidateRecord* r : {&a, &b, &c})
        QCOMPARE(db->InsertCandidate(r, 0), 0);

    ResourceManagerList none;
    CCandidateDetailDlg dlg(&none, id, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* view = dlg.findChild<QGraphicsView*>();
    const QList<CFaceCandidatePics*> strip = stripItems(&dlg);
    QCOMPARE(strip.size(), 4);
    // A graphics view takes mouse input through its viewport, so the item's centre is mapped from
    // scene to viewport coordinates. The dialog must already be shown and the item must lie in the
    // visible part of the strip.
    auto press = [view](CFaceCandidatePics* item) {
        const QPoint at = view->mapFromScene(item->sceneBoundingRect().center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    };
    QCOMPARE(find<QLabel>(&dlg, "m_pName")->text(), QString("Person 0"));
    // b's thumbnail: the later row with that picture shows.
    press(strip.at(2));
    QCOMPARE(find<QLabel>(&dlg, "m_pName")->text(), QString("Person 2"));
    QCOMPARE(find<QLabel>(&dlg, "m_pGender")->text(), QString("Unknown"));
    QCOMPARE(find<QLabel>(&dlg, "m_pType")->text(), QString("Unknown"));
    QCOMPARE(find<QLabel>(&dlg, "m_pAddress")->text(), QString("Atlantis-Baoding"));
    // Returning to the first candidate shows that a press refreshes the labels each time, the
    // address included.
    press(strip.at(1));
    QCOMPARE(find<QLabel>(&dlg, "m_pName")->text(), QString("Person 0"));
    QCOMPARE(find<QLabel>(&dlg, "m_pAddress")->text(), QString("Hebei-Baoding"));
    // The event's own face is not a candidate.
    press(strip.at(0));
    QCOMPARE(find<QLabel>(&dlg, "m_pName")->text(), QString("Person 0"));
}

void tst_CCandidateDetailDlg::unknownEventGivesEmptyForm()
{
    // A working site is supplied so that the missing playback request below comes from the unknown
    // event and not from a lack of services. It is declared before the dialog and so outlives it.
    Sim::SimSite site(DetailDialogFixture::site());
    ResourceManagerList resources = site.Resources();
    CCandidateDetailDlg dlg(&resources, "no such event", nullptr);
    QCOMPARE(dlg.windowTitle(), QString("Candidate Detail"));
    QCOMPARE(dlg.size(), QSize(800, 550));
    for (const char* name : {"m_pChannel", "m_pTime", "m_pName", "m_pCardID", "m_pGender",
                             "m_pType", "m_pAddress", "m_pGroupName"})
        QVERIFY2(find<QLabel>(&dlg, name)->text().isEmpty(), name);
    // "TextLabel" is the text Qt Designer gives a new label; it remains because no picture was
    // set.
    QCOMPARE(find<QLabel>(&dlg, "lbRecordPic")->text(), QString("TextLabel"));
    QCOMPARE(find<QLabel>(&dlg, "lbGlobalPic")->text(), QString("TextLabel"));
    QVERIFY(stripItems(&dlg).isEmpty());
    QVERIFY(dlg.styleSheet().isEmpty());
    QVERIFY(!find<QFaceDevRecordPlayer>(&dlg, "wndPlayback")->IsPlaying());
    QVERIFY(site.PlaybackService()->OpenRequests().empty());
}

void tst_CCandidateDetailDlg::quotedEventIdIsFound()
{
    // Both kinds of quote, a semicolon and a comment mark have to pass through insert and lookup
    // as plain data; the id must come back unchanged to match its candidate row.
    const std::string id = storeEvent(1, 1, "10'01\"; drop table FaceRecognition;--");
    QVERIFY(!id.empty());
    ResourceManagerList none;
    CCandidateDetailDlg dlg(&none, id, nullptr);
    QCOMPARE(find<QLabel>(&dlg, "m_pName")->text(), QString("Person 0"));
    QCOMPARE(stripItems(&dlg).size(), 2);
}

void tst_CCandidateDetailDlg::eventWithoutCandidates()
{
    Sim::SimSite site(DetailDialogFixture::site());
    ResourceManagerList resources = site.Resources();
    const std::string id = storeEvent(2, 0);
    CCandidateDetailDlg dlg(&resources, id, nullptr);
    QVERIFY(stripItems(&dlg).isEmpty());
    QVERIFY(find<QLabel>(&dlg, "m_pName")->text().isEmpty());
    QCOMPARE(shown(find<QLabel>(&dlg, "lbGlobalPic")), scaledPicture(m_scene, 100, 75));
    // Unlike an unknown event, a stored one without candidates still shows its scene and starts
    // its recording, already in the constructor, as the dialog is never shown here.
    QCOMPARE(site.PlaybackService()->OpenRequests().size(), size_t(1));
}

void tst_CCandidateDetailDlg::fixedSizeHoldsEverything()
{
    const std::string id = storeEvent(8, 8);
    ResourceManagerList none;
    CCandidateDetailDlg dlg(&none, id, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.size(), QSize(800, 550));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    QString outside;
    QVERIFY2(allInside(&dlg, &outside), qPrintable(outside));
    // The page is exactly as large as the scene picture scaled for it, so the picture fills it
    // without further scaling.
    QCOMPARE(find<QStackedWidget>(&dlg, "stackedWidget")->size(), QSize(482, 362));
    QCOMPARE(find<QWidget>(&dlg, "wgtList")->height(), 148);
    QCOMPARE(find<QLabel>(&dlg, "lbRecordPic")->size(), QSize(100, 75));
    // The data column sits beside the pages, not over them.
    const QWidget* data = find<QWidget>(&dlg, "frame_2");
    QVERIFY(data->geometry().left() >= find<QWidget>(&dlg, "stackedWidget")->geometry().right());
    // Captions, the thumbnails' titles and an 18-digit certificate number read whole.
    for (const char* name : {"label", "label_3", "label_5", "label_7", "label_9", "label_11",
                             "label_13", "label_2", "label_6", "label_8", "m_pCardID"}) {
        const QLabel* text = find<QLabel>(&dlg, name);
        QVERIFY2(!text->text().isEmpty(), name);
        // A QLabel cuts off plain text wider than its contents, so the measured width of the text
        // in the label's own font must fit.
        QVERIFY2(text->contentsRect().width() >=
                     text->fontMetrics().horizontalAdvance(text->text()),
                 qPrintable(text->text()));
        QVERIFY2(data->rect().contains(text->geometry()), name);
    }
}

void tst_CCandidateDetailDlg::playPauseAndNoRecord()
{
    Sim::SimSite site(DetailDialogFixture::site());
    ResourceManagerList resources = site.Resources();
    // With the event 90 s ago, the requested span runs from 100 s to 70 s before now.
    const QDateTime t = QDateTime::currentDateTime().addSecs(-90);
    const std::string id = storeEvent(1, 1, std::string(), t);
    CCandidateDetailDlg dlg(&resources, id, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const auto [player, record, scene, stack] = playbackControls(&dlg, "lbRecordPic");
    QVERIFY(player->IsPlaying());
    verifyOnePlaybackAround(site, t);
    // A failed check inside the helper returns only from the helper, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;

    const auto [playing, paused] = recordThumbnails(m_scene);
    QCOMPARE(shown(record), playing);
    QCOMPARE(record->styleSheet(), DetailDialogPictures::SelectedThumbnailStyle());

    click(scene);
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(scene->styleSheet(), DetailDialogPictures::SelectedThumbnailStyle());
    // While a recording is open, one press on the record thumbnail both brings the player page
    // back and toggles pause, even when coming from the scene page.
    click(record);
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(player->IsPaused());
    QCOMPARE(shown(record), paused);
    click(record);
    QVERIFY(!player->IsPaused());
    QCOMPARE(shown(record), playing);

    // Ends the session from the device's side. The dialog learns of it later, so the next checks
    // poll with the event loop running instead of comparing at once.
    QCOMPARE(site.PlaybackService()->FailSession(player->Session()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!player->IsPlaying(), 10000);
    // The thumbnail changes to its paused form although nobody pressed pause.
    QTRY_COMPARE_WITH_TIMEOUT(shown(record), paused, 10000);
    QVERIFY(player->autoFillBackground());
    click(scene);
    click(record);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(shown(record), paused);
    // Pausing, resuming and pressing after the failure all manage with the single request made at
    // the start.
    QCOMPARE(site.PlaybackService()->OpenRequests().size(), size_t(1));
}

void tst_CCandidateDetailDlg::pressesAfterNoRecord()
{
    Sim::SimSite site(DetailDialogFixture::site());
    ResourceManagerList resources = site.Resources();
    const std::string id = storeEvent(1, 1);
    CCandidateDetailDlg dlg(&resources, id, nullptr);
    // Failures inside the helper count against this test; no check of currentTestFailed() is
    // needed because nothing follows the call.
    verifyPressesAfterNoRecord(site, dlg, "lbRecordPic", m_scene);
}

// Supplies main() with the application object that widgets need. As the Q_OBJECT class is defined
// in this source file, its moc output has to be included after it.
QTEST_MAIN(tst_CCandidateDetailDlg)
#include "tst_CCandidateDetailDlg.moc"
