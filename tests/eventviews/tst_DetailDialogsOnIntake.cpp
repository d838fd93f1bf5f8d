// The road of a face event from the simulated platform to its detail dialog: the intake stores
// a detection group and a recognition, their cards go into picture lists, and a press on each
// card opens its dialog with the player showing the camera's recording around the event. Each
// dialog is kept as a picture in the test output folder.
#include "Common/LocalText.h"
#include "Common/XmlProvinceData.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceDataManager/CFaceDetectDataManager.h"
#include "FaceEventViews/CCandidateDetailDlg.h"
#include "FaceEventViews/CCaptureDetailDlg.h"
#include "FaceEventViews/CFaceCaptureItem.h"
#include "FaceEventViews/CFaceDetectPicView.h"
#include "FaceEventViews/CFaceRecogPicItem.h"
#include "FaceEventViews/CGraphicsLayout.h"
#include "FaceEventViews/DetailDialogPictures.h"
#include "FaceEventViews/QFaceDevRecordPlayer.h"
#include "FaceEventViews/QPlaybackPlayerControl.h"

#include "DetailDialogFixture.h"
#include "IntakeReceiver.h"
#include "SiteBuilders.h"

#include <Sim/FaceAlarmSource.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QStackedWidget>
#include <QtTest>

using namespace Orlenta;
using namespace DetailDialogFixture;

namespace {

// The id in the form the camera list takes. The playback request carries the same id with the
// device code and the channel added, as in 1001$1$0$0#1001#0.
const char kCamera[] = "1001$1$0$0";
// In milliseconds. It is an upper limit: the waits end as soon as their condition holds.
const int kWait = 15000;

// One device with one channel, whose name "Entrance" later has to appear in the dialog. The
// recording begins 3600 seconds back, so it covers an event sent now together with the 10 seconds
// before it.
Sim::SiteDescription intakeSite()
{
    Sim::SiteDescription s;
    s.name = QStringLiteral("detail dialogs on the intake");
    s.devices << TestSupport::Device(kDevice, "Gate NVR", {TestSupport::Channel(0, "Entrance")});
    s.recordings << TestSupport::RecordingSince(kDevice, -3600);
    return s;
}

} // namespace

// Both tests use one running set of site, intake, database and picture list. Each sends its own
// event, waits until the intake has stored it, puts a card into the list and presses it. The
// checks on the dialog run while it is open, through a callback set up before the press.
class tst_DetailDialogsOnIntake : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void captureDetailOfAStoredSnapshot();
    void candidateDetailOfAStoredRecognition();

private:
    void pressCard(QGraphicsItem* card);
    bool playing(QDialog* dlg) const;

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<Sim::SimSite> m_site;
    // The intake and the picture list are given its address, so it is a member and lives as long
    // as they do.
    ResourceManagerList m_resources;
    std::unique_ptr<CFaceDetectDataManager> m_intake;
    TestSupport::IntakeReceiver m_receiver;
    std::unique_ptr<QWidget> m_window;
    CFaceDetectPicView* m_view = nullptr;
    std::unique_ptr<CGraphicsLayout> m_layout;
};

