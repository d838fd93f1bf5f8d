// The library page on the demo site, over the simulated platform: the libraries of the site's
// devices listed (a screenshot is kept), one exported to a file and imported back. Each function
// starts from a fresh site with the libraries listed, so that it runs alone and in any order.
#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "ConfigManager/FaceDBParts/CGroupInfoTableModel.h"
#include "ConfigManager/FaceDBParts/CReAbstractFeatureProgressMgr.h"
#include "ConfigManager/FaceDBParts/QDevNameComboBox.h"
#include "ConfigManager/ImportExportFaceDB/CExportFaceDB.h"
#include "ConfigManager/ImportExportFaceDB/CExportProgress.h"
#include "ConfigManager/ImportExportFaceDB/CImportFaceDB.h"
#include "ConfigManager/ImportExportFaceDB/CImportProgress.h"
#include "FaceDBTestHelpers.h"
#include "Notices.h"
#include "TestEnvironment.h"
#include "WhenModal.h"

#include <Halvik/FaceLibraryMessages.h>
#include <Sim/FaceDBExportHandler.h>
#include <Sim/FaceDBImportHandler.h>
#include <Sim/SimHalvikIntelligent.h>
#include <Sim/SimSite.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using Orlenta::CExportProgress;
using Orlenta::CFaceDatabaseConfig;
using Orlenta::CGroupInfoTableModel;
using Orlenta::CImportProgress;
using Orlenta::CReAbstractFeatureProgressMgr;
using TestSupport::WhenModal;

namespace {

// Waits inside the progress dialogs, long enough for a machine busy with other tests.
const int kBusy = 30000;

// Ticks every device row of a device combo's popup (or only those named).
void chooseDevices(QDevNameComboBox* combo, const QStringList& names = {})
{
    combo->showPopup();
    auto* list = combo->findChild<QListWidget*>();
    const QList<DevNameItem> devices = combo->GetDevices();
    for (int i = 0; i < devices.size(); ++i) {
        if (names.isEmpty() || names.contains(devices[i].name))
            QTest::mouseClick(list->itemWidget(list->item(i + 1)), Qt::LeftButton);
    }
    combo->hidePopup();
}

// Answers the export dialog, once it asks, with that folder and password.
void whenExportAsked(const QString& folder, const QString& password)
{
    WhenModal<CExportFaceDB>([folder, password](CExportFaceDB* dialog) {
        dialog->findChild<QLineEdit*>("edtPath")->setText(folder);
        dialog->findChild<QLineEdit*>("edtPwd")->setText(password);
        dialog->GetButton(ZtGUI::ZtCustomDialog::Ok)->click();
    });
}

// Answers the import dialog, once it asks, with the gate device, that file and password.
void whenImportAsked(const QString& file, const QString& password)
{
    WhenModal<CImportFaceDB>([file, password](CImportFaceDB* dialog) {
        chooseDevices(dialog->findChild<QDevNameComboBox*>("cmbDevice"), {"Main Gate NVR"});
        dialog->findChild<QLineEdit*>("edtPath")->setText(file);
        dialog->findChild<QLineEdit*>("edtPwd")->setText(password);
        dialog->GetButton(ZtGUI::ZtCustomDialog::Ok)->click();
    });
}

} // namespace

class tst_FaceDBDemoSite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void librariesOfTheSiteAreListed();
    void reExtractionShowsItsProgress();
    void exportThenImportBack();
    void deviceGoingOfflineDuringARun();

private:
    int importFile(const QString& file, const QString& password);
    Sim::SimHalvikIntelligent* platform() const { return m_site->HalvikSdk()->Intelligent(); }

    std::unique_ptr<TestSupport::TestEnvironment> m_environment;
    std::unique_ptr<Sim::SimSite> m_site;
    ResourceManagerList m_resources;
    std::unique_ptr<CFaceDatabaseConfig> m_page;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void tst_FaceDBDemoSite::initTestCase()
{
    m_environment = std::make_unique<TestSupport::TestEnvironment>(true);
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(20000);
}

