// The recognition search's device path and its picture export against the simulated platform:
// the find and its first page, answers of other devices and finds ignored, device paging, and the
// export behind its wait dialog with its notifications.
#include "Common/CPageComponent.h"
#include "Search/CRecognitionSearchDataMgr.h"
#include "Search/CRecognitionSearchWnd.h"

#include "GateAndHallSite.h"
#include "Notices.h"
#include "TestEnvironment.h"
#include "ui_CRecognitionSearchWnd.h"

#include <Halvik/FaceFindMessages.h>
#include <Sim/SimHalvikIntelligent.h>
#include <Sim/SimSite.h>
#include <Sim/SyntheticPerson.h>
#include <ZtGUI/ZtCheckBox.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <QtTest>

using namespace Orlenta;

using SearchTest::GateAndHallSite;
using SearchTest::kGate;
using SearchTest::kHall;
using TestSupport::Notices;
using TestSupport::NoticeTexts;

// Drives the page and its data manager against one simulated site that lives for the whole run,
// then compares what the simulator recorded with what the page shows. Requests go from the manager
// to the simulated SDK, and answers come back through the static DeviceFindCallback, which some
// tests also call by hand with a message they fill in themselves. Answers can arrive after the
// call that asked for them, so the find tests wait with the QTRY macros or with WaitIdle followed
// by processEvents. Dialog scripts, notices and forced faults are shared state that init clears
// before each test.
class tst_RecognitionSearchOnDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void deviceFindFetchesItsFirstPage_data();
    void deviceFindFetchesItsFirstPage();
    void findAnswersOfOtherDevicesOrFindsAreIgnored();
    void exportCopiesThePicturesBehindTheWait();
    void exportFailureNamesEachFile();
    void exportWithoutPicturesOrFolderAsksNothingOfThePlatform();
    void exportAnswerWithoutAnExportChangesNothing();

private:
    Sim::SimHalvikIntelligent* sim() { return m_site->HalvikSdk()->Intelligent(); }
    std::unique_ptr<CRecognitionSearchWnd> makePage();
    /// The device path of a face picture the simulated Gate keeps.
    std::string devicePicture();

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<Sim::SimSite> m_site;
    ResourceManagerList m_resources;
};

void tst_RecognitionSearchOnDevice::initTestCase()
{
    m_env.reset(new TestSupport::TestEnvironment());
    m_site.reset(new Sim::SimSite(GateAndHallSite(1)));
    m_resources = m_site->Resources();
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(20000);
}

void tst_RecognitionSearchOnDevice::init()
{
    // The box and dialog records are static. Entries left over would be counted by the next test,
    // for example where it expects exactly one shown box or an empty list of requests.
    ZtGUI::ZtMessageBox::SetScriptedAnswers({});
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    ZtGUI::ZtFileDialog::SetScriptedChoices({});
    ZtGUI::ZtFileDialog::ClearRequests();
    Notices()->ClearNotifications();
    sim()->ClearFaults();
}

void tst_RecognitionSearchOnDevice::cleanupTestCase()
{
    ZtGUI::ZtMessageBox::ClearScript();
    ZtGUI::ZtFileDialog::ClearScript();
    m_site.reset();
    m_env.reset();
}

std::unique_ptr<CRecognitionSearchWnd> tst_RecognitionSearchOnDevice::makePage()
{
    std::unique_ptr<CRecognitionSearchWnd> page(new CRecognitionSearchWnd(nullptr));
    page->SetResourceManager(&m_resources);
    return page;
}

std::string tst_RecognitionSearchOnDevice::devicePicture()
{
    // One value serves for both the snapshot and the lookup. Asking the clock a second time could
    // give another instant, and the zero length window below would then miss the snapshot.
    const QDateTime time = QDateTime::currentDateTime().addSecs(-120);
    Sim::SimSnapshot s;
    s.device = kGate;
    s.cameraName = QStringLiteral("Gate cam");
    s.time = time;
    s.person = Sim::SyntheticPerson::MakePeople(1, 3).first();
    s.other = s.person;
    sim()->Snapshots()->Add(s);
    // Start and end are the same instant, so this counts on Find including its bounds. Each call
    // of devicePicture adds one more snapshot, and the last hit is the one taken.
    const auto found = sim()->Snapshots()->Find(kGate, {0}, time, time);
    return found.empty() ? std::string() : found.back().facePath;
}

void tst_RecognitionSearchOnDevice::deviceFindFetchesItsFirstPage_data()
{
    // A device page holds 35 records, so 45 make one full page and a second of 10. The row with 0
    // shows that an empty find still asks for its first page.
    QTest::addColumn<int>("total");
    QTest::newRow("no records") << 0;
    QTest::newRow("two pages") << 45;
}