void tst_DetailDialogsOnIntake::initTestCase()
{
    m_env.reset(new TestSupport::TestEnvironment());
    const QByteArray faces = (m_env->WorkDir() + "/faces").toUtf8();
    // All attribute switches are on, and the captured faces go below the work folder.
    m_env->WriteConfigFile("SystemConfig.ini",
                           "[FileConfig]\nFacePath=" + faces +
                               "\n[NormalConfig]\nAgeValid=1\nSexValid=1\nExpressValid=1\n"
                               "GlassValid=1\nMaskValid=1\nRaceValid=1\nBeardValid=1\n");
    m_env->WriteConfigFile("Settings.ini", "[Language]\nCurrentLanguage=2\n");
    QVERIFY(XmlProvinceData().SaveProvinceXml());

    m_site.reset(new Sim::SimSite(intakeSite()));
    QCOMPARE(m_site->SetClockFactor(TestSupport::kFastClock), 0);
    m_resources = m_site->Resources();
    // The shared instance, because the tests query the rows through Instance() too. Both tables
    // are prepared before the intake is started on them.
    CFaceDataBaseManager* db = CFaceDataBaseManager::Instance();
    QCOMPARE(db->InitRecognitionDB(), 0);
    QCOMPARE(db->InitCandidateDB(), 0);
    m_intake.reset(new CFaceDetectDataManager());
    // The receiver listens before Init(), so nothing the intake reports from its start on can be
    // missed.
    m_receiver.Listen(m_intake.get());
    QCOMPARE(m_intake->Init(&m_resources, db), 0);
    m_intake->SetCameraList({QString::fromLatin1(kCamera)});

    // A picture list as the preview shows it.
    m_window.reset(new QWidget);
    m_window->resize(260, 720);
    m_view = new CFaceDetectPicView(m_window.get());
    m_view->setGeometry(0, 0, 250, 710);
    m_view->SetResourceManager(&m_resources);
    m_view->InitScene();
    // The layout works on the view, so it is made after InitScene() and released before the
    // window.
    m_layout.reset(new CGraphicsLayout(0, m_view));
    m_window->show();
    // The cards are pressed at viewport positions, which are dependable only once the window is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_DetailDialogsOnIntake::cleanupTestCase()
{
    // Taken down from the user to the used: the layout before the window that owns the view, the
    // intake before the database and the site it works with, and the environment last.
    m_layout.reset();
    m_window.reset();
    m_intake.reset();
    CFaceDataBaseManager::Instance()->CloseAll();
    m_site.reset();
    m_env.reset();
}

// Returns only after the dialog opened by the press has closed again, so the callback has to be in
// place before the call.
void tst_DetailDialogsOnIntake::pressCard(QGraphicsItem* card)
{
    // Scrolls the card into view first. The position is taken afterwards, because scrolling
    // changes what mapFromScene() gives.
    m_view->ensureVisible(card);
    const QPoint at = m_view->mapFromScene(card->sceneBoundingRect().center());
    // A graphics view takes its mouse events through the viewport, so the press goes there and not
    // to the view.
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, at);
}

// Holds back the checks until the video really runs: more than 3 frames drawn and the progress
// above 0. The kept picture then shows a running player. A dialog without a player gives false.
bool tst_DetailDialogsOnIntake::playing(QDialog* dlg) const
{
    auto* player = dlg->findChild<QFaceDevRecordPlayer*>("wndPlayback");
    return player && player->IsPlaying() &&
           m_site->RenderService()->FramesShown(player->Port()) > 3 &&
           player->ProgressBar()->Value() > 0;
}

void tst_DetailDialogsOnIntake::captureDetailOfAStoredSnapshot()
{
    const std::vector<Sim::FaceAlarm> group = m_site->FaceAlarms()->MakeDetectionGroup(0, 0, false);
    for (const Sim::FaceAlarm& alarm : group)
        m_site->HalvikSdk()->Alarm()->Send(alarm);
    QTRY_VERIFY_WITH_TIMEOUT(!m_receiver.snapshots.isEmpty(), kWait);
    // The newest snapshot is taken, as a group can bring more than one.
    const FaceData_info record = m_receiver.snapshots.last().record;
    std::vector<FaceData_info> rows;
    CFaceDataBaseManager::Instance()->QueryRecognition(
        record.EVENTID, "select * from FaceRecognition where EVENTID = ?",
        {QString::fromStdString(record.EVENTID)}, &rows);
    QCOMPARE(int(rows.size()), 1);

    auto* card = new CFaceCaptureItem(QString::fromStdString(record.DETECT_PICPATH), record);
    m_layout->AppendItem(card);

    // The dialog is gone once pressCard() returns, so the callback copies what it finds into these
    // variables and the checks follow later.
    QString channel;
    QString time;
    bool faceShown = false;
    bool sceneShown = false;
    whileModalRuns([this](QDialog* dlg) { return playing(dlg); },
                   [&](QDialog* dlg) {
                       // On failure this leaves only the callback. The variables then keep their
                       // starting values.
                       QVERIFY(qobject_cast<CCaptureDetailDlg*>(dlg));
                       channel = dlg->findChild<QLabel*>("m_labelChannel")->text();
                       time = dlg->findChild<QLabel*>("m_labelTime")->text();
                       faceShown = !shown(dlg->findChild<QLabel*>("labelDetect")).isNull();
                       sceneShown = !shown(dlg->findChild<QLabel*>("lbGlobalPic")).isNull();
                       dlg->grab().save(TestSupport::OutputDir() + "/capture-detail-dialog.png");
                   });
    pressCard(card);
    QCOMPARE(channel, QString("Entrance"));
    QCOMPARE(time, QString::fromStdString(record.DETECTTIME));
    QVERIFY(faceShown);
    QVERIFY(sceneShown);
    // The dialog asked for the recording around the event, and closed it with itself.
    const auto requests = m_site->PlaybackService()->OpenRequests();
    QVERIFY(!requests.empty());
    const qint64 t = DetailDialogPictures::EventTime(record.DETECTTIME).toSecsSinceEpoch();
    QCOMPARE(QString::fromStdString(requests.back().cameraId), QString("1001$1$0$0#1001#0"));
    // The player asks for the recording from 10 seconds before the event, counted from the stored
    // DETECTTIME.
    QCOMPARE(qint64(requests.back().begin), t - 10);
    // Closing the dialog must also close its session. The site may notice that a little later,
    // hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(m_site->PlaybackService()->OpenSessionCount(), 0, kWait);
}

