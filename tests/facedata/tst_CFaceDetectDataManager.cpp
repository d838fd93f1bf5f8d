/*
 * Crafted face alarms are sent through a simulated site into a CFaceDetectDataManager, and the
 * tests check what comes out: picture files, rows in two SQLite databases, signals, log lines and
 * picture registrations. A Fixture holds one such setup. A test calls Start, sends alarms, calls
 * Settle to wait for the platform threads and deliver the queued signals, and only then looks at
 * folder, databases and receiver. Folder, fixture and log are renewed for each test row, while the
 * configuration environment is shared by the whole run.
 */
#include "Common/LocalText.h"
#include "Common/SafePath.h"
#include "CraftedAlarms.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceDataManager/CFaceDetectDataManager.h"
#include "IntakeReceiver.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "Plugin/Services/ResourceManagerList.h"
#include "SiteBuilders.h"
#include "TestEnvironment.h"

#include <ResourceManager/CResourceManager.h>
#include <Sim/FaceAlarm.h>
#include <Sim/SimSite.h>
#include <ztl/DPortable.h>
#include <ztl/DPrintLog.h>

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <sqlite3.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>

using Orlenta::CFaceDetectDataManager;
using Orlenta::PathFromStored;
using AlarmShaper = std::function<void(Sim::FaceAlarm&)>;
// Needed at global scope so that Qt can keep the function type in a test data column;
// recognitions_data stores one shaping function per row this way.
Q_DECLARE_METATYPE(AlarmShaper)

namespace {

// Device 1002 has a path separator in its name, so a folder made from the raw name would lie
// outside the face folder. The site lists only channels 0 and 1 for device 1001, although the
// cameras below also use 9 and 12.
const char kSite[] = R"({
  "name": "Intake test site",
  "devices": [
    { "id": 1001, "name": "Gate NVR", "type": 1,
      "channels": [ { "number": 0, "name": "Entrance" }, { "number": 1, "name": "Exit" } ] },
    { "id": 1002, "name": "../x", "type": 2, "channels": [ { "number": 0, "name": "Lobby" } ] },
    { "id": 1003, "name": "Encoder", "type": 4, "channels": [ { "number": 0, "name": "Yard" } ] }
  ]
})";

// The id is a text of parts joined by '$'; recognitions_data cuts off the last part to get a
// malformed one.
QByteArray camera(int64_t deviceId, int channel)
{
    return Orlenta::CFaceDetectCommon::MakeCameraId(deviceId, channel).toLatin1();
}

// These constants are built before main runs, so camera() may use only what needs neither a test
// environment nor a site.
const QByteArray kCameraA = camera(1001, 0);
const QByteArray kCameraB = camera(1001, 1);
const QByteArray kCameraC = camera(1002, 0); // device "../x"
const QByteArray kCameraD = camera(1003, 0); // not a face device: no name
// Channel 12 is chosen to go with channel 1: written without a separator, channel 1 with number 23
// and channel 12 with number 3 both read "123". The tests on groups and event ids use this pair.
const QByteArray kCameraE = camera(1001, 12);
const QByteArray kCameraU = camera(1001, 9); // never subscribed
// LogLines().contains compares whole lines, so this text has to match the logged one letter for
// letter, its spelling included.
const char kOutsideBuffer[] =
    "error:dwBuferSize < pstFacePicInfo->dwOffSet+pstFacePicInfo->dwFileLenth";

// Hidden files are listed too, so a leftover temporary file would be counted. The iterator
// promises no order, hence the sort, which lets callers compare two lists directly. Linked folders
// are not entered, and a missing folder gives an empty list.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

/// One intake over a simulated site, its own face folder and fresh databases.
struct Fixture
{
    // The order matters. The configuration names the face folder before the intake exists, old
    // database files go before the databases are opened, and the receiver listens before Start so
    // that it misses no signal. The parameter lanes sets the number of platform threads that
    // deliver alarms.
    Fixture(const TestSupport::TestEnvironment& env, const QString& root, int lanes = 1,
            const QByteArray& siteText = kSite, const QString& faceFolder = "faces")
        : faceDir(root + "/" + faceFolder)
    {
        QDir().mkpath(faceDir);
        env.WriteConfigFile("SystemConfig.ini",
                            "[FileConfig]\nFacePath=" + faceDir.toUtf8() + "\n");
        // Rows of an earlier test would spoil the counts. The -wal and -shm files have to go along
        // with the main file, because SQLite keeps recent changes in them.
        for (const char* name : {"FaceRecognition.db", "FaceCandidate.db"}) {
            for (const char* suffix : {"", "-wal", "-shm"})
                QFile::remove(env.ConfigDir() + "/" + name + suffix);
        }
        Sim::SiteDescription description = TestSupport::SiteFromJson(siteText);
        description.alarms.platformThreads = lanes;
        // The site owns the resources; the list gets plain pointers to them and must not be used
        // after the site is gone.
        site = std::make_unique<Sim::SimSite>(description);
        for (auto* resource : site->Resources())
            list.push_back(resource);
        db.InitRecognitionDB();
        db.InitCandidateDB();
        intake = std::make_unique<CFaceDetectDataManager>();
        receiver.Listen(intake.get());
    }

    // Returns what Init returned, 0 on success and -1 when no alarm callback could be registered.
    // The camera list is set in both cases, so a test of a failed Init can't pass merely because
    // no camera was subscribed. kCameraU is left out of the default list on purpose.
    int Start(const QList<QByteArray>& cameras = {kCameraA, kCameraB, kCameraC, kCameraD, kCameraE})
    {
        QList<QString> ids;
        for (const QByteArray& camera : cameras)
            ids << QString::fromLatin1(camera);
        const int result = intake->Init(&list, &db);
        intake->SetCameraList(ids);
        return result;
    }

    Sim::SimHalvikAlarm* Alarm() { return site->HalvikSdk()->Alarm(); }

    void Send(const Sim::FaceAlarm& alarm) { Alarm()->Send(alarm); }

    /// Everything sent has been handled and its signals have reached the main thread.
    void Settle()
    {
        // The wait comes first: signals are posted to the main thread while alarms are being
        // handled, so delivering events earlier would miss those of later alarms. A failed check
        // here ends only Settle, and the calling test goes on to its next line.
        QVERIFY(Alarm()->WaitIdle());
        QCoreApplication::sendPostedEvents();
    }

    // Reads the whole table without a condition, so the result also shows rows a test did not
    // expect.
    std::vector<FaceData_info> Events()
    {
        std::vector<FaceData_info> rows;
        db.QueryRecognition("", "select * from FaceRecognition", {}, &rows);
        return rows;
    }

    // Several tests index the result by a candidate's position in the alarm, so they count on the
    // rows coming back in the order in which they were stored.
    std::vector<CandidateRecord> Candidates()
    {
        std::vector<CandidateRecord> rows;
        db.QueryCandidate("", "select * from FaceCandidate", {}, &rows);
        return rows;
    }

    QString faceDir;
    // Members are destroyed from the last to the first: receiver, intake, databases, list, site.
    // The intake was given pointers to the list and the databases in Start, so it has to stay
    // below them here.
    std::unique_ptr<Sim::SimSite> site;
    ResourceManagerList list;
    CFaceDataBaseManager db;
    std::unique_ptr<CFaceDetectDataManager> intake;
    TestSupport::IntakeReceiver receiver;
};

} // namespace

