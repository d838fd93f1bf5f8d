// The capture search over what a simulated site produced: the intake stores the site's face
// alarms, the local search finds them, and a face cut from one of the stored scene pictures finds
// the device's snapshots.
#include "Search/CCaptureSearch.h"

#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceDataManager/CFaceDetectDataManager.h"
#include "Search/CCaptureSearchListView.h"
#include "Search/CDetectFacePicScene.h"
#include "Search/CDetectFacePicWgt.h"
#include "Search/CDetectFaceSearchItem.h"
#include "Search/ZtLabel.h"

#include "TestEnvironment.h"
#include "ui_CCaptureSearch.h"

#include <Sim/SimSite.h>
#include <UICommonMdl/ZtImpPushButton.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtSingleton.h>
#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <QDir>
#include <QGraphicsView>
#include <QtTest>

namespace {

// The device id 6001, the channel numbers 0 and 1 and the names Door and Lift come back in the
// camera list, the channel choice and the record checks below, so they have to change together.
const char kSite[] = R"({
  "name": "Search site",
  "devices": [
    { "id": 6001, "name": "Lobby face unit", "type": 2,
      "channels": [ { "number": 0, "name": "Door" }, { "number": 1, "name": "Lift" } ] }
  ],
  "alarms": { "enabled": true, "intervalMs": 80, "facesPerGroup": 2, "recognitionEvery": 0,
              "strangerEvery": 0, "persons": 6, "platformThreads": 1 }
})";

} // namespace

class tst_CaptureSearchOnSite : public QObject
{
    Q_OBJECT

private slots:
    void searchesWhatTheSiteStored();
};

void tst_CaptureSearchOnSite::searchesWhatTheSiteStored()
{
    TestSupport::TestEnvironment env(true);
    const QString faceDir = env.ConfigDir() + "/faces";
    // The face folder is set inside the test environment before the intake starts, so the pictures
    // it stores land there.
    QVERIFY(env.WriteConfigFile("SystemConfig.ini", "[FileConfig]\nFacePath=" + faceDir.toUtf8()));
    Sim::SiteDescription description;
    QVERIFY(Sim::SiteDescription::Parse(kSite, &description));
    Sim::SimSite site(description);
    ResourceManagerList list = site.Resources();
    CFaceDataBaseManager* db = CFaceDataBaseManager::Instance();
    QCOMPARE(db->InitRecognitionDB(), 0);
    QCOMPARE(db->InitCandidateDB(), 0);
    {
        // The intake lives only in this block. It is gone before the stored rows are counted, so
        // no late alarm can change the number the search is compared with.
        Orlenta::CFaceDetectDataManager intake;
        QCOMPARE(intake.Init(&list, db), 0);
        intake.SetCameraList({"6001$1$0$0", "6001$1$0$1"});
        QTRY_VERIFY_WITH_TIMEOUT(site.FaceAlarms()->EventsSent() >= 6, 60000);
        // The order matters: stop the source, let the alarms already under way finish, then
        // deliver the events still posted to this thread. Leaving out a step could lose events or
        // let them arrive after the count.
        site.FaceAlarms()->Stop();
        QVERIFY(site.HalvikSdk()->Alarm()->WaitIdle());
        QCoreApplication::sendPostedEvents();
    }
    std::vector<FaceData_info> stored;
    QCOMPARE(db->QueryRecognition("", "select * from FaceRecognition", {}, &stored), 0);
    QVERIFY(stored.size() >= 6);

    Orlenta::CCaptureSearch page;
    page.SetResourceManager(&list);
    page.resize(1500, 1000);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The watcher is a singleton shared by the whole process, so the limit is set back at the end
    // of the test.
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(30000);

    // The local search lists every stored event of the device, newest first.
    page.OnGetDevChannl({{6001, 0}, {6001, 1}});
    page.OnSearchFaceInfo();
    QCOMPARE(page.SearchMode(), 1);
    QCOMPARE(page.LocalResults().size(), stored.size());
    // This needs the last row of the unsorted select to be the newest event, as rows come in the
    // order they were stored.
    QCOMPARE(page.LocalResults().front().EVENTID, stored.back().EVENTID);

    // A scene picture the intake stored: the device finds the two people it drew in it.
    const QString scene = QString::fromStdString(stored.back().DETECT_GLOBALPICPATH);
    QVERIFY(QFile::exists(scene));
    // The choice must be scripted before the click, because the click opens the file dialog at
    // once.
    ZtGUI::ZtFileDialog::SetScriptedChoices({scene});
    QTest::mouseClick(page.Form().lblDetectFace, Qt::LeftButton);
    Orlenta::CDetectFacePicWgt* strip = page.Form().wgtDetectPhoto;
    QTRY_COMPARE(strip->GetPicCount(), 2);
    // Items come in stacking order, lowest first. The click below goes to a point inside this
    // first crop and selects it, which turns the next search from mode 1, local, into mode 0, on
    // the device.
    QGraphicsItem* crop = strip->Scene()->items(Qt::AscendingOrder).at(0);
    QTest::mouseClick(strip->View()->viewport(), Qt::LeftButton, {},
                      strip->View()->mapFromScene(crop->mapToScene(QPointF(27, 30))));
    // The crop is the near person's face: larger than a quarter of the scene's height.
    QVERIFY(QImage(strip->GetSelectedPicPath()).height() > 90);
    QTest::mouseClick(page.Form().pBntSearch, Qt::LeftButton);
    QCOMPARE(page.SearchMode(), 0);
    // The records are checked without a retry, so the search must have waited for its first page
    // before the click returns. The cards may follow a little later.
    QVERIFY(!page.ShownRecords().empty());
    QTRY_COMPARE(page.ListView()->Cards().size(), int(page.ShownRecords().size()));
    for (const FaceData_info& r : page.ShownRecords()) {
        QCOMPARE(r.DEVICE_CODE, int64_t(6001));
        QVERIFY(r.CHANNELNAME == "Door" || r.CHANNELNAME == "Lift");
        QVERIFY(!QImage(QString::fromStdString(r.DETECT_PICPATH)).isNull());
    }
    QDir().mkpath(TestSupport::OutputDir());
    QVERIFY(page.grab().save(TestSupport::OutputDir() + "/capture-search-site.png"));
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(0);
    ZtGUI::ZtFileDialog::ClearScript();
}

QTEST_MAIN(tst_CaptureSearchOnSite)
#include "tst_CaptureSearchOnSite.moc"
