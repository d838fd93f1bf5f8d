/*
 * Checks the generator of synthetic face alarms: its settings, its choice of cameras, the messages
 * it builds and its timed run. A small JSON site feeds most tests, which either ask the source for
 * single events and inspect them directly or start it and collect what Sim::SimHalvikAlarm
 * delivers. In the timed run, copyAlarm turns each delivered message into an Alarm value, and the
 * log keeps those values for checking after the run. That test has to stop the source and wait for
 * the alarm object to go idle before its counts can be compared.
 */
#include "AnswerLog.h"
#include "SiteBuilders.h"

#include <Sim/FaceAlarmSource.h>
#include <Sim/FacePictureMaker.h>
#include <Sim/SimHalvikAlarm.h>
#include <Sim/SiteDescription.h>

#include <QJsonDocument>
#include <QTextCodec>
#include <QtTest>

#include <set>

namespace {

// Only three channels here count as cameras: "Mic" has kind 2 and device 12 is offline. The
// interval of 30 ms keeps the timed run short, and facesPerGroup 3 makes each detection group four
// messages long, one scene and three faces.
const char kSite[] = R"({
  "name": "source test",
  "devices": [
    { "id": 11, "name": "Door", "channels": [ { "number": 0, "name": "Door in" },
                                             { "number": 1, "name": "Door out" },
                                             { "number": 2, "name": "Mic", "kind": 2 } ] },
    { "id": 12, "name": "Off", "online": false, "channels": [ { "number": 0, "name": "X" } ] },
    { "id": 13, "name": "Yard", "channels": [ { "number": 4, "name": "Yard east" } ] }
  ],
  "alarms": { "enabled": true, "intervalMs": 30, "facesPerGroup": 3, "recognitionEvery": 2,
              "candidates": 2, "strangerEvery": 0, "persons": 5, "platformThreads": 2,
              "seed": 9, "unknown": 1 }
})";

Sim::SiteDescription site()
{
    return TestSupport::SiteFromJson(kSite);
}

// Gives a null image when the bytes are not a readable JPEG, which is what the callers test for.
QImage decoded(const char* data, uint32_t size)
{
    return QImage::fromData(reinterpret_cast<const uchar*>(data), int(size), "JPG");
}

/// What a callback copied out of one alarm: camera id, alarm type, group, picture kind,
/// candidates, and whether every picture it carries decodes.
struct Alarm
{
    QByteArray camera;
    int type = 0;
    int group = 0;
    int kind = 0;
    // Filled for detections only, from the message's picture count; candidates is filled for
    // recognitions only.
    int announced = 0;
    int candidates = 0;
    bool picturesDecode = false;
};

// Copies what the checks need into values of its own, so the result holds no pointer into the
// message or its picture buffer.
Alarm copyAlarm(const Halvik::HalvikCBMessage* message)
{
    const auto* m = reinterpret_cast<const Halvik::HalvikAlarmMessage*>(message);
    Alarm a;
    a.camera = QByteArray(m->cameraId);
    a.type = m->alarmType;
    if (a.type == Halvik::kHalvikAlarmFaceDetect) {
        const auto* info = static_cast<const Halvik::HalvikFaceDetectInfo*>(m->alarmInfo);
        a.group = info->groupId;
        a.kind = info->pictureKind;
        a.announced = info->pictureCount;
        a.picturesDecode = !decoded(m->pictureBuffer, m->pictureBufferSize).isNull();
    } else {
        // Anything that is not a detection is read as a recognition, so another alarm type would
        // need a branch of its own before this cast.
        const auto* info = static_cast<const Halvik::HalvikFaceRecogInfo*>(m->alarmInfo);
        a.candidates = info->candidateCount;
        // A recognition carries its pictures in one buffer, and each picture is found by its
        // offset and length in it.
        a.picturesDecode =
            !decoded(m->pictureBuffer + info->facePicture.dwOffSet, info->facePicture.dwFileLenth)
                 .isNull();
        for (int c = 0; c < info->candidateCount; ++c) {
            const Halvik::HalvikFaceCandidateInfo& entry = info->candidates[c];
            // The flag can only go from true to false here, so one bad picture marks the whole
            // alarm. A candidate without pictures counts as bad too, since the inner loop would
            // otherwise pass over it unnoticed.
            a.picturesDecode &= entry.pictureCount > 0;
            for (int p = 0; p < entry.pictureCount; ++p)
                a.picturesDecode &= !decoded(m->pictureBuffer + entry.pictures[p].dwOffSet,
                                             entry.pictures[p].dwFileLenth)
                                         .isNull();
        }
    }
    return a;
}