class tst_CFaceDetectDataManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these three slots by name: initTestCase runs once, init and cleanup around
    // each test row. A slot ending in _data fills the table for the slot of the same name without
    // that ending.
    void initTestCase();
    void init();
    void cleanup();

    void detectionGroups_data();
    void detectionGroups();
    void detectionRecord();
    void recognitions_data();
    void recognitions();
    void recognitionRecords();
    void textFieldsStayInsideTheirFields();
    void existingFilesAreNeverReplaced_data();
    void existingFilesAreNeverReplaced();
    void failedWriteGivesNoRowAndNoCard();
    void openGroupsAreBounded();
    void scenesOfBothTypesFromSeveralThreads();
    void withoutAlarmInterfaceNothingArrives_data();
    void withoutAlarmInterfaceNothingArrives();
    void unstoredEventLeavesNoPictureAndNoCard_data();
    void unstoredEventLeavesNoPictureAndNoCard();
    void registrationsOfRemovedFilesAreTakenBack_data();
    void registrationsOfRemovedFilesAreTakenBack();
    void destructionUnregisters();
    void freeDiskSpace();

    void eventIdsOfTwoChannelsDiffer();
    void taggedAndStrangerRecords();
    void storedPathsNameTheirFiles_data();
    void storedPathsNameTheirFiles();
    void eachWrittenPictureRegisteredOnce();
    void agesNeverOverflow_data();
    void agesNeverOverflow();
    void linkInFaceFolderLeadsNowhere();
    void linkSwappedInBetweenAlarmsLeadsNowhere();
    void eventRowNeverWithoutItsCandidates_data();
    void eventRowNeverWithoutItsCandidates();
    void changedFacePathIsSeen();

private:
    QStringList LogLines();

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<Fixture> m_fixture;
    // Besides making alarms, it supplies the expected bytes of the face, scene and library
    // pictures that written files are compared with. Tests change their own copy of an alarm,
    // never this object.
    const TestSupport::CraftedAlarms m_alarms;
    // Guards m_log, because log lines arrive on the threads that handle alarms while the main
    // thread reads them.
    std::mutex m_logMutex;
    QStringList m_log;
    // The one entry cleanup expects in the temporary folder. A test that uses another face folder
    // has to set this as well.
    QString m_faceFolder = "faces";
};

void tst_CFaceDetectDataManager::initTestCase()
{
    // One configuration folder for the program: the settings object keeps its file paths.
    m_env = std::make_unique<TestSupport::TestEnvironment>();
}

void tst_CFaceDetectDataManager::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    // The fixture is built before the log sink is set, so lines logged during its construction do
    // not reach m_log.
    m_fixture = std::make_unique<Fixture>(*m_env, m_root->path());
    {
        std::lock_guard<std::mutex> lock(m_logMutex);
        m_log.clear();
    }
    ztl::SetLogSink([this](const ztl::DLogRecord& record) {
        std::lock_guard<std::mutex> lock(m_logMutex);
        m_log << QString::fromStdString(record.text);
    });
}

void tst_CFaceDetectDataManager::cleanup()
{
    // The fixture goes first, so whatever the intake still logs or registers while it is destroyed
    // meets this test's own sink and filter.
    m_fixture.reset();
    // The filter is static and would outlive the test. A failing check returns from a test at
    // once, skipping any reset further down in it, so the reset is repeated here.
    ResourceManager::CResourceManager::SetInsertFilter({});
    ztl::SetLogSink({});
    // Nothing was ever written beside the face folder.
    QCOMPARE(QDir(m_root->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{m_faceFolder});
    m_faceFolder = "faces";
    m_root.reset();
}

// Returns a copy taken under the lock, so a caller can walk through it while other threads go on
// logging.
QStringList tst_CFaceDetectDataManager::LogLines()
{
    std::lock_guard<std::mutex> lock(m_logMutex);
    return m_log;
}

// Steps: camera letter (A, B, C, D, U), group number, picture kind (S scene, F face, X none),
// announced count, then t for a rule tag and s for the stranger mark.
void tst_CFaceDetectDataManager::detectionGroups_data()
{
    // Files and rows are totals after the last step. The signal types are the EVENTTYPE values of
    // the snapshots in order of arrival, joined by commas, and empty when no snapshot came.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("signalTypes");
    // Groups still waiting for pictures once all steps are handled; a value of 1 means a group was
    // started and never completed.
    QTest::addColumn<int>("openGroups");

    // The scene opens group 1 with one face announced and the face completes it: two files, one
    // row, one snapshot of type 0 and no group left open.
    QTest::newRow("scene then one face") << "A1S1 A1F1" << 2 << 1 << "0" << 0;
    QTest::newRow("scene then two faces") << "A1S2 A1F2 A1F2" << 3 << 2 << "0,0" << 0;
    // A picture is written only once a row or a snapshot names it.
    QTest::newRow("first picture alone writes nothing") << "A1F2" << 0 << 0 << "" << 1;
    // The first face waits in memory and is dropped when the second replaces it; the second and
    // third each give a file and a row. With 0 announced an untagged group is not completed, so no
    // snapshot comes and the group stays open.
    QTest::newRow("a face replaced before any row is not written")
        << "A1F0 A1F0 A1F0" << 2 << 2 << "" << 1;
    // The file count is 1 although there is no row, because the snapshot names the picture. Tagged
    // groups give type 1 for a known person and type 2 for a stranger; only the stranger is
    // stored.
    QTest::newRow("tagged known person: no row") << "A1Ft1 A1Ft1" << 1 << 0 << "1" << 0;
    QTest::newRow("tagged announcing none completes at two") << "A1Ft0 A1Ft0" << 1 << 0 << "1" << 0;
    QTest::newRow("tagged stranger") << "A1Fts1 A1Fts1" << 1 << 1 << "2" << 0;
    QTest::newRow("untagged stranger mark") << "A1Fs1 A1Fs1" << 1 << 1 << "0" << 0;
    // Group 1 of camera A keeps face, scene and face, which makes three files and two rows. Group
    // 5 of camera B loses its first face to the second, which makes one file and one row. Together
    // that is 4 files and 3 rows.
    QTest::newRow("interleaved cameras") << "A1F2 B5F1 A1S2 B5F1 A1F2" << 4 << 3 << "0,0,0" << 0;
    // Channel 1 group 23 and channel 12 group 3 are two groups.
    QTest::newRow("groups of two channels stay apart")
        << "B23S1 E3S1 B23F1 E3F1" << 4 << 2 << "0,0" << 0;
    QTest::newRow("interleaved groups of one camera")
        << "A1S1 A2S1 A1F1 A2F1" << 4 << 2 << "0,0" << 0;
    // The second pair still gives its two files and its row, 4 and 2 in total, but only one
    // snapshot is expected and one group remains open.
    QTest::newRow("group number reused at once") << "A1S1 A1F1 A1S1 A1F1" << 4 << 2 << "0" << 1;
    // An alarm without a picture opens the group as well, so the face that follows completes it.
    QTest::newRow("picture kind without picture") << "A1X1 A1F1" << 1 << 1 << "0" << 0;
    // The second alarm uses up the announced count, so the group closes without any face. The
    // scene held in memory is then dropped and not written.
    QTest::newRow("second alarm without picture: no row, no card")
        << "A1S1 A1X1" << 0 << 0 << "" << 0;
    QTest::newRow("unsubscribed camera dropped") << "U1S1 U1F1" << 0 << 0 << "" << 0;
    QTest::newRow("device named ../x stays inside") << "C1S1 C1F1" << 2 << 1 << "0" << 0;
    QTest::newRow("device without a name") << "D1S1 D1F1" << 2 << 1 << "0" << 0;
}

void tst_CFaceDetectDataManager::detectionGroups()
{
    QFETCH(QString, steps);
    QFETCH(int, files);
    QFETCH(int, rows);
    QFETCH(QString, signalTypes);
    QFETCH(int, openGroups);
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);

    const QMap<QChar, QByteArray> cameras{{'A', kCameraA}, {'B', kCameraB}, {'C', kCameraC},
                                          {'D', kCameraD}, {'E', kCameraE}, {'U', kCameraU}};
    // The captures are camera, group, kind, tag, stranger mark and count. "A1Fts1" gives A, 1, F,
    // t, s and 1. The kind letter separates the two numbers, so groups of several digits such as
    // "B23S1" stay unambiguous.
    const QRegularExpression step("^([ABCDEU])(\\d+)([SFX])(t?)(s?)(\\d+)$");
    for (const QString& text : steps.split(' ')) {
        const QRegularExpressionMatch m = step.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        const QChar kind = m.captured(3).at(0);
        // X sends a kind that is neither of the two named ones, to make an alarm that announces a
        // picture kind but brings no picture.
        const uint8_t pictureKind = kind == 'S'   ? Halvik::kHalvikPictureScene
                                    : kind == 'F' ? Halvik::kHalvikPictureFace
                                                  : uint8_t(5);
        // An optional letter that is absent is captured as an empty string, so the two isEmpty
        // tests turn the tag and the stranger mark into flags.
        f.Send(m_alarms.Detection(cameras.value(m.captured(1).at(0)), m.captured(2).toInt(),
                                  pictureKind, m.captured(6).toInt(), !m.captured(4).isEmpty(),
                                  !m.captured(5).isEmpty()));
    }
    f.Settle();

    QCOMPARE(filesUnder(f.faceDir).size(), files);
    QCOMPARE(int(f.Events().size()), rows);
    QStringList types;
    for (const auto& snapshot : f.receiver.snapshots) {
        types << QString::number(snapshot.record.EVENTTYPE);
        // The path of the alarm's own group, a picture of its own device.
        QCOMPARE(snapshot.path, QString::fromStdString(snapshot.record.DETECT_PICPATH));
        QVERIFY(QFileInfo::exists(snapshot.path));
        // The folder directly above the picture carries the device's name in a form fit for a file
        // system: "../x" becomes ".._x", and a device without a name gets "_".
        const QString device = QFileInfo(snapshot.path).dir().dirName();
        const QString expected = snapshot.record.DEVICE_CODE == 1001   ? "Gate NVR"
                                 : snapshot.record.DEVICE_CODE == 1002 ? ".._x"
                                                                       : "_";
        QCOMPARE(device, expected);
    }
    QCOMPARE(types.join(','), signalTypes);
    QVERIFY(!f.receiver.offMainThread);
    QCOMPARE(f.intake->OpenGroupCount(), openGroups);
    // The canonical path resolves links and "..", so a file that was really written elsewhere
    // shows its true place. The added slash keeps a neighbour such as "faces2" from passing as
    // "faces".
    for (const QString& file : filesUnder(f.faceDir))
        QVERIFY2(
            QFileInfo(file).canonicalFilePath().startsWith(QDir(f.faceDir).canonicalPath() + "/"),
            qPrintable(file));
}