void tst_DetailDialogsOnIntake::candidateDetailOfAStoredRecognition()
{
    m_site->HalvikSdk()->Alarm()->Send(m_site->FaceAlarms()->MakeRecognition(0, 1));
    QTRY_VERIFY_WITH_TIMEOUT(!m_receiver.matches.isEmpty(), kWait);
    // Every candidate of the event has arrived once its FaceRecognition row has.
    const RecogInfo_e first = m_receiver.matches.first();
    std::vector<FaceData_info> rows;
    std::vector<CandidateRecord> candidates;
    // The comma expression queries anew on each try and its last part is the condition. The rows
    // are cleared first so that a try counts its own result only. It holds once the one event row
    // exists and as many matches have arrived as its CANDIDATENUM says.
    QTRY_VERIFY_WITH_TIMEOUT(
        (rows.clear(),
         CFaceDataBaseManager::Instance()->QueryRecognition(
             first.EVENTID, "select * from FaceRecognition where EVENTID = ?",
             {QString::fromStdString(first.EVENTID)}, &rows),
         rows.size() == 1 && int(m_receiver.matches.size()) == rows.front().CANDIDATENUM),
        kWait);
    CFaceDataBaseManager::Instance()->QueryCandidate(
        first.EVENTID, "select * from FaceCandidate where EVENTID = ?",
        {QString::fromStdString(first.EVENTID)}, &candidates);
    // The announced number and the stored candidates have to agree, because the strip count below
    // is derived from the stored ones.
    QCOMPARE(int(candidates.size()), rows.front().CANDIDATENUM);

    auto* card = new CFaceRecogPicItem(first);
    m_layout->AppendItem(card);

    QString name;
    int stripItems = -1;
    whileModalRuns([this](QDialog* dlg) { return playing(dlg); },
                   [&](QDialog* dlg) {
                       QVERIFY(qobject_cast<CCandidateDetailDlg*>(dlg));
                       name = dlg->findChild<QLabel*>("m_pName")->text();
                       // Counted while the dialog is open, since the scene goes away with it.
                       stripItems = dlg->findChild<QGraphicsView*>()->scene()->items().size();
                       dlg->grab().save(TestSupport::OutputDir() + "/candidate-detail-dialog.png");
                   });
    pressCard(card);
    QCOMPARE(name, QString::fromStdString(candidates.front().CANDIDATE_NAME));
    // The two sources differ in encoding: the database row holds UTF-8, while the match from the
    // intake carries the name in the local 8-bit encoding. Both have to give the same text.
    QCOMPARE(name, FromLocal8Bit(QByteArray::fromStdString(first.CANDIDATE_NAME)));
    // The strip's scene holds one item more than there are candidates, so 3 candidates would give
    // 4 items.
    QCOMPARE(stripItems, 1 + int(candidates.size()));
    QTRY_COMPARE_WITH_TIMEOUT(m_site->PlaybackService()->OpenSessionCount(), 0, kWait);
}

QTEST_MAIN(tst_DetailDialogsOnIntake)
#include "tst_DetailDialogsOnIntake.moc"
