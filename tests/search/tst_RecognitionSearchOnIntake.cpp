// The "Recognition Search" page over what the event intake stored: recognitions from the
// simulated platform become FaceCandidate rows and pictures, and a search on their camera shows
// them. The page is kept as a picture in the test output folder.
#include "Common/CCardPicture.h"
#include "Common/XmlProvinceData.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceDataManager/CFaceDetectDataManager.h"
#include "FaceEventViews/CFaceRecogPicItem.h"
#include "Search/CContrastPicListView.h"
#include "Search/CFaceRecognitionTree.h"
#include "Search/CRecognitionSearchWnd.h"

#include "IntakeReceiver.h"
#include "SiteBuilders.h"
#include "TestEnvironment.h"
#include "ui_CFaceRecognitionTree.h"
#include "ui_CRecognitionSearchWnd.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnModel/GroupTreeModel.h>
#include <Sim/FaceAlarmSource.h>
#include <Sim/SimSite.h>
#include <UICommonMdl/ZtImpPushButton.h>
#include <ZtGUI/ZtCheckBox.h>

#include <QStandardItem>
#include <QTreeView>
#include <QThreadPool>
#include <QtTest>

#include <algorithm>

using namespace Orlenta;

namespace {

constexpr qint64 kDevice = 1001;
const char kCamera[] = "1001$1$0$0";

Sim::SiteDescription site()
{
    Sim::SiteDescription s;
    s.name = QStringLiteral("recognition search on the intake");
    s.devices << TestSupport::Device(kDevice, QStringLiteral("Gate NVR"),
                                     {TestSupport::Channel(0, QStringLiteral("Entrance"))});
    return s;
}

} // namespace

class tst_RecognitionSearchOnIntake : public QObject
{
    Q_OBJECT
private slots:
    void storedRecognitionsAreFoundAndShown();
};

void tst_RecognitionSearchOnIntake::storedRecognitionsAreFoundAndShown()
{
    TestSupport::TestEnvironment env;
    const QByteArray faces = (env.WorkDir() + "/faces").toUtf8();
    env.WriteConfigFile("SystemConfig.ini", "[FileConfig]\nFacePath=" + faces + "\n");
    env.WriteConfigFile("Settings.ini", "[Language]\nCurrentLanguage=2\n");
    QVERIFY(XmlProvinceData().SaveProvinceXml());

    Sim::SimSite simSite(site());
    ResourceManagerList resources = simSite.Resources();
    CFaceDataBaseManager db;
    QCOMPARE(db.InitRecognitionDB(), 0);
    QCOMPARE(db.InitCandidateDB(), 0);
    TestSupport::IntakeReceiver receiver;
    {
        CFaceDetectDataManager intake;
        receiver.Listen(&intake);
        QCOMPARE(intake.Init(&resources, &db), 0);
        intake.SetCameraList({QString::fromLatin1(kCamera)});
        const int people = simSite.FaceAlarms()->People().size();
        for (int i = 0; i < 8; ++i)
            simSite.HalvikSdk()->Alarm()->Send(
                simSite.FaceAlarms()->MakeRecognition(0, i % people));
        // Every alarm handled, so every row and picture is stored.
        QVERIFY(simSite.HalvikSdk()->Alarm()->WaitIdle());
        QTRY_VERIFY_WITH_TIMEOUT(receiver.matches.size() >= 8, 15000);
    }
    std::vector<CandidateRecord> stored;
    QCOMPARE(db.QueryCandidate(std::string(), "select * from FaceCandidate", {}, &stored), 0);
    QTRY_COMPARE(receiver.matches.size(), int(stored.size()));
    QVERIFY(stored.size() >= 8);

    CRecognitionSearchWnd page(nullptr, &db);
    page.SetResourceManager(&resources);
    page.resize(1920, 1000);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QuarnComponent::GroupTreeCtrl* tree = page.Chooser()->TreeCtrl();
    QStandardItem* device = tree->Model()->GetItem(QuarnModel::GroupTreeModel::DeviceNode, kDevice);
    QVERIFY(device);
    tree->TreeView()->model()->setData(tree->IndexOf(device), Qt::Checked, Qt::CheckStateRole);
    page.Chooser()->Form().btnOK->click();
    page.Form().pBntSearch->click();

    QCOMPARE(int(page.Results().size()), int(stored.size()));
    QCOMPARE(page.ResultView()->Cards().size(), std::min(int(stored.size()), 30));
    // Newest first: the last stored row leads.
    QCOMPARE(page.Results().front().EVENTID, stored.back().EVENTID);
    page.ResultView()->Cards().last()->setSelected(true);
    QCOMPARE(page.Form().checkBox->checkState(), Qt::PartiallyChecked);
    // The layouts the search changed (the paging bar's record count) and the cards' pictures
    // settle before the picture.
    CCardPicture::DecodePool()->waitForDone();
    QCoreApplication::processEvents();
    QVERIFY(page.grab().save(TestSupport::OutputDir() + "/recognition-search-page.png"));

    // At the page's own width the grid shows whole cards only, fewer a row.
    page.resize(1194, 717);
    QCoreApplication::processEvents();
    QVERIFY(page.grab().save(TestSupport::OutputDir() + "/recognition-search-page-1194.png"));
    CContrastPicListView* grid = page.ResultView();
    QCOMPARE(grid->Columns(), 3);
    const QList<CFaceRecogPicItem*> cards = grid->Cards();
    auto selected = [](CFaceRecogPicItem* card) { return card->isSelected(); };
    QCOMPARE(int(std::count_if(cards.begin(), cards.end(), selected)), 1); // the selection kept
    for (CFaceRecogPicItem* card : cards) {
        const QRectF whole =
            card->mapRectToScene(card->boundingRect() | card->childrenBoundingRect());
        QVERIFY(grid->mapFromScene(whole.topRight()).x() < grid->viewport()->width());
    }
}

QTEST_MAIN(tst_RecognitionSearchOnIntake)
#include "tst_RecognitionSearchOnIntake.moc"