void tst_CFaceDetectDataManager::detectionRecord()
{
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    // One face is announced, so this scene and the face below make a complete group with one row
    // and one snapshot.
    Sim::FaceAlarm scene = m_alarms.Detection(kCameraB, 9, Halvik::kHalvikPictureScene, 1);
    Halvik::HalvikFaceDetectInfo* info = scene.Detect();
    info->channel = 1;
    info->objectId = 77;
    info->time = {2024, 3, 5, 7, 8, 9};
    info->sex = 2;
    info->age = -5;
    info->race = 1;
    info->eyeState = 3;
    info->faceState = 0;
    info->mask = 3;
    info->beard = 2;
    // The count claims 40 features but only 32 entries are filled, and 32 is what record and
    // snapshot must report. The values run from 1 to 14 and start again: entry 13 holds 14, entry
    // 14 holds 1.
    info->featureCount = 40;
    for (int i = 0; i < 32; ++i)
        info->features[i] = i % 14 + 1;
    // The copy is made after the fields are set, so both alarms describe the same event. Only the
    // picture and its number differ, and the number 4 shows up in the face's file name.
    Sim::FaceAlarm face = scene;
    face.SetDetectPicture(Halvik::kHalvikPictureFace, m_alarms.Face());
    face.Detect()->pictureNumber = 4;
    f.Send(scene);
    f.Send(face);
    f.Settle();

    const std::vector<FaceData_info> rows = f.Events();
    QCOMPARE(int(rows.size()), 1);
    const FaceData_info& row = rows.front();
    // The id is made of device, channel, object and time: 1001, 1, 77 and 2024-03-05 07:08:09 with
    // zero-padded parts.
    QCOMPARE(row.EVENTID, std::string("1001_1_77_20240305070809"));
    QCOMPARE(row.DETECTTIME, std::string("2024-03-05 07:08:09"));
    QCOMPARE(row.DEVICE_CODE, int64_t(1001));
    QCOMPARE(row.DEVICE_CHANNEL, 1);
    QCOMPARE(row.CHANNELNAME, std::string("Exit"));
    QCOMPARE(row.SEX, 2);
    // The alarm said -5; a negative age from the device is stored as 0.
    QCOMPARE(row.AGE, 0);
    // The alarm carried race 1, yet 0 is expected in a detection row. A recognition row keeps its
    // value, as recognitionRecords checks with 4.
    QCOMPARE(row.RACE, 0);
    QCOMPARE(row.EYESTATE, 3);
    QCOMPARE(row.MASK, 3);
    QCOMPARE(row.BEARD, 2);
    QCOMPARE(row.CANDIDATENUM, 0);
    QCOMPARE(row.EVENTTYPE, 0);
    QVERIFY(!row.STRANGER);
    // Each feature is written as a plus sign and two digits, so the number of plus signs is the
    // number of features stored.
    QCOMPARE(QString::fromStdString(row.FACE_EXPRESS).count('+'), 32);
    QVERIFY(QString::fromStdString(row.FACE_EXPRESS).startsWith("+01+02+03"));

    QCOMPARE(f.receiver.snapshots.size(), 1);
    const FaceData_info& sent = f.receiver.snapshots.front().record;
    QCOMPARE(sent.EXPRESS_COUNT, 32);
    QCOMPARE(sent.SEARCH_CODE, 0);
    QCOMPARE(sent.EXTRA_STATE, 0);
    QCOMPARE(TestSupport::ReadFile(QString::fromStdString(sent.DETECT_PICPATH)), m_alarms.Face());
    QCOMPARE(TestSupport::ReadFile(QString::fromStdString(sent.DETECT_GLOBALPICPATH)),
             m_alarms.Scene());
    // Only the start of the name is compared, because the name ends in a tick count that differs
    // from run to run.
    QVERIFY(QFileInfo(QString::fromStdString(sent.DETECT_PICPATH))
                .fileName()
                .startsWith("PersonDetect20240305-070809-4-"));
    QVERIFY(QFileInfo(QString::fromStdString(sent.DETECT_GLOBALPICPATH))
                .fileName()
                .startsWith("GlobalPic"));
    QVERIFY(LogLines().contains("CFaceDetectDataManager::SaveFaceDetectFaceData::objectID = 77"));
}