using Alarms = TestSupport::AnswerLog<Alarm>;
// Registering and unregistering both use this one pointer.
const Halvik::HalvikCallback keepAlarm = Alarms::Keep<copyAlarm>;

} // namespace

class tst_FaceAlarmSource : public QObject
{
    Q_OBJECT

private slots:
    void settings_data();
    void settings();
    void camerasOfTheSite();
    void detectionGroup();
    void recognition();
    void picturesVaryByPerson();
    void runsForEveryCameraAndStops();
};

void tst_FaceAlarmSource::settings_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<int>("facesPerGroup");
    QTest::addColumn<int>("candidates");
    QTest::addColumn<int>("platformThreads");

    // An empty object shows the defaults: disabled, 4000 ms, one face, three candidates, one
    // thread.
    QTest::newRow("missing section") << QByteArray("{}") << false << 4000 << 1 << 3 << 1;
    QTest::newRow("given") << QByteArray(R"({"enabled":true,"intervalMs":250,"facesPerGroup":2,
        "candidates":5,"platformThreads":4})")
                           << true << 250 << 2 << 5 << 4;
    // Each value is judged alone: 0 ms, 99 faces, 51 candidates and 0 threads all fall back to the
    // defaults of the row above and are not clamped to the nearest limit.
    QTest::newRow("out of range keeps defaults")
        << QByteArray(R"({"intervalMs":0,"facesPerGroup":99,"candidates":51,"platformThreads":0})")
        << false << 4000 << 1 << 3 << 1;
}

void tst_FaceAlarmSource::settings()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, enabled);
    QFETCH(int, intervalMs);
    QFETCH(int, facesPerGroup);
    QFETCH(int, candidates);
    QFETCH(int, platformThreads);
    const Sim::FaceAlarmSettings s =
        Sim::FaceAlarmSettings::FromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(s.enabled, enabled);
    QCOMPARE(s.intervalMs, intervalMs);
    QCOMPARE(s.facesPerGroup, facesPerGroup);
    QCOMPARE(s.candidates, candidates);
    QCOMPARE(s.platformThreads, platformThreads);

    // The site file carries the section.
    const Sim::SiteDescription description = site();
    QVERIFY(description.alarms.enabled);
    QCOMPARE(description.alarms.intervalMs, 30);
    QCOMPARE(description.alarms.recognitionEvery, 2);
    QCOMPARE(description.alarms.seed, quint32(9));
}

void tst_FaceAlarmSource::camerasOfTheSite()
{
    const QList<Sim::FaceAlarmSource::Camera> cameras = Sim::FaceAlarmSource::CamerasOf(site());
    // The id ends in the channel's number, not its place in the list: the yard camera is the first
    // channel of device 13 but has number 4, giving 13$1$0$4.
    QStringList ids;
    for (const auto& camera : cameras)
        ids << QString::fromLatin1(Sim::FaceAlarmSource::CameraId(camera)) + " " + camera.name;
    QCOMPARE(ids, QStringList({"11$1$0$0 Door in", "11$1$0$1 Door out", "13$1$0$4 Yard east"}));
}

