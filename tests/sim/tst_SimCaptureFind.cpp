/*
 * Drives the simulated picture search from request to answer: face detection, snapshot searches
 * with their pages, picture download and export, and the feed from generated alarms. Requests go
 * to Sim::SimHalvikIntelligent, whose return value only says whether a call was accepted; the
 * outcome arrives later as a callback message. copyAnswer reduces that message to an Answer in
 * m_seen, and the tests wait with WaitIdle before they read answers by message type. Each test
 * starts with a new simulator holding 50 snapshots, and a page request needs the handle that
 * startFind obtains.
 */
#include "AnswerLog.h"

#include <Sim/FaceAlarmSource.h>
#include <Sim/FacePictureMaker.h>
#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/CaptureFindCondition.h>
#include <Halvik/FaceDetectRequest.h>
#include <Halvik/FaceFindMessages.h>
#include <Halvik/FindPageRequest.h>
#include <Halvik/PictureExportRequest.h>
#include <Halvik/RecognitionFindRequest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

const int64_t kDevice = 42;

/// What a callback saw, copied on the platform thread.
struct Answer
{
    // Decides which of the later fields mean something; those that the message type does not carry
    // keep their zero or empty defaults.
    uint32_t type = 0;
    int result = 0;
    int64_t handle = 0;
    int total = 0;
    int tag1 = 0;
    int tag2 = 0;
    int linkState = 0;
    int count = 0;
    std::vector<int> channels;
    std::vector<std::string> facePaths;
    std::vector<std::string> scenePaths;
    std::vector<Halvik::DetectSmallPicFace> faces;
    std::string localPath;
    std::vector<std::string> files;
};

// The common header is read first, and its type then picks the structure to cast to. A type
// without a case still yields an Answer with its type and result.
Answer copyAnswer(const Halvik::HalvikCBMessage* message)
{
    Answer a;
    a.type = message->messageType;
    a.result = message->result;
    switch (a.type) {
    case Halvik::kMsgStartFindFace: {
        auto* m = reinterpret_cast<const Halvik::StartFindFaceMsg*>(message);
        a.handle = m->handle;
        a.total = m->total;
        break;
    }
    case Halvik::kMsgFindFaceTotal:
        a.total = reinterpret_cast<const Halvik::FindFaceTotalMsg*>(message)->total;
        break;
    case Halvik::kMsgFindFacePage: {
        auto* m = reinterpret_cast<const Halvik::FindFacePageMsg*>(message);
        a.tag1 = m->tag1;
        a.tag2 = m->tag2;
        a.linkState = m->link->state;
        a.count = m->page->count;
        // The reported count is kept as it came, but no more than 20 entries are read, so a larger
        // count shows up as a failed comparison and not as a read past the page.
        for (int i = 0; i < std::min(m->page->count, 20); ++i) {
            a.channels.push_back(m->page->matches[i].channel);
            a.facePaths.push_back(m->page->persons[i].photoPath);
            a.scenePaths.push_back(m->page->persons[i].scenePath);
        }
        break;
    }
    case Halvik::kMsgDetectFace: {
        auto* m = reinterpret_cast<const Halvik::DetectFaceMsg*>(message);
        a.faces.assign(m->info.faces, m->info.faces + m->info.faceCount);
        break;
    }
    case Halvik::kMsgDownloadPicture:
        a.localPath =
            reinterpret_cast<const Halvik::DownloadPictureMsg*>(message)->request.localPath;
        break;
    case Halvik::kMsgExportPicture:
        a.files = reinterpret_cast<const Halvik::ExportPicMsg*>(message)->files;
        break;
    case Halvik::kMsgStartFindFaceFile:
        a.handle = reinterpret_cast<const Halvik::StartFindFaceFileMsg*>(message)->handle;
        break;
    }
    return a;
}

using Answers = TestSupport::AnswerLog<Answer>;
const Halvik::HalvikCallback keepAnswer = Answers::Keep<copyAnswer>;