void tst_CFaceDetectDataManager::recognitions_data()
{
    // Each row changes one valid recognition through shape, may have picture registrations refused
    // by a pattern, and then gives the expected files, event rows, candidate rows and, if not
    // empty, a log line.
    QTest::addColumn<AlarmShaper>("shape");
    QTest::addColumn<QString>("refuse");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("candidates");
    QTest::addColumn<QString>("logged");

    const AlarmShaper none = [](Sim::FaceAlarm&) {};
    const uint32_t far = 0xFFFFFFF0u; // with a length of 0x20 the 32-bit sum wraps to 0x10
    // Face, scene, three candidate faces and one library picture each: the second candidate's
    // two pictures give one file, the one its row names.
    QTest::newRow("three candidates") << none << "" << 8 << 1 << 3 << "";
    QTest::newRow("no candidates: nothing written")
        << AlarmShaper([](Sim::FaceAlarm& a) { a.Recog()->candidateCount = 0; }) << "" << 0 << 0
        << 0 << "";
    QTest::newRow("negative candidate count")
        << AlarmShaper([](Sim::FaceAlarm& a) { a.Recog()->candidateCount = -3; }) << "" << 0 << 0
        << 0 << "";
    // The count is cut to the 50 entries the block holds. The 55 files are the event's face, the
    // scene, 50 candidate faces and 3 library pictures.
    QTest::newRow("candidate count past the block")
        << AlarmShaper([](Sim::FaceAlarm& a) { a.Recog()->candidateCount = 100000; }) << "" << 55
        << 1 << 50 << "";
    // Entry 49 is the last one in the block, so following its claimed 65535 pictures would read
    // past the end. The result has to equal that of the row above.
    QTest::newRow("library picture count past the entry") << AlarmShaper([](Sim::FaceAlarm& a) {
        a.Recog()->candidateCount = 50;
        a.Recog()->candidates[49].pictureCount = 65535;
    }) << "" << 55 << 1 << 50 << "";
    QTest::newRow("no face picture: nothing written")
        << AlarmShaper([](Sim::FaceAlarm& a) { a.Recog()->facePicture.dwFileLenth = 0; }) << "" << 0
        << 0 << 0 << "";
    // The face picture is essential: if it lies outside the buffer the whole event is dropped,
    // scene and candidates included. A check that added offset and length in 32 bits would let
    // this range through.
    QTest::newRow("face picture past the buffer") << AlarmShaper([far](Sim::FaceAlarm& a) {
        a.Recog()->facePicture = {far, 0x20, {}};
    }) << "" << 0 << 0 << 0 << kOutsideBuffer;
    // A recognition may come without a scene. Only that one file is missing then, 7 where the full
    // alarm gives 8.
    QTest::newRow("no scene picture")
        << AlarmShaper([](Sim::FaceAlarm& a) { a.Recog()->hasScenePicture = 0; }) << "" << 7 << 1
        << 3 << "";
    // A scene that is announced but lies outside the buffer discards the event, unlike one that is
    // not announced at all.
    QTest::newRow("scene past the buffer: nothing kept") << AlarmShaper([far](Sim::FaceAlarm& a) {
        a.Recog()->scenePicture = {far, 0x20, {}};
    }) << "" << 0 << 0 << 0 << kOutsideBuffer;
    // A bad library picture costs only itself: its candidate keeps its row, so 3 rows remain and 7
    // files.
    QTest::newRow("library picture past the buffer") << AlarmShaper([far](Sim::FaceAlarm& a) {
        a.Recog()->candidates[0].pictures[0] = {far, 0x20, {}};
    }) << "" << 7 << 1 << 3 << kOutsideBuffer;
    // The second candidate has two pictures and one of them is enough, so the file count stays at
    // 8 when the first is empty.
    QTest::newRow("empty library picture skipped") << AlarmShaper([](Sim::FaceAlarm& a) {
        a.Recog()->candidates[1].pictures[0].dwFileLenth = 0;
    }) << "" << 8 << 1 << 3 << "";
    // One byte short is the smallest error possible. It affects only the picture that reaches the
    // last byte of the buffer, so one file of the 8 is lost and all rows stay.
    QTest::newRow("buffer size past the pictures")
        << AlarmShaper([](Sim::FaceAlarm& a) { a.SetBufferSize(a.Pictures().size() - 1); }) << ""
        << 7 << 1 << 3 << kOutsideBuffer;
    QTest::newRow("no buffer") << AlarmShaper([](Sim::FaceAlarm& a) { a.SetBufferMissing(true); })
                               << "" << 0 << 0 << 0 << "";
    QTest::newRow("no block") << AlarmShaper([](Sim::FaceAlarm& a) { a.SetBlockMissing(true); })
                              << "" << 0 << 0 << 0 << "";
    QTest::newRow("camera id of three parts") << AlarmShaper([](Sim::FaceAlarm& a) {
        a.SetCameraId(kCameraA.left(kCameraA.lastIndexOf('$')));
    }) << "" << 0 << 0 << 0 << "";
    // The pattern matches the name parts picture number, candidate 2, picture and tick count. The
    // refusal ends the list there: the third candidate is not stored either, which leaves the
    // face, the scene and the first candidate's two files.
    QTest::newRow("second candidate's picture refused")
        << none << "-\\d+-2-\\d+-\\d+\\.jpg$" << 4 << 1 << 1 << "";
    QTest::newRow("face pictures refused") << none << "PersonFace" << 0 << 0 << 0 << "";
}

void tst_CFaceDetectDataManager::recognitions()
{
    QFETCH(AlarmShaper, shape);
    QFETCH(QString, refuse);
    QFETCH(int, files);
    QFETCH(int, events);
    QFETCH(int, candidates);
    QFETCH(QString, logged);
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    if (!refuse.isEmpty()) {
        const QRegularExpression refused(refuse);
        // A result other than 0 refuses the registration. The expression is captured by value,
        // because the filter is called after this block has ended.
        ResourceManager::CResourceManager::SetInsertFilter([refused](const std::string& path,
                                                                     int kind, int alarmType) {
            return kind == 30 && alarmType == 0 && QString::fromStdString(path).contains(refused)
                       ? 1
                       : 0;
        });
    }
    Sim::FaceAlarm alarm = m_alarms.Recognition(kCameraA);
    shape(alarm);
    f.Send(alarm);
    f.Settle();

    QCOMPARE(filesUnder(f.faceDir).size(), files);
    QCOMPARE(int(f.Events().size()), events);
    QCOMPARE(int(f.Candidates().size()), candidates);
    // A recognition gives one match signal for each stored candidate and no snapshot at all.
    QCOMPARE(f.receiver.matches.size(), candidates);
    QVERIFY(f.receiver.snapshots.isEmpty());
    QVERIFY(!f.receiver.offMainThread);
    if (!logged.isEmpty())
        QVERIFY(LogLines().contains(logged));
    // Every path a row or a match names is a picture that was written, and every picture
    // written is named by a row.
    QSet<QString> named;
    for (const FaceData_info& row : f.Events()) {
        // The event row counts the candidates that were really stored, not those the alarm
        // announced: 50 for an announced 100000, and 1 when the second one is refused.
        QCOMPARE(row.CANDIDATENUM, candidates);
        named << PathFromStored(row.DETECT_PICPATH) << PathFromStored(row.DETECT_GLOBALPICPATH);
        QVERIFY(TestSupport::ReadFile(PathFromStored(row.DETECT_PICPATH)) == m_alarms.Face());
    }
    for (const CandidateRecord& row : f.Candidates())
        named << PathFromStored(row.DETECT_PICPATH) << PathFromStored(row.CANDIDATE_PICPATH);
    for (const RecogInfo_e& match : f.receiver.matches) {
        for (const std::string& path : {match.DETECT_PICPATH, match.CANDIDATE_PICPATH}) {
            const QString file = PathFromStored(path);
            // An empty path is allowed, since a candidate whose library picture was lost is still
            // reported. Any path that is given has to lead to a complete picture.
            QVERIFY(file.isEmpty() || TestSupport::ReadFile(file) == m_alarms.Face() ||
                    TestSupport::ReadFile(file) == m_alarms.Portrait());
        }
    }
    for (const QString& file : filesUnder(f.faceDir))
        QVERIFY2(named.contains(file), qPrintable(file));
}