void tst_RecognitionSearchOnDevice::deviceFindFetchesItsFirstPage()
{
    QFETCH(int, total);
    auto page = makePage();
    CRecognitionSearchDataMgr* manager = page->DataManager();
    sim()->RecognitionFind()->SetTotal(total);
    const int answersBefore = sim()->DeliveredCount(Halvik::kMsgStartFindFaceFile);
    // The six parts of the start time all differ, so a month swapped with a day or a minute with a
    // second would show in LastStart.
    manager->Condition().startTime = QDateTime(QDate(2024, 5, 1), QTime(8, 30, 15));
    manager->Condition().endTime = QDateTime(QDate(2024, 5, 7), QTime(23, 59, 59));
    manager->SetSearchMode(1);
    manager->StartSearch(kGate);

    QTRY_VERIFY(manager->FindHandle() > 0);
    QCOMPARE(manager->Total(), total);
    const auto start = sim()->RecognitionFind()->LastStart();
    QCOMPARE(start.device, kGate);
    QCOMPARE(start.start, (std::array<int32_t, 6>{2024, 5, 1, 8, 30, 15}));
    QCOMPARE(start.end, (std::array<int32_t, 6>{2024, 5, 7, 23, 59, 59}));
    // The test has not asked for a page: the manager sends this request itself once it knows the
    // handle.
    QTRY_COMPARE(sim()->RecognitionFind()->LastPage().handle, manager->FindHandle());
    QCOMPARE(sim()->RecognitionFind()->LastPage().device, kGate);
    QCOMPARE(sim()->RecognitionFind()->LastPage().first, 0);
    QCOMPARE(sim()->RecognitionFind()->LastPage().count, 35);

    // The device answers the page request with the same message: it starts nothing again.
    QTRY_COMPARE(sim()->DeliveredCount(Halvik::kMsgStartFindFaceFile), answersBefore + 2);
    // Reaching two answers does not rule out a third that is still on its way. The count is
    // checked again once the simulator is idle and queued events have run.
    QVERIFY(sim()->WaitIdle(5000));
    QCoreApplication::processEvents();
    QCOMPARE(sim()->DeliveredCount(Halvik::kMsgStartFindFaceFile), answersBefore + 2);

    // Paging in device mode asks the device for that page.
    emit page->Form().wgtPageCom->SignalOnPage(3, 30);
    // Page 3 begins at record (3 - 1) * 35 = 70. The 30 in the signal is not used as the page
    // size, and the total does not limit the request, as the row with 0 records expects it too.
    QTRY_COMPARE(sim()->RecognitionFind()->LastPage().first, 70);
    QCOMPARE(sim()->RecognitionFind()->LastPage().count, 35);
}

void tst_RecognitionSearchOnDevice::findAnswersOfOtherDevicesOrFindsAreIgnored()
{
    auto page = makePage();
    CRecognitionSearchDataMgr* manager = page->DataManager();
    QSignalSpy relayed(manager, &CRecognitionSearchDataMgr::sgnFindRecognition);
    Halvik::StartFindFaceFileMsg answer{};
    answer.head.messageType = Halvik::kMsgStartFindFaceFile;
    answer.head.deviceId = kGate;
    answer.handle = 77;
    answer.total = 9;

    // No find started yet.
    QCOMPARE(CRecognitionSearchDataMgr::DeviceFindCallback(0, &answer.head, manager), 0);
    // An answer that is not wanted still returns 0, while a null message or a null manager returns
    // -1.
    QCOMPARE(relayed.count(), 0);
    QCOMPARE(CRecognitionSearchDataMgr::DeviceFindCallback(0, nullptr, manager), -1);
    QCOMPARE(CRecognitionSearchDataMgr::DeviceFindCallback(0, &answer.head, nullptr), -1);

    // A find on Hall, whose answer the sim drops: Gate's answer is not Hall's.
    sim()->DropNext(Halvik::kMsgStartFindFaceFile);
    manager->SetSearchMode(1);
    manager->StartSearch(kHall);
    QVERIFY(sim()->WaitIdle(5000));
    QCOMPARE(CRecognitionSearchDataMgr::DeviceFindCallback(0, &answer.head, manager), 0);
    QCOMPARE(relayed.count(), 0);
    answer.head.deviceId = kHall;
    QCOMPARE(CRecognitionSearchDataMgr::DeviceFindCallback(0, &answer.head, manager), 0);
    QTRY_COMPARE(manager->FindHandle(), int64_t(77));
    QCOMPARE(manager->Total(), 9);
}

