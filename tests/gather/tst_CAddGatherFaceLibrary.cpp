#include "Common/CRequestLedger.h"
#include "Common/CSystemCfgManager.h"
#include "Common/XmlProvinceData.h"
#include "ConfigManager/FaceDBParts/CGroupInfoTableModel.h"
#include "ConfigManager/PersonInfoManager/CBatchRegisterProgress.h"
#include "FaceGather/CAddGatherFaceLibrary.h"
#include "FaceGather/CFaceGather.h"
#include "FaceGather/CFaceGatherItemModel.h"
#include "FaceGather/CFaceGatherTableView.h"

#include "Notices.h"
#include "SiteBuilders.h"
#include "TestEnvironment.h"

#include <Halvik/PersonFindMessages.h>
#include <Sim/SimSite.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace Orlenta;

using TestSupport::NoticeCount;
using TestSupport::Notices;
using TestSupport::NoticeTexts;

namespace {

const char kSite[] = R"({"devices": [
  {"id": 1099511627781, "name": "Gate FR", "type": 1,
   "channels": [{"number": 0, "name": "Gate"}],
   "libraries": [{"id": "1", "name": "Staff", "persons": 2},
                 {"id": "2", "name": "Visitors", "persons": 0}]}]})";

} // namespace

class tst_CAddGatherFaceLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsTheLibrariesOfTheDevice();
    void answersWaitForTheGatherPage();
    void okNeedsACheckedLibrary();
    void registersTheCheckedPersons();
    void refusedAndLostAnswersStillFinish();
    void othersAnswersAreIgnored();
    void progressClosesOnlyWhenFinished();

private:
    void gather(const QStringList& names);
    void searchAndCheck(int row);
    bool runFinished() const { return m_dialog->Progress()->RegisterState() == 1; }

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<Sim::SimSite> m_site;
    ResourceManagerList m_list;
    std::unique_ptr<CFaceGather> m_page;
    std::unique_ptr<CAddGatherFaceLibrary> m_dialog;
};

void tst_CAddGatherFaceLibrary::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
}

void tst_CAddGatherFaceLibrary::init()
{
    QVERIFY(m_env->ResetConfig(true));
    QVERIFY(XmlProvinceData().SaveProvinceXml());
    QVERIFY(QDir(CSystemCfgManager::Instance()->GetFaceGatherPath()).removeRecursively());
    m_site = std::make_unique<Sim::SimSite>(TestSupport::SiteFromJson(kSite));
    m_list = m_site->Resources();
    m_page = std::make_unique<CFaceGather>();
    m_page->SetResourceManager(&m_list);
    m_page->SetCurrentPage(4);
    Notices()->ClearNotifications();
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({});
}

void tst_CAddGatherFaceLibrary::cleanup()
{
    m_dialog.reset();
    m_page.reset();
    m_site.reset();
    ZtGUI::ZtMessageBox::ClearScript();
}

void tst_CAddGatherFaceLibrary::gather(const QStringList& names)
{
    for (const QString& name : names) {
        Sim::SiteCard card;
        card.name = name;
        card.birthday = QDate(1990, 4, 7);
        card.idNumber = QStringLiteral("ID") + QString::number(qHash(name));
        const int before = m_page->TableView()->GetCount();
        m_site->CardReaderDriver()->PresentCard(card);
        m_site->CardReaderDriver()->WaitIdle();
        QTRY_COMPARE(m_page->TableView()->GetCount(), before + 1);
    }
    auto* model = m_page->TableView()->ItemModel();
    for (int row = 0; row < model->rowCount(); ++row)
        model->item(row, CFaceGatherItemModel::NumberColumn)->setCheckState(Qt::Checked);
    m_dialog = std::make_unique<CAddGatherFaceLibrary>(m_page->Alarm(), m_page->Intelligent(),
                                                       m_page->DeviceManager(), m_page.get());
    m_dialog->SetAnswerTimeout(300);
    Notices()->ClearNotifications();
}

void tst_CAddGatherFaceLibrary::searchAndCheck(int row)
{
    Notices()->ClearNotifications();
    m_dialog->OnBtnSearchFaceLibrary();
    QTRY_VERIFY(NoticeTexts().contains("Query face library successful!"));
    QCOMPARE(m_dialog->LibraryModel()->rowCount(), 2);
    // A tick in the row's box, then the click that reaches the dialog.
    m_dialog->LibraryModel()->SetRowChecked(row, true);
    m_dialog->OnCheckTreeView(m_dialog->LibraryModel()->index(row, 1));
}