void tst_CFaceDetectDataManager::recognitionRecords()
{
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    Sim::FaceAlarm alarm = m_alarms.Recognition(kCameraA);
    Halvik::HalvikFaceRecogInfo* info = alarm.Recog();
    info->objectId = 12;
    info->time = {2023, 11, 2, 16, 5, 0};
    info->pictureNumber = 3;
    info->age = 41;
    info->race = 4;
    // Born in 1980 and seen in 2023, this candidate is expected to be 43. The second candidate's
    // 323 years fall above the limit of 200 and are stored as 0.
    info->candidates[0].birthYear = 1980;
    info->candidates[0].birthMonth = 7;
    info->candidates[0].birthDay = 1;
    info->candidates[0].similarity = 201;
    info->candidates[0].cardType = 2;
    Sim::FaceAlarm::CopyText(info->candidates[0].cardId, sizeof info->candidates[0].cardId,
                             "440301198007010012");
    // Text from a device comes in the device's own encoding, so Chinese names are converted before
    // they are put into the block.
    Sim::FaceAlarm::CopyText(info->candidates[0].city, sizeof info->candidates[0].city,
                             Sim::FaceAlarm::ToDeviceText(QString::fromUtf8("深圳")));
    info->candidates[1].birthYear = 1700; // an age above 200 reads 0
    // Candidate numbers start at 0 here, so this empties the group name of the third one, which
    // has to be stored as an empty string.
    alarm.SetGroupName(2, QByteArray());
    f.Send(alarm);
    f.Settle();

    const std::vector<FaceData_info> events = f.Events();
    QCOMPARE(int(events.size()), 1);
    const FaceData_info& event = events.front();
    QCOMPARE(event.EVENTID, std::string("1001_0_12_20231102160500"));
    QCOMPARE(event.EVENTTYPE, 1);
    QVERIFY(!event.STRANGER);
    QCOMPARE(event.CANDIDATENUM, 3);
    QCOMPARE(event.AGE, 41);
    QCOMPARE(event.RACE, 4);
    QCOMPARE(event.CHANNELNAME, std::string("Entrance"));
    QCOMPARE(TestSupport::ReadFile(QString::fromStdString(event.DETECT_GLOBALPICPATH)),
             m_alarms.Scene());
    QVERIFY(QFileInfo(QString::fromStdString(event.DETECT_PICPATH))
                .fileName()
                .startsWith("PersonFace20231102-160500-3-"));

    const std::vector<CandidateRecord> rows = f.Candidates();
    QCOMPARE(int(rows.size()), 3);
    const CandidateRecord& first = rows.front();
    // The name is stored as UTF-8 and compares directly, whereas the city is stored as the device
    // sent it and has to be decoded first.
    QCOMPARE(QString::fromStdString(first.CANDIDATE_NAME), QString::fromUtf8("张伟"));
    QCOMPARE(first.CANDIDATE_BIRTHDAY, std::string("1980 - 7 - 1"));
    QCOMPARE(first.CANDIDATE_AGE, 43);
    QCOMPARE(first.CANDIDATE_SIMILATY, 201);
    QCOMPARE(first.CANDIDATE_CARDTYPE, 2);
    QCOMPARE(first.CANDIDATE_CARDID, std::string("440301198007010012"));
    QCOMPARE(Orlenta::FromLocal8Bit(QByteArray::fromStdString(first.CANDIDATE_CITY)),
             QString::fromUtf8("深圳"));
    QCOMPARE(first.CANDIDATE_GROUPNAME, std::string("Staff"));
    QCOMPARE(first.CANDIDATE_TIME, std::string("2023-11-02 16:05:00"));
    QCOMPARE(first.EVENTID, event.EVENTID);
    QCOMPARE(rows.at(1).CANDIDATE_AGE, 0);
    QCOMPARE(rows.at(2).CANDIDATE_GROUPNAME, std::string());
    // After the time come picture number 3, candidate 2 and picture 2, both counted from 1. Of
    // this candidate's two library pictures the row names the second.
    QVERIFY(QFileInfo(PathFromStored(rows.at(1).CANDIDATE_PICPATH))
                .fileName()
                .startsWith("Candidate20231102-160500-3-2-2-"));

    QCOMPARE(f.receiver.matches.size(), 3);
    QStringList facePictures;
    for (int i = 0; i < 3; ++i) {
        const RecogInfo_e& match = f.receiver.matches.at(i);
        QCOMPARE(match.EVENTID, event.EVENTID);
        QCOMPARE(match.DEVICE_CODE, int64_t(1001));
        QCOMPARE(match.DEVICE_CHANNEL, 0);
        // Signals come in the same order as the stored rows, and a match names exactly the files
        // its row names.
        QCOMPARE(match.CANDIDATE_PICPATH, rows.at(size_t(i)).CANDIDATE_PICPATH);
        QCOMPARE(match.DETECT_PICPATH, rows.at(size_t(i)).DETECT_PICPATH);
        QCOMPARE(match.CANDIDATE_SIMILATY, rows.at(size_t(i)).CANDIDATE_SIMILATY);
        facePictures << QString::fromStdString(match.DETECT_PICPATH);
    }
    // Unlike the row, the signal carries the name in the device's encoding, so a receiver has to
    // decode it.
    QCOMPARE(f.receiver.matches.front().CANDIDATE_NAME,
             Sim::FaceAlarm::ToDeviceText(QString::fromUtf8("张伟")).toStdString());
    // Each candidate has a face picture of its own.
    facePictures.removeDuplicates();
    QCOMPARE(facePictures.size(), 3);
}

void tst_CFaceDetectDataManager::textFieldsStayInsideTheirFields()
{
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    Sim::FaceAlarm alarm = m_alarms.Recognition(kCameraA);
    Halvik::HalvikFaceCandidateInfo& entry = alarm.Recog()->candidates[0];
    // Full fields without terminators, with non-zero bytes right behind them.
    std::memset(entry.cardId, '1', sizeof entry.cardId);
    entry.reserved1[0] = 'X';
    std::memset(entry.name, 'N', sizeof entry.name);
    std::memset(entry.reserved4, 'X', sizeof entry.reserved4);
    std::memset(entry.address, 'A', sizeof entry.address);
    std::memset(entry.reserved7, 'X', sizeof entry.reserved7);
    // No filler is needed behind the province: the city follows with its own letters and would
    // show up in a province read too far.
    std::memset(entry.province, 'P', sizeof entry.province);
    std::memset(entry.city, 'C', sizeof entry.city);
    f.Send(alarm);
    f.Settle();

    const std::vector<CandidateRecord> rows = f.Candidates();
    QCOMPARE(int(rows.size()), 3);
    // The expected lengths 32, 64, 256 and 64 are the full sizes of the fields. A read without a
    // bound would add an X, or a C after the province, and the comparison would fail.
    QCOMPARE(rows.front().CANDIDATE_CARDID, std::string(32, '1'));
    QCOMPARE(rows.front().CANDIDATE_NAME, std::string(64, 'N'));
    QCOMPARE(rows.front().CANDIDATE_ADDRESS, std::string(256, 'A'));
    QCOMPARE(rows.front().CANDIDATE_PROVINCE, std::string(64, 'P'));
}

void tst_CFaceDetectDataManager::existingFilesAreNeverReplaced_data()
{
    // The stem is the file name up to its tick count. Its date, picture number 5 and candidate
    // numbers 1-1 have to agree with the alarms the test sends; names of scenes carry no such
    // parts.
    QTest::addColumn<QString>("stem");
    QTest::newRow("detection face") << "PersonDetect20240101-120000-5-";
    QTest::newRow("scene") << "GlobalPic";
    QTest::newRow("recognition face") << "PersonFace20240101-120000-5-";
    QTest::newRow("candidate picture") << "Candidate20240101-120000-5-1-1-";
}

void tst_CFaceDetectDataManager::existingFilesAreNeverReplaced()
{
    QFETCH(QString, stem);
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    // Files of the next few seconds' tick counts already exist.
    const QString folder = f.faceDir + "/Gate NVR";
    QVERIFY(QDir().mkpath(folder));
    const quint64 tick = ztl::GetTickCount();
    // The alarms have to be handled while the tick count is still inside this range, otherwise
    // their names would not meet an existing file.
    const int taken = 3000;
    for (int i = 0; i < taken; ++i) {
        QFile old(folder + "/" + stem + QString::number(tick + quint64(i)) + ".jpg");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const Halvik::HalvikAlarmTime time{2024, 1, 1, 12, 0, 0};
    if (stem.startsWith("PersonDetect") || stem.startsWith("GlobalPic")) {
        for (uint8_t kind : {Halvik::kHalvikPictureScene, Halvik::kHalvikPictureFace}) {
            Sim::FaceAlarm alarm = m_alarms.Detection(kCameraA, 1, kind, 1);
            alarm.Detect()->time = time;
            alarm.Detect()->pictureNumber = 5;
            f.Send(alarm);
        }
    } else {
        Sim::FaceAlarm alarm = m_alarms.Recognition(kCameraA);
        alarm.Recog()->time = time;
        alarm.Recog()->pictureNumber = 5;
        f.Send(alarm);
    }
    f.Settle();

    int fresh = 0;
    for (const QString& file : filesUnder(folder)) {
        const QString name = QFileInfo(file).fileName();
        if (!name.startsWith(stem))
            continue;
        // What remains between the stem and ".jpg" is the tick count. A number inside the prepared
        // range must still hold "old"; a higher one is a new picture. A name without a number
        // reads as 0 and so has to hold "old" too.
        const quint64 number = name.mid(stem.size()).chopped(4).toULongLong();
        if (number < tick + taken) {
            QCOMPARE(TestSupport::ReadFile(file), QByteArray("old"));
        } else {
            QVERIFY(TestSupport::ReadFile(file) == m_alarms.Face() ||
                    TestSupport::ReadFile(file) == m_alarms.Scene() ||
                    TestSupport::ReadFile(file) == m_alarms.Portrait());
            ++fresh;
        }
    }
    // Without at least one new file the loop would also pass if the event had simply been dropped,
    // which is not the wanted answer to a taken name.
    QVERIFY(fresh >= 1);
}

void tst_CFaceDetectDataManager::failedWriteGivesNoRowAndNoCard()
{
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    // Files may grow to a few bytes only: every picture write fails part way.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit counts for the whole process. Going over it raises SIGXFSZ, which ends a program
    // by default; with the signal ignored, the write just returns an error.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    // Only the soft limit is lowered. The hard limit stays as it was, so an ordinary process may
    // raise the soft one again afterwards.
    limit.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureScene, 1));
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureFace, 1));
    f.Send(m_alarms.Recognition(kCameraA));
    f.Settle();
    // The old limit is restored before the checks, because a failing check returns at once and
    // would leave the limit in force for the following tests.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &previous), 0);

    // Not even a cut-off file may remain: a picture that could not be written completely has to be
    // removed again.
    QCOMPARE(filesUnder(f.faceDir), QStringList());
    QVERIFY(f.receiver.snapshots.isEmpty());
    QVERIFY(f.receiver.matches.isEmpty());
    QVERIFY(f.Events().empty());
    QVERIFY(f.Candidates().empty());
    bool logged = false;
    for (const QString& line : LogLines())
        logged |= line.startsWith("cannot write");
    QVERIFY(logged);
}