void tst_RecognitionSearchOnDevice::exportCopiesThePicturesBehindTheWait()
{
    auto page = makePage();
    const std::string picture = devicePicture();
    QVERIFY(!picture.empty());
    const QString folder = m_env->WorkDir() + QStringLiteral("/export ok");
    QVERIFY(QDir().mkpath(folder));
    ZtGUI::ZtFileDialog::SetScriptedChoices({folder});
    page->Form().checkBox->setCheckState(Qt::Checked);

    // The results are checked straight after this call without waiting, so it must not return
    // before the export has been answered.
    page->ExportPictures({QString::fromStdString(picture)});

    QCOMPARE(ZtGUI::ZtFileDialog::Requests().size(), 1);
    QCOMPARE(ZtGUI::ZtFileDialog::Requests().first().caption, QStringLiteral("Save capture"));
    const QString copied =
        QDir(folder).filePath(QFileInfo(QString::fromStdString(picture)).fileName());
    // A QImage of a missing or unreadable file has width 0, so this shows that a picture was
    // copied and not just that a file exists.
    QVERIFY2(QImage(copied).width() > 0, qPrintable(copied));
    QCOMPARE(NoticeTexts(), QStringList{QStringLiteral("Export picture successful!")});
    QCOMPARE(page->Form().checkBox->checkState(), Qt::Unchecked);
}

void tst_RecognitionSearchOnDevice::exportFailureNamesEachFile()
{
    auto page = makePage();
    const QString folder = m_env->WorkDir() + QStringLiteral("/export failed");
    QVERIFY(QDir().mkpath(folder));

    ZtGUI::ZtFileDialog::SetScriptedChoices({folder});
    // Each failed file gets a notice of its own, in list order and with the bare file name instead
    // of its device path.
    page->ExportPictures({QStringLiteral("/device/none/a.jpg"), QStringLiteral("/device/b.jpg")});
    QCOMPARE(NoticeTexts(), (QStringList{QStringLiteral("Export picture a.jpg failed!"),
                                         QStringLiteral("Export picture b.jpg failed!")}));

    // A failure without a list of files.
    Notices()->ClearNotifications();
    ZtGUI::ZtFileDialog::SetScriptedChoices({folder});
    // The picture itself exists this time; the forced result fails the request as a whole, so
    // there is a single notice without a file name.
    sim()->SetResult(Halvik::kMsgExportPicture, -1);
    page->ExportPictures({QString::fromStdString(devicePicture())});
    QCOMPARE(NoticeTexts(), QStringList{QStringLiteral("Export picture failed!")});
}

void tst_RecognitionSearchOnDevice::exportWithoutPicturesOrFolderAsksNothingOfThePlatform()
{
    auto page = makePage();
    const int answers = sim()->DeliveredCount(Halvik::kMsgExportPicture);

    page->ExportPictures({});
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().size(), 1);
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().first().title, QStringLiteral("Prompt"));
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().first().text,
             QStringLiteral("Please select at least one picture!"));
    QVERIFY(ZtGUI::ZtFileDialog::Requests().isEmpty());

    ZtGUI::ZtFileDialog::SetScriptedChoices({QString()});
    page->ExportPictures({QString::fromStdString(devicePicture())});
    QCOMPARE(ZtGUI::ZtFileDialog::Requests().size(), 1);
    // A request sent by mistake would be answered later, so the count is compared only after the
    // simulator has settled.
    QVERIFY(sim()->WaitIdle(5000));
    QCoreApplication::processEvents();
    QCOMPARE(sim()->DeliveredCount(Halvik::kMsgExportPicture), answers);
    QVERIFY(NoticeTexts().isEmpty());
}

void tst_RecognitionSearchOnDevice::exportAnswerWithoutAnExportChangesNothing()
{
    auto page = makePage();
    // A finished export unticks this box, so a box that stays ticked shows that the stray answer
    // was not taken for one.
    page->Form().checkBox->setCheckState(Qt::Checked);
    Halvik::ExportPicMsg answer{};
    answer.head.messageType = Halvik::kMsgExportPicture;
    QCOMPARE(CRecognitionSearchDataMgr::DeviceFindCallback(0, &answer.head, page->DataManager()),
             0);
    QCoreApplication::processEvents();
    QVERIFY(NoticeTexts().isEmpty());
    QCOMPARE(page->Form().checkBox->checkState(), Qt::Checked);
}

QTEST_MAIN(tst_RecognitionSearchOnDevice)
#include "tst_RecognitionSearchOnDevice.moc"