void tst_FaceDBDemoSite::init()
{
    m_site = std::make_unique<Sim::SimSite>(TestSupport::DemoSite());
    m_resources = m_site->Resources();
    m_page = std::make_unique<CFaceDatabaseConfig>();
    m_tester = std::make_unique<QAbstractItemModelTester>(m_page->Model());
    m_page->SetResourceManager(&m_resources);
    m_page->SetCurrentPage(CFaceDatabaseConfig::kPageIndex);
    m_page->resize(1370, 886);
    m_page->show();
    chooseDevices(m_page->findChild<QDevNameComboBox*>("cmbDevice"));
    m_page->OnBtnSearchGroupInfo(CFaceDatabaseConfig::SearchByOperator);
    // The four face devices that are online hold eight libraries.
    QTRY_COMPARE(m_page->Model()->rowCount(), 8);
}

void tst_FaceDBDemoSite::cleanup()
{
    ZtGUI::ZtMessageBox::ClearScript();
    m_tester.reset();
    m_page.reset();
    m_site.reset();
}

void tst_FaceDBDemoSite::cleanupTestCase()
{
    m_environment.reset();
}

void tst_FaceDBDemoSite::librariesOfTheSiteAreListed()
{
    const qint64 far = 9007199254740993LL;
    QVERIFY(m_page->Model()->FindRow(far, "1") >= 0);
    QVERIFY(m_page->Model()->FindRow(1001, "1") >= 0);
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // Every text of the page reads whole: no button or label is narrower than its text.
    for (QWidget* widget : m_page->findChildren<QWidget*>()) {
        if ((qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget)) &&
            widget->isVisible())
            QVERIFY2(widget->width() >= widget->sizeHint().width(),
                     qPrintable(widget->objectName()));
    }
    const QString path = TestSupport::OutputDir() + "/facedb-page.png";
    QVERIFY(m_page->grab().save(path));
}

void tst_FaceDBDemoSite::reExtractionShowsItsProgress()
{
    TestSupport::Notices()->ClearNotifications();
    CGroupInfoTableModel* model = m_page->Model();
    const int row = model->FindRow(1001, "1");
    QVERIFY(row >= 0);
    model->SetRowChecked(row, true);
    auto* dialog = m_page->findChild<CReAbstractFeatureProgressMgr*>();
    QVERIFY(dialog && !dialog->isVisible());

    // The device accepts: the progress opens at 0 with "Stop" and runs to 100, then "Finish".
    m_page->OnBtnReAbstractGroup();
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(TestSupport::NoticeTexts().contains("Reabstract group info Success!"));
    QTRY_COMPARE_WITH_TIMEOUT(dialog->GetValue(), 100, 20000);
    QCOMPARE(dialog->GetState(), 1);
    for (QLabel* label : dialog->findChildren<QLabel*>())
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
    QVERIFY(dialog->grab().save(TestSupport::OutputDir() + "/facedb-reextraction.png"));
    dialog->OnBtnStopOper();
    QTRY_VERIFY(!dialog->isVisible());

    // A second run opens at 0 again; its button stops it on the device. The run is slow, so
    // that the stop comes first however busy the machine is.
    platform()->ReAbstract()->SetStepMs(2000);
    m_page->OnBtnReAbstractGroup();
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->GetState(), 0);
    QVERIFY(dialog->GetValue() < 100);
    dialog->OnBtnStopOper();
    QTRY_VERIFY(TestSupport::NoticeTexts().contains("Stop reabstract group info successful!"));
    const int stoppedAt = dialog->GetValue();
    const int progressed = platform()->DeliveredCount(Halvik::kMsgReAbstractProgress);
    // The steps the device had planned all come due; none of them is sent any more.
    QVERIFY(platform()->WaitIdle(kBusy));
    QCoreApplication::processEvents();
    QCOMPARE(platform()->DeliveredCount(Halvik::kMsgReAbstractProgress), progressed);
    QCOMPARE(dialog->GetValue(), stoppedAt);
    dialog->close();
    QTRY_VERIFY(!dialog->isVisible());
}