void tst_CFaceDetectDataManager::openGroupsAreBounded()
{
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    // Each group gets one face of three announced, so none completes and the last 100 groups push
    // the intake past its bound.
    const int groups = CFaceDetectDataManager::kMaxOpenGroups + 100;
    const auto first = std::make_shared<const Sim::FaceAlarm>(
        m_alarms.Detection(kCameraA, 0, Halvik::kHalvikPictureFace, 3));
    for (int group = 1; group <= groups; ++group) {
        Sim::FaceAlarm alarm = *first;
        alarm.Detect()->groupId = group;
        f.Send(std::move(alarm));
    }
    f.Settle();
    QCOMPARE(f.intake->OpenGroupCount(), CFaceDetectDataManager::kMaxOpenGroups);
    // First pictures wait in memory: a group forgotten leaves no file.
    QCOMPARE(filesUnder(f.faceDir).size(), 0);
    // The newest groups are kept and go on counting.
    for (int i = 0; i < 3; ++i) {
        // The newest group already holds one waiting face. The first of these three replaces it,
        // and each of the three gives a file and a snapshot. That completes the group, so one less
        // stays open.
        Sim::FaceAlarm alarm = *first;
        alarm.Detect()->groupId = groups;
        f.Send(std::move(alarm));
    }
    f.Settle();
    QCOMPARE(f.receiver.snapshots.size(), 3);
    QCOMPARE(filesUnder(f.faceDir).size(), 3);
    QCOMPARE(f.intake->OpenGroupCount(), CFaceDetectDataManager::kMaxOpenGroups - 1);
}

void tst_CFaceDetectDataManager::scenesOfBothTypesFromSeveralThreads()
{
    // Two platform threads: detection groups of device 1002 and recognitions of device 1001 with
    // scene pictures, at the same time. A detection scene is the whole buffer, a recognition
    // scene its slice.
    m_fixture.reset();
    // The old fixture had to be destroyed first. A plain assignment would build the new one while
    // the old still exists, and both use the same configuration folder and database names.
    m_fixture = std::make_unique<Fixture>(*m_env, m_root->path(), 2);
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    const int rounds = 40;
    for (int i = 0; i < rounds; ++i) {
        // Each round has its own group number, so a group is made of exactly this scene and this
        // face.
        f.Send(m_alarms.Detection(kCameraC, i + 1, Halvik::kHalvikPictureScene, 1));
        f.Send(m_alarms.Detection(kCameraC, i + 1, Halvik::kHalvikPictureFace, 1));
        f.Send(m_alarms.Recognition(kCameraA));
    }
    f.Settle();
    QCOMPARE(f.receiver.snapshots.size(), rounds);
    // Each recognition brings three candidates and so three matches, 120 after 40 rounds.
    QCOMPARE(f.receiver.matches.size(), 3 * rounds);
    int scenes = 0;
    for (const QString& file : filesUnder(f.faceDir)) {
        if (QFileInfo(file).fileName().startsWith("GlobalPic")) {
            // Comparing whole contents shows that the two kinds of scene do not get mixed up: a
            // slice written as a whole buffer, or the reverse, would differ.
            QCOMPARE(TestSupport::ReadFile(file), m_alarms.Scene());
            ++scenes;
        }
    }
    QCOMPARE(scenes, 2 * rounds);
}

void tst_CFaceDetectDataManager::withoutAlarmInterfaceNothingArrives_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::newRow("registration refused") << true;
    QTest::newRow("no alarm interface") << false;
}

void tst_CFaceDetectDataManager::withoutAlarmInterfaceNothingArrives()
{
    QFETCH(bool, refuse);
    Fixture& f = *m_fixture;
    // Either fault has to be in place before Start, because Init looks for the alarm interface and
    // registers the callback there.
    if (refuse)
        f.Alarm()->SetRefuseRegistration(true);
    else
        f.site->HalvikSdk()->SetFuncInterfaceOffered(Halvik::HalvikFuncAlarm, false);
    QCOMPARE(f.Start(), -1);
    QCOMPARE(f.Alarm()->CallbackCount(), 0);
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureScene, 1));
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureFace, 1));
    f.Settle();
    QCOMPARE(filesUnder(f.faceDir).size(), 0);
    QVERIFY(f.receiver.snapshots.isEmpty());
    // The platform did process both alarms, so the empty folder means that nobody was listening
    // and not that the alarms were still waiting.
    QCOMPARE(f.Alarm()->DeliveredCount(), 2);
}

void tst_CFaceDetectDataManager::unstoredEventLeavesNoPictureAndNoCard_data()
{
    QTest::addColumn<QByteArray>("breakStore"); // empty: the databases are closed
    QTest::newRow("databases closed") << QByteArray();
    // The trigger makes SQLite reject each insert while the table stays readable. The row after it
    // keeps the table's name but none of the columns an event needs.
    QTest::newRow("event rows refused")
        << QByteArray("CREATE TRIGGER refuse BEFORE INSERT ON FaceRecognition "
                      "BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    QTest::newRow("table of another schema")
        << QByteArray("DROP TABLE FaceRecognition; CREATE TABLE FaceRecognition (other TEXT)");
}

void tst_CFaceDetectDataManager::unstoredEventLeavesNoPictureAndNoCard()
{
    QFETCH(QByteArray, breakStore);
    Fixture& f = *m_fixture;
    if (breakStore.isEmpty())
        f.db.CloseAll();
    else
        QCOMPARE(sqlite3_exec(f.db.GetRecognitionDB(), breakStore.constData(), nullptr, nullptr,
                              nullptr),
                 SQLITE_OK);
    // A broken store does not keep the intake from starting; it shows only when an event has to be
    // stored.
    QCOMPARE(f.Start(), 0);
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureScene, 1));
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureFace, 1));
    f.Send(m_alarms.Recognition(kCameraA));
    f.Settle();
    QCOMPARE(filesUnder(f.faceDir), QStringList());
    QVERIFY(f.receiver.snapshots.isEmpty());
    QVERIFY(f.receiver.matches.isEmpty());
    // Every lost event is in the log.
    int events = 0;
    for (const QString& line : LogLines())
        events +=
            line.contains(QRegularExpression("^the event [\\d_]+ of device 1001 was not stored"));
    // Three alarms were sent, but the first two form one detection, so two events are lost: that
    // detection and the recognition.
    QCOMPARE(events, 2);
}

void tst_CFaceDetectDataManager::registrationsOfRemovedFilesAreTakenBack_data()
{
    QTest::addColumn<QString>("refused"); // registrations of these pictures are refused
    QTest::newRow("scene after the face") << "GlobalPic";
    QTest::newRow("candidate after its face") << "Candidate";
}