// Needs room for six values: year, month, day, hour, minute, second. A time of 07:08:09 ends in 7,
// 8, 9, and milliseconds are dropped.
void setTime(uint16_t* out, const QDateTime& t)
{
    const uint16_t v[6] = {uint16_t(t.date().year()),   uint16_t(t.date().month()),
                           uint16_t(t.date().day()),    uint16_t(t.time().hour()),
                           uint16_t(t.time().minute()), uint16_t(t.time().second())};
    std::copy(v, v + 6, out);
}

/// 45 snapshots on channel 1 (one a minute before now) and 5 on channel 2.
void seed(Sim::SnapshotStore* store)
{
    const QList<Sim::SyntheticPerson> people = Sim::SyntheticPerson::MakePeople(4, 3);
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < 50; ++i) {
        Sim::SimSnapshot s;
        s.device = kDevice;
        // Numbers 0 to 44 go to channel 1 and 45 to 49 to channel 2, which gives the totals of 45
        // and 5 that the searches rely on.
        s.channel = i < 45 ? 1 : 2;
        // Snapshot 0 is one minute old and snapshot 49 is fifty minutes old, so they all lie
        // within the one-day range that startFind uses.
        s.time = now.addSecs(-60 * (i + 1));
        s.person = people.at(i % 4);
        // The neighbour in the list of four, so it is never the same entry as person: for i = 3
        // the pair is 3 and 0.
        s.other = people.at((i + 1) % 4);
        s.variant = i;
        store->Add(s);
    }
}

CaptureFindCondition condition(const QDateTime& from, const QDateTime& to)
{
    CaptureFindCondition c;
    c.similarity = 0;
    setTime(c.time.start, from);
    setTime(c.time.end, to);
    return c;
}

} // namespace

class tst_SimCaptureFind : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void detectFindsTheFacesOfItsOwnScenes();
    void findAnswersHandleTotalAndPagesWithTagsEchoed();
    void scriptedTotals_data();
    void scriptedTotals();
    void downloadWritesARealJpeg();
    void exportAndRecognitionFindAnswerMinimally();
    void siteDetectionsFeedTheStore();

private:
    int64_t startFind(std::vector<int32_t> channels);

    std::unique_ptr<Sim::SimHalvikIntelligent> m_sim;
    Answers m_seen;
};

// Qt Test runs this before each test function and each data row, so scripted totals or link states
// set in one row do not reach the next.
void tst_SimCaptureFind::init()
{
    m_sim = std::make_unique<Sim::SimHalvikIntelligent>();
    m_seen.Clear();
    QCOMPARE(m_sim->RegisterCallback(keepAnswer, &m_seen), 0);
    seed(m_sim->Snapshots());
}

// Destroys the simulator while m_seen, whose address it was given, still exists. Left to the
// destructor, the order would be the other way round, since m_seen is declared after m_sim.
void tst_SimCaptureFind::cleanup()
{
    m_sim.reset();
}

// Starts a search over the last day and returns its handle. Negative results tell the failures
// apart: -2 the call was refused, -3 the simulator was not idle within five seconds, -4 no start
// answer came.
int64_t tst_SimCaptureFind::startFind(std::vector<int32_t> channels)
{
    const QDateTime now = QDateTime::currentDateTime();
    CaptureFindCondition c = condition(now.addDays(-1), now);
    if (m_sim->StartFindFaceRecognition(kDevice, &channels, &c) != 0)
        return -2;
    if (!m_sim->WaitIdle(5000))
        return -3;
    // The last start answer is the one for this call, even if the test has searched before.
    const auto starts = m_seen.Of(Halvik::kMsgStartFindFace);
    return starts.empty() ? -4 : starts.back().handle;
}