void tst_FaceDBDemoSite::exportThenImportBack()
{
    CGroupInfoTableModel* model = m_page->Model();
    const int row = model->FindRow(1001, "1");
    QVERIFY(row >= 0);
    const QString persons = model->data(model->index(row, 3)).toString();
    model->SetRowChecked(row, true);
    QTemporaryDir folder;
    whenExportAsked(folder.path(), "s3cret");
    WhenModal<CExportProgress>([](CExportProgress* dialog) {
        QTRY_COMPARE_WITH_TIMEOUT(dialog->GetExportState(), 13, 60000);
        dialog->OnBtnStopExport();
    });
    m_page->OnBtnExport();
    const QString file = folder.path() + "/facedb_1001_1.bin";
    QVERIFY(QFileInfo(file).size() > 0);
    QVERIFY(m_page->isEnabled());

    // The library goes away on the device, then comes back from the file.
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    m_page->OnOperateBtnClicked(model->index(model->FindRow(1001, "1"), 4),
                                ZtGUI::struTreeViewData::PixmapRole3);
    ZtGUI::ZtMessageBox::ClearScript();
    QTRY_COMPARE(model->FindRow(1001, "1"), -1);
    QCOMPARE(importFile(file, "wrong"), 10);
    QCOMPARE(importFile(file, "s3cret"), 6);
    m_page->OnBtnSearchGroupInfo(CFaceDatabaseConfig::SearchRefresh);
    QTRY_VERIFY(model->FindRow(1001, "1") >= 0);
    QCOMPARE(model->data(model->index(model->FindRow(1001, "1"), 3)).toString(), persons);
}

void tst_FaceDBDemoSite::deviceGoingOfflineDuringARun()
{
    // Slow runs in small chunks, so that the device goes while one is under way.
    platform()->Export()->SetStepMs(400);
    platform()->Export()->SetChunkSize(4096);
    platform()->Import()->SetStepMs(400);
    Sim::SimDeviceManager* devices = m_site->DeviceManager();
    CGroupInfoTableModel* model = m_page->Model();
    const qint64 gate = 1001;
    const int rows = model->rowCount();
    // The page shows "Device Offline" (14) and empties the table in one go. The simulated device
    // goes on reporting, and its next report may replace the state at once: the state is read
    // when the table empties.
    int stateWhenEmptied = -1;
    std::function<int()> dialogState;
    connect(model, &QAbstractItemModel::rowsRemoved, this, [&] {
        if (stateWhenEmptied < 0 && dialogState)
            stateWhenEmptied = dialogState();
    });

    // Export: the table is emptied and queried again, and the run goes on once the device is
    // back.
    model->SetRowChecked(model->FindRow(gate, "1"), true);
    QTemporaryDir folder;
    whenExportAsked(folder.path(), "s3cret");
    WhenModal<CExportProgress>([&](CExportProgress* dialog) {
        QTRY_COMPARE_WITH_TIMEOUT(dialog->GetExportState(), 8, 10000);
        dialogState = [dialog] { return dialog->GetExportState(); };
        devices->SetDeviceOnline(gate, false);
        QTRY_VERIFY_WITH_TIMEOUT(stateWhenEmptied >= 0, kBusy);
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), rows, kBusy);
        devices->SetDeviceOnline(gate, true);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->GetExportState(), 13, 60000);
        dialog->OnBtnStopExport();
    });
    m_page->OnBtnExport();
    QCOMPARE(stateWhenEmptied, 14);
    QVERIFY(QFileInfo(folder.path() + "/facedb_1001_1.bin").size() > 0);
    QVERIFY(m_page->isEnabled());

    // Import: the same for its progress dialog.
    stateWhenEmptied = -1;
    dialogState = nullptr;
    whenImportAsked(folder.path() + "/facedb_1001_1.bin", "s3cret");
    WhenModal<CImportProgress>([&](CImportProgress* dialog) {
        QTRY_COMPARE_WITH_TIMEOUT(dialog->GetImportState(), 1, 10000);
        dialogState = [dialog] { return dialog->GetImportState(); };
        devices->SetDeviceOnline(gate, false);
        QTRY_VERIFY_WITH_TIMEOUT(stateWhenEmptied >= 0, kBusy);
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), rows, kBusy);
        devices->SetDeviceOnline(gate, true);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->GetButtonState(), 1, 60000);
        dialog->OnBtnStopImport();
    });
    m_page->OnBtnImport();
    QCOMPARE(stateWhenEmptied, 14);
}

int tst_FaceDBDemoSite::importFile(const QString& file, const QString& password)
{
    int state = -1;
    whenImportAsked(file, password);
    // The run ends with the button turned to "OK"; pressing it closes the dialog.
    WhenModal<CImportProgress>([&state](CImportProgress* dialog) {
        QTRY_COMPARE_WITH_TIMEOUT(dialog->GetButtonState(), 1, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->GetImportState() != 1 && dialog->GetImportState() != 2,
                                 60000);
        state = dialog->GetImportState();
        dialog->OnBtnStopImport();
    });
    m_page->OnBtnImport();
    return state;
}

QTEST_MAIN(tst_FaceDBDemoSite)
#include "tst_FaceDBDemoSite.moc"
