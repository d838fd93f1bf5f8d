// The detail dialog as an operator reaches it on the demo site: from a library row of the
// library page, paging the library's persons, batch-adding the demo photo folder, registering
// them all and closing; the row's person count follows.
#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "ConfigManager/FaceDBDetail/CFaceDatabaseDetail.h"
#include "ConfigManager/FaceDBParts/CGroupInfoTableModel.h"
#include "ConfigManager/FaceDBParts/QDevNameComboBox.h"
#include "ConfigManager/PersonInfoManager/CBatchAddPicDlg.h"
#include "ConfigManager/PersonInfoManager/CBatchRegisterProgress.h"
#include "ConfigManager/PersonInfoManager/PersonListsView.h"

#include "SiteBuilders.h"
#include "TestEnvironment.h"
#include "WhenModal.h"

#include <Sim/SimSite.h>
#include <ZtGUI/ItemPixmapValue.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using Orlenta::CBatchRegisterProgress;
using Orlenta::CFaceDatabaseConfig;
using Orlenta::CFaceDatabaseDetail;
using TestSupport::LeftOpen;
using TestSupport::WhenModal;

// Covers the way in and out of the detail dialog, through the real library page instead of a
// dialog built by the test, so the page's own refresh after closing is part of what is checked.
class tst_DetailFromLibraryRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void operatorRegistersTheDemoPhotosFromALibraryRow();
};

void tst_DetailFromLibraryRow::initTestCase()
{
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(20000);
}

// The objects are declared in order of dependence: the page uses the resources, which come from
// the site, so the page is destroyed first. The main part runs inside the modal dialog, in the
// lambda given to WhenModal.
void tst_DetailFromLibraryRow::operatorRegistersTheDemoPhotosFromALibraryRow()
{
    TestSupport::TestEnvironment environment(true);
    Sim::SimSite site(TestSupport::DemoSite());
    ResourceManagerList resources = site.Resources();
    CFaceDatabaseConfig page;
    page.SetResourceManager(&resources);
    page.SetCurrentPage(CFaceDatabaseConfig::kPageIndex);
    page.resize(1370, 886);
    page.show();
    auto* devices = page.findChild<QDevNameComboBox*>("cmbDevice");
    // The popup is opened before the clicks so that its item widgets can be hit. Entries are
    // offset by one from the devices: device 0 is item 1, and item 0 is left alone.
    devices->showPopup();
    auto* list = devices->findChild<QListWidget*>();
    for (int i = 0; i < devices->GetDevices().size(); ++i)
        QTest::mouseClick(list->itemWidget(list->item(i + 1)), Qt::LeftButton);
    devices->hidePopup();
    page.OnBtnSearchGroupInfo(CFaceDatabaseConfig::SearchByOperator);
    Orlenta::CGroupInfoTableModel* model = page.Model();
    QTRY_VERIFY(model->rowCount() > 0);
    // The row is picked by its person count, not its position, and the first match wins; -1 means
    // that no library has 45 persons.
    int row = -1;
    for (int r = 0; r < model->rowCount() && row < 0; ++r)
        if (model->index(r, Orlenta::CGroupInfoTableModel::ColumnPersons).data().toInt() == 45)
            row = r;
    QVERIFY(row >= 0);
    const QModelIndex persons = model->index(row, Orlenta::CGroupInfoTableModel::ColumnPersons);

    // Stays -1 when a check inside the lambda fails, since such a check returns from the lambda
    // alone. The comparison after the dialog has closed then fails the test as well.
    int registered = -1;
    // Each dialog is closed whatever its action left, so that a step that fails ends the test.
    WhenModal<CFaceDatabaseDetail>(
        [&](CFaceDatabaseDetail* detail) {
            // 45 persons as cards: eight pages, the last with three.
            QTRY_COMPARE(detail->PagePersons().size(), 6);
            QCOMPARE(detail->TotalCount(), 45);
            // Seven full pages hold 7 * 6 = 42 persons, which leaves three for page 8.
            detail->OnChangePage(8, detail->GetPageSize());
            QTRY_COMPARE(detail->PagePersons().size(), 3);

            ZtGUI::ZtFileDialog::SetScriptedChoices({TestSupport::DataDir() + "/demo-photos"});
            WhenModal<CBatchAddPicDlg>([](CBatchAddPicDlg* batch) { batch->OnBtnLoadFile(); },
                                       LeftOpen::Reject);
            detail->OnBtnBatchAdd();
            ZtGUI::ZtFileDialog::ClearScript();
            QVERIFY(detail->LocalPersons().size() > 10);
            QVERIFY(
                detail->grab().save(TestSupport::OutputDir() + "/facedbdetail-demo-photos.png"));

            detail->OnRegisterAll();
            CBatchRegisterProgress* progress = detail->RegisterProgress();
            QTRY_COMPARE_WITH_TIMEOUT(progress->RegisterState(), 1, 20000);
            // Has to be read before OK is clicked: OK makes the failed persons the local list, and
            // the difference would then be 0.
            registered = detail->LocalPersons().size() - detail->FailedPersons().size();
            progress->GetButton(ZtGUI::ZtCustomDialog::Ok)->click();
            // Ends the modal dialog, so that OnOperateBtnClicked() below can return.
            detail->reject();
        },
        LeftOpen::Reject);
    // Opens the detail dialog and blocks until it is closed, which is why the lambda is handed
    // over beforehand.
    page.OnOperateBtnClicked(model->index(row, Orlenta::CGroupInfoTableModel::ColumnOperation),
                             ZtGUI::struTreeViewData::PixmapRole1);
    QVERIFY(registered > 0);
    // Closing the dialog queried the library again: its row shows the new count.
    QTRY_COMPARE(persons.data().toInt(), 45 + registered);
}

QTEST_MAIN(tst_DetailFromLibraryRow)
#include "tst_DetailFromLibraryRow.moc"