void tst_SimCaptureFind::detectFindsTheFacesOfItsOwnScenes()
{
    const QList<Sim::SyntheticPerson> people = Sim::SyntheticPerson::MakePeople(2, 9);
    const QByteArray scene = Sim::FacePictureMaker::Jpeg(
        Sim::FacePictureMaker::Scene("Gate", QDateTime::currentDateTime(), people, 3));
    // Registers these exact bytes with their face boxes; detection can then answer for this scene
    // with its own faces.
    m_sim->Snapshots()->AddKnownPicture(scene, Sim::SnapshotStore::SceneBoxes(people, 3));
    const QByteArray other = Sim::FacePictureMaker::Jpeg(QImage(64, 64, QImage::Format_RGB32));

    FaceDetectRequest request;
    request.bytes = scene.constData();
    request.size = scene.size();
    QCOMPARE(m_sim->DetectFacePicture(kDevice, &request), 0);
    // The request is refilled as soon as the call returns, so the simulator must have taken what
    // it needs by then. The two byte arrays themselves live until after the wait.
    request.bytes = other.constData();
    request.size = other.size();
    QCOMPARE(m_sim->DetectFacePicture(kDevice, &request), 0);
    // An empty list replaces the fixed faces for the next request. The second answer is still
    // expected to carry the fixed ones.
    m_sim->FaceDetect()->SetFaces(QVector<Halvik::DetectSmallPicFace>());
    QCOMPARE(m_sim->DetectFacePicture(kDevice, &request), 0);
    // Null bytes are refused at the call and produce no message, which is why four calls give
    // three answers.
    request.bytes = nullptr;
    QCOMPARE(m_sim->DetectFacePicture(kDevice, &request), -1);
    QVERIFY(m_sim->WaitIdle(5000));

    const auto answers = m_seen.Of(Halvik::kMsgDetectFace);
    QCOMPARE(answers.size(), size_t(3));
    // The scene's two heads, in 0..8192 units, the near person first and larger.
    const QList<QRectF> heads = Sim::FacePictureMaker::SceneFaces(people, 3);
    QCOMPARE(answers[0].faces.size(), size_t(2));
    const Halvik::DetectSmallPicFace& near = answers[0].faces[0];
    QCOMPARE(near.number, 1);
    // Pixels are scaled to a range of 8192 on each axis: x = 320 of 640 and y = 180 of 360 both
    // become 4096.
    QCOMPARE(near.left, int(heads[0].left() * 8192 / 640));
    QCOMPARE(near.bottom, int(heads[0].bottom() * 8192 / 360));
    QVERIFY(near.right - near.left > answers[0].faces[1].right - answers[0].faces[1].left);
    // A picture the store does not know gets the fixed faces.
    QCOMPARE(answers[1].faces.size(), size_t(Sim::FaceDetectHandler::FixedFaces().size()));
    QVERIFY(answers[2].faces.empty());
}

void tst_SimCaptureFind::findAnswersHandleTotalAndPagesWithTagsEchoed()
{
    const int64_t handle = startFind({1});
    QVERIFY(handle > 0);
    QCOMPARE(m_seen.Of(Halvik::kMsgStartFindFace).back().total, 45);
    QVERIFY(m_seen.Of(Halvik::kMsgFindFaceTotal).empty());

    m_sim->CaptureFind()->SetLinkState(6);
    // Of 45 matches, the starts 0, 20, 40 and 60 leave 20, 20, 5 and 0 entries. A start beyond the
    // end is answered with an empty page, not an error.
    for (int first : {0, 20, 40, 60}) {
        FindPageRequest request;
        request.handle = handle;
        request.first = first;
        request.count = 25; // more than a page holds: at most 20 come back
        QCOMPARE(m_sim->DoFindFaceRecognition(kDevice, 0, &request, 1, 0), 0);
    }
    FindPageRequest foreign;
    // An unknown handle is still accepted at the call. The failure comes as a page message with
    // result -1 and with its tags intact, so the caller can match it to the request.
    foreign.handle = handle + 100;
    QCOMPARE(m_sim->DoFindFaceRecognition(kDevice, 0, &foreign, 0, 1), 0);
    QVERIFY(m_sim->WaitIdle(5000));

    const auto pages = m_seen.Of(Halvik::kMsgFindFacePage);
    QCOMPARE(pages.size(), size_t(5));
    QCOMPARE(pages[0].count, 20);
    QCOMPARE(pages[1].count, 20);
    QCOMPARE(pages[2].count, 5);
    QCOMPARE(pages[3].count, 0);
    QCOMPARE(pages[0].tag1, 1);
    QCOMPARE(pages[0].tag2, 0);
    QCOMPARE(pages[0].linkState, 6);
    QCOMPARE(pages[4].result, -1);
    QCOMPARE(pages[4].tag2, 1);
    for (int channel : pages[0].channels)
        QCOMPARE(channel, 1);
    // Newest first, every picture named once.
    QVERIFY(pages[0].facePaths[0] != pages[0].facePaths[1]);
    QVERIFY(pages[0].scenePaths[0].find("scene") != std::string::npos);
    // The simulator also records the page requests; the last one is the request with the unknown
    // handle, sent with tag2 = 1.
    QCOMPARE(m_sim->CaptureFind()->Pages().back().tag2, 1);
}