void tst_CAddGatherFaceLibrary::listsTheLibrariesOfTheDevice()
{
    gather({"A"});
    searchAndCheck(0);
    CGroupInfoTableModel* model = m_dialog->LibraryModel();
    QCOMPARE(model->GetDeviceId(0), qint64(1099511627781));
    QCOMPARE(model->GetDeviceName(0), QStringLiteral("Gate FR"));
    model->SetRowChecked(1, true);
    m_dialog->OnCheckTreeView(model->index(1, 1));
    QCOMPARE(model->GetFirstCheckedRow(), 1); // one library checked at a time
    QVERIFY(!model->IsRowChecked(0));
}

void tst_CAddGatherFaceLibrary::answersWaitForTheGatherPage()
{
    gather({"A"});
    m_page->SetCurrentPage(1);
    m_dialog->OnBtnSearchFaceLibrary();
    QVERIFY(m_site->HalvikSdk()->Intelligent()->WaitIdle(5000));
    QCoreApplication::processEvents();
    QCOMPARE(m_dialog->LibraryModel()->rowCount(), 0);
    QVERIFY(Notices()->Notifications().isEmpty());
}

void tst_CAddGatherFaceLibrary::okNeedsACheckedLibrary()
{
    gather({"A"});
    m_dialog->OnBtnOK();
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().size(), 1);
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().first().text,
             QStringLiteral("Please select at least one item!"));
    QVERIFY(m_dialog->Progress()->isHidden());
}

void tst_CAddGatherFaceLibrary::registersTheCheckedPersons()
{
    gather({"Ann", "Bo", QString::fromUtf8("张伟")});
    searchAndCheck(1);
    m_dialog->OnBtnOK();
    QCOMPARE(m_dialog->SelectedLibrary().groupName, QStringLiteral("Visitors"));
    QCOMPARE(m_dialog->SelectedLibrary().deviceId, int64_t(1099511627781));
    QTRY_VERIFY(runFinished());
    QCOMPARE(m_dialog->Batch().Successes(), 3);
    QCOMPARE(m_dialog->Batch().Failures(), 0);
    QVERIFY(m_dialog->Progress()->GetButton(ZtGUI::ZtCustomDialog::Ok)->isEnabled());
    QCOMPARE(NoticeCount("success to add person info"), 3);
}

void tst_CAddGatherFaceLibrary::refusedAndLostAnswersStillFinish()
{
    gather({"Ann", "Bo", "Cy"});
    searchAndCheck(0);
    m_site->HalvikSdk()->Intelligent()->PersonOperate()->RefuseNext(1);
    m_site->HalvikSdk()->Intelligent()->DropNext(Halvik::kMsgPersonOperated, 1);
    m_dialog->OnBtnOK();
    QTRY_VERIFY(runFinished());
    QCOMPARE(m_dialog->Batch().Successes(), 1);
    QCOMPARE(m_dialog->Batch().Failures(), 2);
    QCOMPARE(m_dialog->Batch().FailedPersons().size(), 2);
    QVERIFY(m_dialog->Progress()->GetButton(ZtGUI::ZtCustomDialog::Ok)->isEnabled());
}

void tst_CAddGatherFaceLibrary::othersAnswersAreIgnored()
{
    gather({"Ann"});
    searchAndCheck(0);
    // Another owner's request reaches this dialog's callback too.
    CRequestLedger other;
    Halvik::OperateFacerecognitionDB_t foreign;
    foreign.operation = Halvik::PersonOperateAdd;
    m_site->HalvikSdk()->Intelligent()->SetResult(Halvik::kMsgPersonOperated, -1);
    QCOMPARE(m_site->HalvikSdk()->Intelligent()->OperateFaceDBPerson(
                 1099511627781, &foreign, CRequestLedger::ToUser(other.Add(1, 510))),
             0);
    QVERIFY(m_site->HalvikSdk()->Intelligent()->WaitIdle(5000));
    QCoreApplication::processEvents();
    m_site->HalvikSdk()->Intelligent()->ClearFaults();
    m_dialog->OnBtnOK();
    QTRY_VERIFY(runFinished());
    QCOMPARE(m_dialog->Batch().Successes(), 1);
    QCOMPARE(m_dialog->Batch().Failures(), 0);
}

void tst_CAddGatherFaceLibrary::progressClosesOnlyWhenFinished()
{
    CBatchRegisterProgress progress;
    QSignalSpy detail(&progress, &CBatchRegisterProgress::SignalCheckDetail);
    progress.show();
    progress.findChild<QToolButton*>()->click();
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("Regitering not allowed cancel!"));
    QVERIFY(progress.isVisible());
    progress.SetRegisterState(2);
    QCOMPARE(progress.RegisterState(), 0);
    QCOMPARE(progress.findChild<QLabel*>("lbstate")->text(), QStringLiteral("Regitering......"));
    progress.SetRegisterState(1);
    progress.findChild<QToolButton*>()->click();
    QCOMPARE(detail.count(), 1);
    QVERIFY(!progress.isVisible());
}

QTEST_MAIN(tst_CAddGatherFaceLibrary)
#include "tst_CAddGatherFaceLibrary.moc"