void tst_FaceAlarmSource::detectionGroup()
{
    // Declared before the source, so the pointer given to the source stays valid for as long as
    // the source exists.
    Sim::SimHalvikAlarm alarm;
    const Sim::SiteDescription description = site();
    Sim::FaceAlarmSource source(&alarm, Sim::FaceAlarmSource::CamerasOf(description),
                                description.alarms);
    // Camera index 2 is "Yard east", the third camera left after the microphone and the offline
    // device are dropped.
    std::vector<Sim::FaceAlarm> group = source.MakeDetectionGroup(2, 1, true);
    QCOMPARE(int(group.size()), 4);
    std::set<int> groups;
    for (size_t i = 0; i < group.size(); ++i) {
        Halvik::HalvikFaceDetectInfo* info = group[i].Detect();
        QVERIFY(info);
        QCOMPARE(QByteArray(group[i].Message().cameraId), QByteArray("13$1$0$4"));
        QCOMPARE(info->channel, 4);
        // The count covers the three faces only, although the group has four messages with the
        // scene.
        QCOMPARE(info->pictureCount, 3);
        QCOMPARE(int(info->pictureKind),
                 i == 0 ? int(Halvik::kHalvikPictureScene) : int(Halvik::kHalvikPictureFace));
        QCOMPARE(int(info->strangerMark), int('t'));
        QCOMPARE(info->featureCount, 2);
        const QImage picture = QImage::fromData(group[i].Pictures(), "JPG");
        QVERIFY(!picture.isNull());
        // The scene comes first and is 640 pixels wide; the faces that follow are 200 wide.
        QCOMPARE(picture.width(), i == 0 ? 640 : 200);
        // A set keeps one copy of each id, so a size of 1 after the loop means that all four
        // messages share one group id.
        groups.insert(info->groupId);
    }
    QCOMPARE(int(groups.size()), 1);
    // Another group from the same camera must get a new id, or a receiver could not tell the two
    // apart.
    QVERIFY(source.MakeDetectionGroup(2, 1, false).front().Detect()->groupId != *groups.begin());
}

void tst_FaceAlarmSource::recognition()
{
    Sim::SimHalvikAlarm alarm;
    const Sim::SiteDescription description = site();
    Sim::FaceAlarmSource source(&alarm, Sim::FaceAlarmSource::CamerasOf(description),
                                description.alarms);
    // The second argument picks the person: the best candidate below has to be People().at(3).
    Sim::FaceAlarm event = source.MakeRecognition(0, 3);
    Halvik::HalvikFaceRecogInfo* info = event.Recog();
    QVERIFY(info);
    QCOMPARE(info->candidateCount, 2);
    QVERIFY(!QImage::fromData(event.Pictures().mid(int(info->facePicture.dwOffSet),
                                                   int(info->facePicture.dwFileLenth)),
                              "JPG")
                 .isNull());
    const Sim::SyntheticPerson& person = source.People().at(3);
    // The message carries its text in GBK, so it is decoded before it is compared with the
    // person's Unicode name.
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    QCOMPARE(gbk->toUnicode(info->candidates[0].name), person.name);
    QCOMPARE(gbk->toUnicode(info->candidates[0].groupName), person.library);
    QCOMPARE(int(info->candidates[0].birthYear), person.birthday.year());
    QVERIFY(info->candidates[0].similarity > info->candidates[1].similarity);
    for (int c = 0; c < 2; ++c) {
        const Halvik::HalvikFaceCandidateInfo& entry = info->candidates[c];
        QVERIFY(entry.pictureCount >= 1);
        for (int p = 0; p < entry.pictureCount; ++p) {
            const Halvik::HalvikFacePicInfo& picture = entry.pictures[p];
            // The offset is widened to 64 bits before the addition, because a 32-bit sum could
            // wrap and look as if it were within the buffer.
            QVERIFY(uint64_t(picture.dwOffSet) + picture.dwFileLenth <=
                    uint64_t(event.Pictures().size()));
        }
    }
}