void tst_SimCaptureFind::scriptedTotals_data()
{
    QTest::addColumn<int>("scripted");
    QTest::addColumn<bool>("later");
    QTest::addColumn<int>("total513");
    QTest::addColumn<int>("total530"); // -2: no message 530
    // A failed search reports -1 in both messages, while an empty one reports 0 at once and sends
    // no second message.
    QTest::newRow("failed") << -1 << false << -1 << -1;
    QTest::newRow("empty") << 0 << false << 0 << -2;
    QTest::newRow("45 from 5 matches") << 45 << false << 45 << -2;
    // Here -1 in the first message does not mean failure: the real total of 45 follows in the
    // second.
    QTest::newRow("total later") << 45 << true << -1 << 45;
}

void tst_SimCaptureFind::scriptedTotals()
{
    QFETCH(int, scripted);
    QFETCH(bool, later);
    QFETCH(int, total513);
    QFETCH(int, total530);
    m_sim->CaptureFind()->SetScriptedTotal(scripted);
    m_sim->CaptureFind()->SetTotalLater(later);
    // Channel 2 has five snapshots, so a total of 45 can only come from the script.
    startFind({2});
    QCOMPARE(m_seen.Of(Halvik::kMsgStartFindFace).back().total, total513);
    const auto totals = m_seen.Of(Halvik::kMsgFindFaceTotal);
    // The marker -2 asks for the absence of the message, which an expected total of -1 could not
    // express.
    if (total530 == -2) {
        QVERIFY(totals.empty());
    } else {
        QCOMPARE(totals.size(), size_t(1));
        QCOMPARE(totals[0].total, total530);
    }
}

void tst_SimCaptureFind::downloadWritesARealJpeg()
{
    const int64_t handle = startFind({1});
    FindPageRequest request;
    request.handle = handle;
    QCOMPARE(m_sim->DoFindFaceRecognition(kDevice, 0, &request, 1, 0), 0);
    QVERIFY(m_sim->WaitIdle(5000));
    const Answer page = m_seen.Of(Halvik::kMsgFindFacePage).back();

    QTemporaryDir dir;
    // The blank and the non-ASCII letter test that the path survives the trip through a byte
    // string and back.
    const QString face = dir.filePath(QStringLiteral("face ü.jpg"));
    const QString scene = dir.filePath(QStringLiteral("scene.jpg"));
    PictureDownloadRequest download{page.facePaths[0], QFile::encodeName(face).toStdString()};
    QCOMPARE(m_sim->DownloadPicture(kDevice, &download), 0);
    download = {page.scenePaths[0], QFile::encodeName(scene).toStdString()};
    QCOMPARE(m_sim->DownloadPicture(kDevice, &download), 0);
    // An unknown picture is accepted at the call, then answered with -1, and must leave no file
    // behind.
    download = {"/snapshots/none.jpg", QFile::encodeName(dir.filePath("x.jpg")).toStdString()};
    QCOMPARE(m_sim->DownloadPicture(kDevice, &download), 0);
    QVERIFY(m_sim->WaitIdle(10000));

    const auto answers = m_seen.Of(Halvik::kMsgDownloadPicture);
    QCOMPARE(answers.size(), size_t(3));
    QCOMPARE(answers[0].result, 0);
    QCOMPARE(QString::fromStdString(answers[0].localPath), QFile::encodeName(face));
    // Face and scene differ in size, so swapped pictures would be noticed.
    QCOMPARE(QImage(face, "JPG").size(), QSize(200, 250));
    QCOMPARE(QImage(scene, "JPG").size(), QSize(640, 360));
    QCOMPARE(answers[2].result, -1);
    QVERIFY(!QFile::exists(dir.filePath("x.jpg")));
}

