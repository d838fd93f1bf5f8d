// The face alarms of a simulated site, through the intake, into files, rows and signals.
#include "Common/LocalText.h"
#include "Common/SafePath.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceDataManager/CFaceDetectDataManager.h"
#include "IntakeReceiver.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "Plugin/Services/ResourceManagerList.h"
#include "SiteBuilders.h"
#include "TestEnvironment.h"

#include <Sim/SimSite.h>

#include <QThread>
#include <QtTest>

#include <memory>

namespace {

const char kSite[] = R"({
  "name": "Integration site",
  "devices": [
    { "id": 5001, "name": "North Gate", "type": 1,
      "channels": [ { "number": 0, "name": "Gate in" }, { "number": 1, "name": "Gate out" } ] },
    { "id": 5002, "name": "Lobby/Desk", "type": 2, "channels": [ { "number": 0, "name": "Desk" } ] }
  ],
  "alarms": { "enabled": true, "intervalMs": 60, "facesPerGroup": 2, "recognitionEvery": 2,
              "candidates": 2, "strangerEvery": 3, "persons": 6, "platformThreads": 2 }
})";

bool isPicture(const QString& path)
{
    return !QImage(path).isNull();
}

} // namespace

class tst_FaceAlarmIntake : public QObject
{
    Q_OBJECT

private slots:
    void siteAlarmsBecomeFilesRowsAndSignals();
};

void tst_FaceAlarmIntake::siteAlarmsBecomeFilesRowsAndSignals()
{
    TestSupport::TestEnvironment env;
    const QString faceDir = env.ConfigDir() + "/faces";
    QVERIFY(env.WriteConfigFile("SystemConfig.ini", "[FileConfig]\nFacePath=" + faceDir.toUtf8()));
    Sim::SimSite site(TestSupport::SiteFromJson(kSite));
    QVERIFY(site.FaceAlarms()->IsRunning());
    ResourceManagerList list = site.Resources();
    CFaceDataBaseManager db;
    QCOMPARE(db.InitRecognitionDB(), 0);
    QCOMPARE(db.InitCandidateDB(), 0);

    TestSupport::IntakeReceiver receiver;
    {
        Orlenta::CFaceDetectDataManager intake;
        receiver.Listen(&intake);
        QCOMPARE(intake.Init(&list, &db), 0);
        // The desk camera is not shown, so its alarms are dropped.
        intake.SetCameraList({Orlenta::CFaceDetectCommon::MakeCameraId(5001, 0),
                              Orlenta::CFaceDetectCommon::MakeCameraId(5001, 1)});
        QTRY_VERIFY_WITH_TIMEOUT(receiver.snapshots.size() >= 8 && receiver.matches.size() >= 4,
                                 60000);
        site.FaceAlarms()->Stop();
        QVERIFY(site.HalvikSdk()->Alarm()->WaitIdle());
        QCoreApplication::sendPostedEvents();
    }
    QCOMPARE(site.HalvikSdk()->Alarm()->CallbackCount(), 0);
    QVERIFY(!receiver.offMainThread);

    std::vector<FaceData_info> events;
    QCOMPARE(db.QueryRecognition("", "select * from FaceRecognition", {}, &events), 0);
    std::vector<CandidateRecord> candidates;
    QCOMPARE(db.QueryCandidate("", "select * from FaceCandidate", {}, &candidates), 0);
    QCOMPARE(int(candidates.size()), receiver.matches.size());
    int recognitionEvents = 0;
    for (const FaceData_info& event : events) {
        QCOMPARE(event.DEVICE_CODE, int64_t(5001));
        QCOMPARE(event.CHANNELNAME,
                 event.DEVICE_CHANNEL == 0 ? std::string("Gate in") : std::string("Gate out"));
        QVERIFY(isPicture(QString::fromStdString(event.DETECT_PICPATH)));
        QVERIFY(isPicture(QString::fromStdString(event.DETECT_GLOBALPICPATH)));
        QVERIFY(QString::fromStdString(event.DETECT_PICPATH).startsWith(faceDir + "/North Gate/"));
        recognitionEvents += event.EVENTTYPE == 1 ? 1 : 0;
    }
    // Every untagged snapshot has its row; every recognition has one row and two candidates.
    QCOMPARE(int(events.size()) - recognitionEvents, receiver.snapshots.size());
    QCOMPARE(recognitionEvents * 2, receiver.matches.size());
    bool strangers = false;
    for (const auto& snapshot : receiver.snapshots) {
        QCOMPARE(snapshot.path, QString::fromStdString(snapshot.record.DETECT_PICPATH));
        strangers |= snapshot.record.STRANGER;
    }
    QVERIFY(strangers);
    for (const CandidateRecord& candidate : candidates) {
        QVERIFY(!candidate.CANDIDATE_NAME.empty());
        QVERIFY(isPicture(Orlenta::PathFromStored(candidate.DETECT_PICPATH)));
        QVERIFY(isPicture(Orlenta::PathFromStored(candidate.CANDIDATE_PICPATH)));
    }
    QVERIFY(!QDir(faceDir + "/Lobby_Desk").exists());
}

QTEST_MAIN(tst_FaceAlarmIntake)
#include "tst_FaceAlarmIntake.moc"