void tst_CFaceDetectDataManager::registrationsOfRemovedFilesAreTakenBack()
{
    QFETCH(QString, refused);
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    // This filter looks at the path alone and refuses all kinds of registration for the matching
    // pictures. The ones registered before them belong to pictures that are then removed, and
    // those entries have to go too.
    ResourceManager::CResourceManager::SetInsertFilter([refused](const std::string& path, int, int) {
        return PathFromStored(path).contains(refused) ? 1 : 0;
    });
    f.Send(m_alarms.Recognition(kCameraA));
    f.Settle();
    ResourceManager::CResourceManager::SetInsertFilter({});
    QStringList registered;
    for (const std::string& path : ResourceManager::CResourceManager::RegisteredPaths()) {
        // The register is shared by the whole process and may hold paths of earlier tests. Each
        // test has a temporary folder of its own, so the prefix picks out the right ones.
        if (PathFromStored(path).startsWith(f.faceDir))
            registered << PathFromStored(path);
    }
    registered.sort();
    QCOMPARE(registered, filesUnder(f.faceDir));
}

void tst_CFaceDetectDataManager::destructionUnregisters()
{
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    QCOMPARE(f.Alarm()->CallbackCount(), 1);
    // An alarm is still queued while the intake goes.
    f.Alarm()->SetDelay(50);
    f.Send(m_alarms.Recognition(kCameraA));
    f.intake.reset();
    QCOMPARE(f.Alarm()->CallbackCount(), 0);
    f.Alarm()->SetDelay(0);
    // With the callback gone this alarm has no receiver. The test passes if it is simply dropped
    // and nothing touches the destroyed intake.
    f.Send(m_alarms.Recognition(kCameraA));
    f.Settle();
}

void tst_CFaceDetectDataManager::freeDiskSpace()
{
    QVERIFY(CFaceDetectDataManager::GetFreeDiskSpaceMB(m_root->path()) > 0);
    // A folder that can't be examined gives 0, which a caller can't tell from a full disk.
    QCOMPARE(CFaceDetectDataManager::GetFreeDiskSpaceMB("/no/such/folder/here"), quint64(0));
}

void tst_CFaceDetectDataManager::eventIdsOfTwoChannelsDiffer()
{
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    // Channel 1 object 23 and channel 12 object 3 of one device, at the same time.
    Sim::FaceAlarm first = m_alarms.Recognition(kCameraA);
    first.SetCameraId(kCameraB);
    first.Recog()->channel = 1;
    first.Recog()->objectId = 23;
    Sim::FaceAlarm second = first;
    second.SetCameraId(kCameraE);
    second.Recog()->channel = 12;
    second.Recog()->objectId = 3;
    f.Send(first);
    f.Send(second);
    f.Settle();

    const std::vector<FaceData_info> events = f.Events();
    QCOMPARE(int(events.size()), 2);
    QVERIFY(events.at(0).EVENTID != events.at(1).EVENTID);
    // Candidates are tied to their event only by the id. If the two events shared one, each query
    // would return all six rows and not three.
    for (const FaceData_info& event : events) {
        std::vector<CandidateRecord> rows;
        QCOMPARE(f.db.QueryCandidate(event.EVENTID, "select * from FaceCandidate where EVENTID = ?",
                                     {QString::fromStdString(event.EVENTID)}, &rows),
                 0);
        QCOMPARE(int(rows.size()), 3);
        for (const CandidateRecord& row : rows)
            QCOMPARE(row.DEVICE_CHANNEL, event.DEVICE_CHANNEL);
    }
}

void tst_CFaceDetectDataManager::taggedAndStrangerRecords()
{
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    // A tagged known person: a card without an event id, no row.
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureScene, 1, true));
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureFace, 1, true));
    f.Settle();
    QCOMPARE(f.receiver.snapshots.size(), 1);
    QCOMPARE(f.receiver.snapshots.front().record.EVENTTYPE, 1);
    QCOMPARE(f.receiver.snapshots.front().record.EVENTID, std::string());
    QVERIFY(f.Events().empty());

    // An untagged stranger: stored as a stranger of a plain detection.
    f.Send(m_alarms.Detection(kCameraA, 2, Halvik::kHalvikPictureScene, 1, false, true));
    f.Send(m_alarms.Detection(kCameraA, 2, Halvik::kHalvikPictureFace, 1, false, true));
    f.Settle();
    const std::vector<FaceData_info> rows = f.Events();
    QCOMPARE(int(rows.size()), 1);
    QVERIFY(rows.front().STRANGER);
    QCOMPARE(rows.front().EVENTTYPE, 0);
    QVERIFY(!rows.front().EVENTID.empty());
    std::vector<FaceData_info> strangers;
    // The flag must be stored as a number that equals 1, so that a query can select strangers by
    // it.
    QCOMPARE(f.db.QueryRecognition("", "select * from FaceRecognition where STRANGER = ?", {1},
                                   &strangers),
             0);
    QCOMPARE(int(strangers.size()), 1);
}

void tst_CFaceDetectDataManager::storedPathsNameTheirFiles_data()
{
    // Both the device name and the face folder become part of each stored path, so the text of
    // both has to survive the way into the database and back.
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("faceFolder");
    QTest::newRow("emoji") << QString::fromUtf8("Cam 📷 👍🏽")
                           << QString::fromUtf8("faces 😀");
    QTest::newRow("right-to-left marks")
        << QString::fromUtf8("\u200Fكاميرا\u200E 1") << QString::fromUtf8("\u202Bوجوه\u202C");
    QTest::newRow("São Paulo") << QString::fromUtf8("São Paulo") << QString::fromUtf8("Câmeras");
    QTest::newRow("Łódź") << QString::fromUtf8("Łódź Główna") << QString::fromUtf8("Łódź");
    QTest::newRow("CJK") << QString::fromUtf8("前台 人脸机") << QString::fromUtf8("人脸");
    // 300 bytes: more than a file name may hold.
    QTest::newRow("longer than a file name")
        << QString(150, QChar(0x0141)) << QStringLiteral("faces");
}

void tst_CFaceDetectDataManager::storedPathsNameTheirFiles()
{
    QFETCH(QString, device);
    QFETCH(QString, faceFolder);
    // Building the site as JSON objects leaves the escaping of unusual names to Qt.
    QJsonObject gate{{"id", 1001},
                     {"name", device},
                     {"type", 1},
                     {"channels", QJsonArray{QJsonObject{{"number", 0}, {"name", "Entrance"}}}}};
    const QByteArray site =
        QJsonDocument(QJsonObject{{"name", "Scripts"}, {"devices", QJsonArray{gate}}}).toJson();
    // Destroyed before its successor is built, since both would otherwise use the same database
    // files.
    m_fixture.reset();
    // init had already created this folder, and cleanup accepts only the folder named in
    // m_faceFolder. The new fixture creates its own again, also when the name is "faces" once
    // more.
    QVERIFY(QDir(m_root->path() + "/faces").removeRecursively());
    m_faceFolder = faceFolder;
    m_fixture = std::make_unique<Fixture>(*m_env, m_root->path(), 1, site, faceFolder);
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureScene, 1));
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureFace, 1));
    f.Send(m_alarms.Recognition(kCameraA));
    f.Settle();

    std::vector<std::string> stored;
    for (const FaceData_info& row : f.Events())
        stored.insert(stored.end(), {row.DETECT_PICPATH, row.DETECT_GLOBALPICPATH});
    for (const CandidateRecord& row : f.Candidates())
        stored.insert(stored.end(), {row.DETECT_PICPATH, row.CANDIDATE_PICPATH});
    for (const RecogInfo_e& match : f.receiver.matches)
        stored.insert(stored.end(), {match.DETECT_PICPATH, match.CANDIDATE_PICPATH});
    // Two events, three candidate rows and three matches each name two paths: 4 + 6 + 6 = 16.
    QCOMPARE(int(stored.size()), 2 * 2 + 3 * 2 + 3 * 2);
    QCOMPARE(f.receiver.snapshots.size(), 1);
    const QString folder = f.faceDir + "/" + Orlenta::SafeFileName(device);
    // File systems count bytes, not characters. The 150 letters of the longest name take two bytes
    // each in UTF-8, so the name has to be shortened to fit.
    QVERIFY(QFile::encodeName(QFileInfo(folder).fileName()).size() <= 255);
    QVERIFY(QFileInfo(f.receiver.snapshots.front().path).isFile());
    for (const std::string& path : stored) {
        const QFileInfo file(PathFromStored(path));
        QVERIFY2(file.isFile(), path.c_str());
        QCOMPARE(file.absolutePath(), folder);
    }
}