void tst_FaceAlarmSource::picturesVaryByPerson()
{
    const QList<Sim::SyntheticPerson> people = Sim::SyntheticPerson::MakePeople(4, 1);
    QCOMPARE(Sim::SyntheticPerson::MakePeople(4, 1).at(2).cardId, people.at(2).cardId);
    // Compares the encoded bytes: the set reaches 4 only if no two persons give the same JPEG.
    QSet<QByteArray> faces;
    for (const Sim::SyntheticPerson& person : people)
        faces.insert(Sim::FacePictureMaker::Jpeg(Sim::FacePictureMaker::Face(person, 0)));
    QCOMPARE(faces.size(), 4);
    const QImage a = Sim::FacePictureMaker::Portrait(people.at(0), 0);
    // The same person and variant must draw the same pixels each time.
    QCOMPARE(a, Sim::FacePictureMaker::Portrait(people.at(0), 0));
    QVERIFY(a != Sim::FacePictureMaker::Portrait(people.at(1), 0));
    const QImage scene =
        Sim::FacePictureMaker::Scene("Gate", QDateTime::currentDateTime(), people.mid(0, 2), 3);
    QCOMPARE(scene.size(), QSize(640, 360));
}

void tst_FaceAlarmSource::runsForEveryCameraAndStops()
{
    const Sim::SiteDescription description = site();
    Sim::SimHalvikAlarm alarm(description.alarms.platformThreads);
    Alarms collector;
    QCOMPARE(alarm.RegisterCallback(keepAlarm, &collector), 0);
    Sim::FaceAlarmSource source(&alarm, Sim::FaceAlarmSource::CamerasOf(description),
                                description.alarms);
    source.Start();
    QVERIFY(source.IsRunning());
    // Two events of each of the three cameras: a detection group and a recognition.
    QTRY_VERIFY_WITH_TIMEOUT(source.EventsSent() >= 6, 20000);
    // The order matters: Stop ends the making of events, WaitIdle lets the messages already sent
    // reach the collector, and only then is the count final.
    source.Stop();
    QVERIFY(!source.IsRunning());
    // Nothing more after Stop: no event is due, and everything sent has been delivered.
    QVERIFY(source.IsIdle());
    QVERIFY(alarm.WaitIdle());
    const int delivered = collector.Count();
    QCOMPARE(alarm.DeliveredCount(), (long long)(delivered));
    const long long sent = source.EventsSent();

    QSet<QByteArray> cameras;
    int recognitions = 0;
    // Keyed by camera as well as group, so that equal group ids from two cameras would not be
    // added together.
    QMap<QPair<QByteArray, int>, int> groupSizes;
    for (const Alarm& a : collector.All()) {
        cameras.insert(a.camera);
        QVERIFY(a.picturesDecode);
        if (a.type == Halvik::kHalvikAlarmFaceRecog) {
            ++recognitions;
            QCOMPARE(a.candidates, 2);
        } else {
            QCOMPARE(a.announced, 3);
            // A missing key starts at 0, so the first message of a group makes its size 1.
            ++groupSizes[{a.camera, a.group}];
        }
    }
    QCOMPARE(cameras, QSet<QByteArray>({"11$1$0$0", "11$1$0$1", "13$1$0$4"}));
    // With recognitionEvery at 2, two events from each of three cameras include one recognition
    // each.
    QVERIFY(recognitions >= 3);
    // One scene and three faces. A size below 4 would mean that Stop had cut a group short.
    for (int size : groupSizes)
        QCOMPARE(size, 4);
    // Checked again because decoding the pictures above took time, in which a late event would
    // have shown itself.
    QVERIFY(source.IsIdle());
    QCOMPARE(source.EventsSent(), sent);
    QCOMPARE(collector.Count(), delivered);
    // The collector is destroyed before the alarm object, which was declared earlier, so it has to
    // be taken off the callback list first.
    alarm.UnregisterCallback(keepAlarm, &collector);
}

QTEST_MAIN(tst_FaceAlarmSource)
#include "tst_FaceAlarmSource.moc"