void tst_SimCaptureFind::exportAndRecognitionFindAnswerMinimally()
{
    const int64_t handle = startFind({1});
    FindPageRequest request;
    request.handle = handle;
    m_sim->DoFindFaceRecognition(kDevice, 0, &request, 1, 0);
    QVERIFY(m_sim->WaitIdle(5000));
    const Answer page = m_seen.Of(Halvik::kMsgFindFacePage).back();

    QTemporaryDir dir;
    PictureExportRequest exportRequest{QFile::encodeName(dir.path()).toStdString(),
                                       {page.facePaths[0], "/snapshots/none.jpg"}};
    QCOMPARE(m_sim->ExportFacePictures(&exportRequest, 0, -1), 0);
    RecognitionFindRequest find;
    QCOMPARE(m_sim->StartFindRecognition(kDevice, &find), 0);
    // This call and the next are refused at once, so no answer is expected for them.
    QCOMPARE(m_sim->DoFindRecognition(kDevice, 0, 0, 0, 35), -1);
    QCOMPARE(m_sim->QueryFaceGroup(kDevice, nullptr), -1);
    QVERIFY(m_sim->WaitIdle(5000));

    const auto exported = m_seen.Of(Halvik::kMsgExportPicture);
    QCOMPARE(exported.size(), size_t(1));
    // One missing picture makes the whole export report -1. The list names just the picture that
    // failed, and the other one is still written, hence one file in the directory.
    QCOMPARE(exported[0].result, -1);
    QCOMPARE(exported[0].files, std::vector<std::string>{"/snapshots/none.jpg"});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    const auto recognition = m_seen.Of(Halvik::kMsgStartFindFaceFile);
    QCOMPARE(recognition.size(), size_t(1));
    QVERIFY(recognition[0].handle > 0);
}

void tst_SimCaptureFind::siteDetectionsFeedTheStore()
{
    Sim::FaceAlarmSettings settings;
    settings.facesPerGroup = 2;
    // No alarm object is passed: the test only builds a group and never starts the source.
    Sim::FaceAlarmSource source(nullptr, {{77, 3, QStringLiteral("Dock")}}, settings);
    source.SetSnapshotStore(m_sim->Snapshots());
    const std::vector<Sim::FaceAlarm> group = source.MakeDetectionGroup(0, 1, false);
    // The group's scene and two faces make one snapshot, not three. Device 77 is not the seeded
    // device, so its count starts from zero.
    QCOMPARE(m_sim->Snapshots()->Count(77), 1);
    // The group's scene is a picture the device knows the faces of.
    QVector<Halvik::DetectSmallPicFace> faces;
    QVERIFY(m_sim->Snapshots()->KnownFaces(group.front().Pictures(), &faces));
    QCOMPARE(faces.size(), 2);
    // So is each face picture of the group: one face, most of the picture.
    QVERIFY(m_sim->Snapshots()->KnownFaces(group.at(1).Pictures(), &faces));
    QCOMPARE(faces.size(), 1);
    // More than half of the 8192 units, as the face fills most of its own picture.
    QVERIFY(faces[0].right - faces[0].left > 4096);
    QVERIFY(faces[0].left >= 0 && faces[0].bottom <= 8192);
    const QDateTime now = QDateTime::currentDateTime();
    // The minute on either side allows for the time between making the snapshot and reading the
    // clock here.
    const auto found = m_sim->Snapshots()->Find(77, {3}, now.addSecs(-60), now.addSecs(60));
    QCOMPARE(found.size(), size_t(1));
    QCOMPARE(found[0].scene, group.front().Pictures());
    QCOMPARE(found[0].cameraName, QStringLiteral("Dock"));
}

QTEST_MAIN(tst_SimCaptureFind)
#include "tst_SimCaptureFind.moc"