void tst_CFaceDetectDataManager::eachWrittenPictureRegisteredOnce()
{
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    // The lists are shared pointers because the filter keeps its own copies of what it captures;
    // this way filter and test see the same lists.
    auto registered = std::make_shared<QStringList>();
    auto unwritten = std::make_shared<QStringList>();
    ResourceManager::CResourceManager::SetInsertFilter(
        [registered, unwritten](const std::string& path, int, int) {
            *registered << PathFromStored(path);
            // Checked at the moment of registration: a picture has to be on disk before it is
            // registered, and a look at the folder afterwards could not show that order.
            if (!QFileInfo(PathFromStored(path)).isFile())
                *unwritten << PathFromStored(path);
            return 0;
        });
    // The scene, two faces and a recognition together cover both ways of writing pictures,
    // including a scene that two rows share.
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureScene, 2));
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureFace, 2));
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureFace, 2));
    f.Send(m_alarms.Recognition(kCameraA));
    f.Settle();
    ResourceManager::CResourceManager::SetInsertFilter({});
    QStringList once = *registered;
    once.removeDuplicates();
    QCOMPARE(once.size(), registered->size());
    once.sort();
    QCOMPARE(once, filesUnder(f.faceDir));
    QCOMPARE(*unwritten, QStringList());
}

void tst_CFaceDetectDataManager::agesNeverOverflow_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<int>("age");
    // The true difference, INT_MIN minus 1980, does not fit into an int, so the result stops at
    // the lowest value.
    QTest::newRow("year of INT_MIN") << INT_MIN << 1980 << INT_MIN;
    // The difference is INT_MAX, which fits but lies above the limit of 200 and so gives 0.
    QTest::newRow("year of INT_MAX") << INT_MAX << 0 << 0;
    // A negative difference is kept here, unlike the age in a detection record, which is raised to
    // 0.
    QTest::newRow("born after the event") << 2000 << 2010 << -10;
    // Exactly 200 is the last age that is kept.
    QTest::newRow("two hundred") << 2200 << 2000 << 200;
}

void tst_CFaceDetectDataManager::agesNeverOverflow()
{
    QFETCH(int, year);
    QFETCH(int, birthYear);
    QFETCH(int, age);
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    Sim::FaceAlarm alarm = m_alarms.Recognition(kCameraA);
    alarm.Recog()->time.year = year;
    alarm.Recog()->candidates[0].birthYear = uint16_t(birthYear);
    f.Send(alarm);
    f.Settle();
    const std::vector<CandidateRecord> rows = f.Candidates();
    QCOMPARE(int(rows.size()), 3);
    QCOMPARE(rows.front().CANDIDATE_AGE, age);
}

void tst_CFaceDetectDataManager::linkInFaceFolderLeadsNowhere()
{
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    QTemporaryDir outside;
    // The link is in place before the first alarm, exactly where the intake would create the
    // device's folder. Following it would put the pictures outside the face folder.
    QVERIFY(QFile::link(outside.path(), f.faceDir + "/Gate NVR"));
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureScene, 1));
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureFace, 1));
    f.Send(m_alarms.Recognition(kCameraA));
    f.Settle();
    QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(f.Events().empty());
    QVERIFY(f.receiver.snapshots.isEmpty());
    QVERIFY(f.receiver.matches.isEmpty());
    // Removes the link itself and not the folder it points to, before that temporary folder is
    // deleted at the end of the test.
    QFile::remove(f.faceDir + "/Gate NVR");
}

void tst_CFaceDetectDataManager::linkSwappedInBetweenAlarmsLeadsNowhere()
{
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    // This first group makes the intake create and accept the real folder, so the second half can
    // show that an earlier check is not relied on later.
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureScene, 1));
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureFace, 1));
    f.Settle();
    QCOMPARE(f.receiver.snapshots.size(), 1);
    // The device folder that passed the check is moved away and a link to outside takes its name.
    QTemporaryDir outside;
    QVERIFY(QDir(f.faceDir).rename("Gate NVR", "moved"));
    QVERIFY(QFile::link(outside.path(), f.faceDir + "/Gate NVR"));
    f.Send(m_alarms.Detection(kCameraA, 2, Halvik::kHalvikPictureScene, 1));
    f.Send(m_alarms.Detection(kCameraA, 2, Halvik::kHalvikPictureFace, 1));
    f.Send(m_alarms.Recognition(kCameraA));
    f.Settle();
    QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    // Still the one snapshot from before the swap; neither the new group nor the recognition may
    // add anything.
    QCOMPARE(f.receiver.snapshots.size(), 1);
    QVERIFY(f.receiver.matches.isEmpty());
    QFile::remove(f.faceDir + "/Gate NVR");
}

void tst_CFaceDetectDataManager::eventRowNeverWithoutItsCandidates_data()
{
    QTest::addColumn<QString>("failingTable");
    QTest::newRow("candidate rows fail") << "FaceCandidate";
    QTest::newRow("event row fails after the candidates") << "FaceRecognition";
}

// Events and candidates are in separate database files with a handle each, so a transaction on one
// handle does not cover the other. The candidates therefore have to be stored first and the event
// last, so that a failure in between leaves no event without them.
void tst_CFaceDetectDataManager::eventRowNeverWithoutItsCandidates()
{
    QFETCH(QString, failingTable);
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    // A write that fails stands for the process dying at that point.
    sqlite3* db = failingTable == "FaceCandidate" ? f.db.GetCandidateDB() : f.db.GetRecognitionDB();
    const QByteArray trigger = "CREATE TRIGGER crash BEFORE INSERT ON " + failingTable.toLatin1() +
                               " BEGIN SELECT RAISE(ABORT, 'crash'); END";
    QCOMPARE(sqlite3_exec(db, trigger.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    f.Send(m_alarms.Recognition(kCameraA));
    f.Settle();
    for (const FaceData_info& event : f.Events()) {
        std::vector<CandidateRecord> rows;
        f.db.QueryCandidate(event.EVENTID, "select * from FaceCandidate where EVENTID = ?",
                            {QString::fromStdString(event.EVENTID)}, &rows);
        QCOMPARE(int(rows.size()), event.CANDIDATENUM);
    }
    // Stricter than the loop, which has nothing to check when no event was stored: in both cases
    // no event row may remain.
    QVERIFY(f.Events().empty());
}

void tst_CFaceDetectDataManager::changedFacePathIsSeen()
{
    Fixture& f = *m_fixture;
    QCOMPARE(f.Start(), 0);
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureScene, 1));
    f.Send(m_alarms.Detection(kCameraA, 1, Halvik::kHalvikPictureFace, 1));
    f.Settle();
    // The new folder lies inside the old one, so cleanup still finds a single entry. It is not
    // created here; the intake has to do that.
    const QString moved = f.faceDir + "/moved";
    QVERIFY(m_env->WriteConfigFile("SystemConfig.ini",
                                   "[FileConfig]\nFacePath=" + moved.toUtf8() + "\n"));
    f.Send(m_alarms.Detection(kCameraA, 2, Halvik::kHalvikPictureScene, 1));
    f.Send(m_alarms.Detection(kCameraA, 2, Halvik::kHalvikPictureFace, 1));
    f.Settle();
    QCOMPARE(f.receiver.snapshots.size(), 2);
    // The device folder follows directly in both prefixes, so a picture under "moved" can't pass
    // for one in the old place.
    QVERIFY(f.receiver.snapshots.at(0).path.startsWith(f.faceDir + "/Gate NVR/"));
    QVERIFY(f.receiver.snapshots.at(1).path.startsWith(moved + "/Gate NVR/"));
}

// Supplies main with an application object, which the queued signals need. The moc file is
// included below it because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(tst_CFaceDetectDataManager)
#include "tst_CFaceDetectDataManager.moc"
