#include "Common/CSystemCfgManager.h"
#include "Common/TaggedPhotoName.h"
#include "Common/XmlProvinceData.h"
#include "FaceGather/AddToPersonnel.h"
#include "FaceGather/CFaceGather.h"
#include "FaceGather/CFaceGatherItemModel.h"
#include "FaceGather/CFaceGatherTableView.h"
#include "FaceGather/GatherDatabase.h"
#include "FaceGather/OrvoSetting.h"

#include "Notices.h"
#include "SiteBuilders.h"
#include "TestEnvironment.h"
#include "WhenModal.h"

#include <CardReader/OrvoPersonIDReader.h>
#include <Sim/SimSite.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <sqlite3.h>

using namespace Orlenta;
using Model = CFaceGatherItemModel;
using TestSupport::Notices;
using TestSupport::NoticeTexts;
using TestSupport::WhenModal;

namespace {

Sim::SiteCard card(const QString& name, int gender = 1, const QString& id = "330102199004071234")
{
    Sim::SiteCard c;
    c.name = name;
    c.gender = gender;
    c.birthday = QDate(1990, 4, 7);
    c.idNumber = id;
    c.address = QStringLiteral("12 Lake Road");
    return c;
}

} // namespace

class tst_CFaceGather : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cardReadStoresPersonWithPhoto();
    void sameCardTwiceIsADuplicate();
    void cardIsIgnoredWhileEditing();
    void namelessCardIsFlaggedAndRemovedByTheNextRead();
    void hostileCardNamesStayInTheFolder_data();
    void hostileCardNamesStayInTheFolder();
    void failedInsertLeavesNoPhotoBehind();
    void tenThousandthCardIsTheLast();
    void editRenamesPhotoAndUpdatesRow();
    void saveWithoutCurrentPersonStoresNothing();
    void failedUpdateGivesThePhotoItsNameBack();
    void fieldRules();
    void unknownStoredCountryRenamesNoNation();
    void deleteNeedsACheckedRow();
    void handOverToPersonnel();
    void handOverWithoutPhotoFails();
    void handOverNeedsADepartment();
    void connectionButtonOpensTheDialog();
    void missingPictureClearsThePhoto();
    void uncheckedRowBoxesStandOut();
    void screenshotWithGatheredPersons();

private:
    void read(const Sim::SiteCard& c);
    QString folder() const { return m_page->TableView()->Folder(); }
    template <typename T> T* child(const char* name) { return m_page->findChild<T*>(name); }
    void checkRow(int row)
    {
        m_page->TableView()
            ->ItemModel()
            ->item(row, Model::NumberColumn)
            ->setCheckState(Qt::Checked);
    }

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<Sim::SimSite> m_site;
    ResourceManagerList m_list;
    std::unique_ptr<CFaceGather> m_page;
};

void tst_CFaceGather::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
}

void tst_CFaceGather::init()
{
    QVERIFY(m_env->ResetConfig(true));
    // The frame writes Province.xml before it makes its pages.
    QVERIFY(XmlProvinceData().SaveProvinceXml());
    QVERIFY(QDir(CSystemCfgManager::Instance()->GetFaceGatherPath()).removeRecursively());
    m_site = std::make_unique<Sim::SimSite>(TestSupport::SiteFromJson(R"({"devices": []})"));
    m_list = m_site->Resources();
    m_page = std::make_unique<CFaceGather>();
    m_page->SetResourceManager(&m_list);
    m_page->SetCurrentPage(4);
    m_page->resize(1200, 700);
    Notices()->ClearNotifications();
    ZtGUI::ZtMessageBox::ClearShownBoxes();
}

void tst_CFaceGather::cleanup()
{
    ZtGUI::ZtMessageBox::ClearScript();
    m_page.reset();
    m_site.reset();
}

void tst_CFaceGather::read(const Sim::SiteCard& c)
{
    const int before = Notices()->Notifications().size();
    m_site->CardReaderDriver()->PresentCard(c);
    m_site->CardReaderDriver()->WaitIdle();
    QTRY_VERIFY(Notices()->Notifications().size() > before);
}

void tst_CFaceGather::cardReadStoresPersonWithPhoto()
{
    read(card(QStringLiteral("Anna Berg"), 1));
    QCOMPARE(m_page->TableView()->GetCount(), 1);
    QVERIFY(NoticeTexts().contains("Face contrast success"));
    const QString file = m_page->CurrentFileName();
    QVERIFY(QFileInfo(folder() + '/' + file).isFile());
    const TaggedPhotoFields f = ParseTaggedPhotoName(file);
    QCOMPARE(f.name, QStringLiteral("Anna Berg"));
    QCOMPARE(f.gender, 2);
    QCOMPARE(f.birthday, QStringLiteral("1990-04-07"));
    QCOMPARE(f.certificateNo, QStringLiteral("330102199004071234"));
    const QStringList row = m_page->TableView()->RowList(0);
    QCOMPARE(row[0], file);
    QCOMPARE(row[2], QStringLiteral("2"));
    QCOMPARE(row[3], QStringLiteral("19900407"));
    QCOMPARE(row[9], QStringLiteral("12 Lake Road"));
}

void tst_CFaceGather::sameCardTwiceIsADuplicate()
{
    read(card("Li"));
    read(card("Li"));
    QCOMPARE(NoticeTexts().last(), QStringLiteral("Warning: Personnell duplication"));
    QCOMPARE(m_page->TableView()->GetCount(), 1);
    QCOMPARE(m_page->CurrentFileName(), QString());
    // Another nation makes another file name: the person is stored again.
    auto* nation = child<QComboBox>("CmbNation_2");
    nation->setCurrentIndex(1);
    read(card("Li"));
    QCOMPARE(m_page->TableView()->GetCount(), 2);
    QVERIFY(!m_page->CurrentFileName().contains("#P"));
}

void tst_CFaceGather::cardIsIgnoredWhileEditing()
{
    read(card("Ed"));
    m_page->OnModify(m_page->TableView()->RowList(0).first(), m_page->TableView()->RowList(0));
    QVERIFY(m_page->IsEditMode());
    read(card("Other"));
    QCOMPARE(NoticeTexts().last(), QStringLiteral("Ignore a face detect."));
    QCOMPARE(m_page->TableView()->GetCount(), 1);
    QCOMPARE(child<QLineEdit>("edtName_2")->text(), QStringLiteral("Ed"));
}

void tst_CFaceGather::namelessCardIsFlaggedAndRemovedByTheNextRead()
{
    read(card(QString()));
    QCOMPARE(m_page->TableView()->GetCount(), 1);
    const QString nameless = m_page->CurrentFileName();
    QVERIFY(nameless.startsWith("#S"));
    QVERIFY(!child<QLabel>("label_NameError")->isHidden());
    QVERIFY(!child<QLabel>("label_NameErrorText")->isHidden());
    QVERIFY(NoticeTexts().contains("Error:Name is required, please modify!"));
    read(card("Named"));
    QCOMPARE(m_page->TableView()->GetCount(), 1);
    QVERIFY(!QFileInfo::exists(folder() + '/' + nameless));
}

void tst_CFaceGather::hostileCardNamesStayInTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("stored");
    QTest::newRow("parent folder") << "../x"
                                   << "1"
                                   << "___x";
    QTest::newRow("tag inside") << "a#Sb"
                                << "1"
                                << "a_Sb";
    QTest::newRow("path in the number") << "N"
                                        << "../../etc"
                                        << "N";
}

void tst_CFaceGather::hostileCardNamesStayInTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, number);
    read(card(name, 0, number));
    QCOMPARE(m_page->TableView()->GetCount(), 1);
    const QString file = m_page->CurrentFileName();
    QVERIFY(!file.contains('/'));
    QVERIFY(QFileInfo(folder() + '/' + file).isFile());
    QTEST(ParseTaggedPhotoName(file).name, "stored");
    QCOMPARE(QDir(folder() + "/..").entryList({"*.jpg"}, QDir::Files), QStringList());
}

void tst_CFaceGather::failedInsertLeavesNoPhotoBehind()
{
    m_page->TableView()->Database()->Close(); // every statement fails from now on
    read(card("Lost"));
    QCOMPARE(NoticeTexts().last(), QStringLiteral("Failed"));
    QVERIFY(!NoticeTexts().contains("Face contrast success"));
    QCOMPARE(QDir(folder()).entryList({"*.jpg"}, QDir::Files), QStringList());
    QCOMPARE(m_page->CurrentFileName(), QString());
}

void tst_CFaceGather::tenThousandthCardIsTheLast()
{
    // 9999 rows made directly, as a full table of earlier reads would hold them.
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(folder() + "/Gather.db").constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db,
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                          "WHERE i<9999) INSERT INTO GatherTable SELECT 'p'||i||'.jpg','P'||i,"
                          "'1','19900101','1','','','','','','','000101000000000',NULL,NULL "
                          "FROM n",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(db);
    read(card("Last"));
    QCOMPARE(m_page->TableView()->GetCount(), 10000);
    read(card("Refused"));
    QCOMPARE(NoticeTexts().last(),
             QStringLiteral("Error: the max number of face-gather picture is 10000!"));
    QCOMPARE(m_page->TableView()->GetCount(), 10000);
}

void tst_CFaceGather::editRenamesPhotoAndUpdatesRow()
{
    read(card("Old"));
    const QStringList row = m_page->TableView()->RowList(0);
    m_page->OnModify(row.first(), row);
    QVERIFY(child<QLineEdit>("edtName_2")->isEnabled());
    // Saving without a change keeps the file name and still updates the row.
    child<QPushButton>("pBtnSave")->click();
    QCOMPARE(NoticeTexts().last(), QStringLiteral("Edit user success!"));
    QCOMPARE(m_page->TableView()->RowList(0).first(), row.first());

    m_page->OnModify(row.first(), m_page->TableView()->RowList(0));
    child<QLineEdit>("edtName_2")->setText("New");
    child<QLineEdit>("edtIdentifier_2")->setText("77");
    child<QPushButton>("pBtnSave")->click();
    QCOMPARE(NoticeTexts().last(), QStringLiteral("Edit user success!"));
    QVERIFY(!m_page->IsEditMode());
    const QStringList updated = m_page->TableView()->RowList(0);
    QCOMPARE(updated[1], QStringLiteral("New"));
    QCOMPARE(updated[10], QStringLiteral("77"));
    QVERIFY(updated[0].startsWith("New#S"));
    QVERIFY(updated[0].contains("#R77"));
    QVERIFY(QFileInfo::exists(folder() + '/' + updated[0]));
    QVERIFY(!QFileInfo::exists(folder() + '/' + row[0]));
}

void tst_CFaceGather::saveWithoutCurrentPersonStoresNothing()
{
    read(card("Dup"));
    read(card("Dup")); // a duplicate: the form shows the card, no current person
    QCOMPARE(m_page->CurrentFileName(), QString());
    m_page->OnEditState(); // a click into a field finds the photo and offers Save
    QVERIFY(m_page->IsEditMode());
    child<QPushButton>("pBtnSave")->click();
    QCOMPARE(NoticeTexts().last(), QStringLiteral("Edit user Failed!"));
    QCOMPARE(m_page->TableView()->GetCount(), 1);
}

void tst_CFaceGather::failedUpdateGivesThePhotoItsNameBack()
{
    read(card("Gone"));
    const QStringList row = m_page->TableView()->RowList(0);
    m_page->OnModify(row.first(), row);
    QCOMPARE(m_page->TableView()->Database()->ExecDelete(row.first()), 0);
    child<QLineEdit>("edtName_2")->setText("Renamed");
    child<QPushButton>("pBtnSave")->click();
    QCOMPARE(NoticeTexts().last(), QStringLiteral("Edit user Failed!"));
    QVERIFY(m_page->IsEditMode());
    QVERIFY(QFileInfo::exists(folder() + '/' + row.first()));
    QCOMPARE(QDir(folder()).entryList({"Renamed*"}), QStringList());
}

void tst_CFaceGather::fieldRules()
{
    auto* name = child<QLineEdit>("edtName_2");
    name->clear();
    QTest::keyClicks(name, "a.b#c/d");
    QCOMPARE(name->text(), QStringLiteral("abcd"));
    name->setText(QString(40, 'n'));
    QCOMPARE(name->text(), QString(32, 'n'));
    auto* id = child<QLineEdit>("edtIdentifier_2");
    QTest::keyClicks(id, "0");
    QCOMPARE(id->text(), QString());
    QTest::keyClicks(id, "9999999999");
    QCOMPARE(id->text(), QStringLiteral("4294967294"));

    auto* nation = child<QComboBox>("CmbNation_2");
    nation->setCurrentIndex(2);
    QVERIFY(child<QComboBox>("CmbProvince_2")->isHidden());
    nation->setCurrentIndex(0);
    QVERIFY(!child<QComboBox>("CmbCities_2")->isHidden());
    auto* province = child<QComboBox>("CmbProvince_2");
    province->setCurrentIndex(3);
    auto* cities = child<QComboBox>("CmbCities_2");
    QVERIFY(cities->count() > 0);
    QCOMPARE(cities->findText("unlimit"), -1);
    QCOMPARE(cities->itemData(0).toInt(), 1);
}

void tst_CFaceGather::unknownStoredCountryRenamesNoNation()
{
    read(card("Far"));
    auto* nation = child<QComboBox>("CmbNation_2");
    const QString firstNation = nation->itemText(0);
    const int nations = nation->count();
    QStringList row = m_page->TableView()->RowList(0);
    row[6] = QStringLiteral("Atlantis");
    m_page->OnCheckRow(row.first(), row);
    QCOMPARE(nation->currentText(), QStringLiteral("Atlantis"));
    QCOMPARE(nation->itemText(0), firstNation);
    row[6] = firstNation;
    m_page->OnCheckRow(row.first(), row);
    QCOMPARE(nation->count(), nations); // the stand-in item went again
    QVERIFY(!child<QLineEdit>("edtName_2")->isEnabled());
}

void tst_CFaceGather::deleteNeedsACheckedRow()
{
    read(card("One"));
    read(card("Two"));
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    child<QPushButton>("pBtnDeleteAll")->click();
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("Please select at least one item!"));
    QCOMPARE(m_page->TableView()->GetCount(), 2);

    checkRow(0);
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    child<QPushButton>("pBtnDelete")->click();
    QCOMPARE(m_page->TableView()->GetCount(), 1);
    checkRow(0);
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    child<QPushButton>("pBtnDeleteAll")->click();
    QCOMPARE(m_page->TableView()->GetCount(), 0);
    QCOMPARE(QDir(folder()).entryList({"*.jpg"}, QDir::Files), QStringList());
}

void tst_CFaceGather::handOverToPersonnel()
{
    read(card("NoId"));
    read(card("Taken"));
    read(card("Fresh"));
    // Newest first: Fresh, Taken, NoId.
    for (const auto& [row, id] : {std::pair<int, const char*>{0, "77"}, {1, "1001"}}) {
        const QStringList r = m_page->TableView()->RowList(row);
        m_page->OnModify(r.first(), r);
        child<QLineEdit>("edtIdentifier_2")->setText(id);
        child<QPushButton>("pBtnSave")->click();
    }
    for (int row = 0; row < 3; ++row)
        checkRow(row);
    QSignalSpy refresh(m_site->AcsUserData(), &QuarnModel::ACSUserDataManager::SignalRefreshPerson);
    Notices()->ClearNotifications();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    WhenModal<AddToPersonnel>([](AddToPersonnel* dialog) {
        dialog->OnClickDepartmentTreeItem(2);
        dialog->OnClickOKBtn();
    });
    child<QPushButton>("pBtnAddPersonnel")->click();

    QCOMPARE(NoticeTexts(),
             QStringList({"Taken:Error: ID is already exist", "NoId:Error: ID is empty"}));
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("Add to personnel success count:1"));
    QCOMPARE(refresh.count(), 1);
    const QList<QuarnModel::_PERSON> persons = m_site->AcsUserData()->Persons();
    QCOMPARE(persons.size(), 2);
    QCOMPARE(persons.last().strPersonID, QStringLiteral("77"));
    QCOMPARE(persons.last().nDepartmentID, 2);
    QCOMPARE(persons.last().nGender, 1); // the card says female
    QVERIFY(
        QFileInfo::exists(m_env->ConfigDir() + "/PersonPic/" + persons.last().strPhotoFileName));
    const QModelIndex state = m_page->TableView()->ItemModel()->index(0, Model::StateColumn);
    QCOMPARE(state.data().toString(), QStringLiteral("Synced"));
    QCOMPARE(m_page->TableView()->RowList(0)[11], QStringLiteral("1"));
}

void tst_CFaceGather::handOverWithoutPhotoFails()
{
    read(card("NoPhoto"));
    const QStringList r = m_page->TableView()->RowList(0);
    m_page->OnModify(r.first(), r);
    child<QLineEdit>("edtIdentifier_2")->setText("88");
    child<QPushButton>("pBtnSave")->click();
    const QString file = m_page->TableView()->RowList(0).first();
    QVERIFY(QFile::remove(folder() + '/' + file));
    checkRow(0);
    Notices()->ClearNotifications();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    WhenModal<AddToPersonnel>([](AddToPersonnel* dialog) {
        dialog->OnClickDepartmentTreeItem(3);
        dialog->OnClickOKBtn();
    });
    child<QPushButton>("pBtnAddPersonnel")->click();
    QCOMPARE(NoticeTexts(), QStringList{"NoPhoto:failed"});
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("Add to personnel success count:0"));
    QCOMPARE(m_site->AcsUserData()->Persons().size(), 1);
}

void tst_CFaceGather::handOverNeedsADepartment()
{
    read(card("Someone"));
    checkRow(0);
    bool okEnabled = true;
    WhenModal<AddToPersonnel>([&okEnabled](AddToPersonnel* dialog) {
        okEnabled = dialog->GetButton(ZtGUI::ZtCustomDialog::Ok)->isEnabled();
        dialog->OnClickOKBtn(); // no department chosen: stays open
        QVERIFY(dialog->isVisible());
        dialog->OnClickDepartmentTreeItem(99); // unknown: still none
        QCOMPARE(dialog->GetSelectedDepId(), 0u);
        dialog->OnClickCancelBtn();
    });
    child<QPushButton>("pBtnAddPersonnel")->click();
    QVERIFY(!okEnabled);
    QCOMPARE(m_site->AcsUserData()->Persons().size(), 1);
    QVERIFY(ZtGUI::ZtMessageBox::ShownBoxes().isEmpty());
}

void tst_CFaceGather::connectionButtonOpensTheDialog()
{
    QString title;
    WhenModal<OrvoSetting>([&title](OrvoSetting* dialog) {
        title = dialog->GetTitle();
        auto* ip = dialog->findChild<QLineEdit*>("editTxtIP");
        auto* user = dialog->findChild<QLineEdit*>("editUserName");
        auto* password = dialog->findChild<QLineEdit*>("editPassWord");
        QCOMPARE(dialog->findChild<QLineEdit*>("editDevPort")->text(), QStringLiteral("37777"));
        ip->setText("127.0.0.1");
        user->setText("admin");
        password->setText("s3cret pass");
        dialog->OnBtnAddClicked();
    });
    child<QPushButton>("pBtnSetting")->click();
    // The reader reports itself online on its own thread; wait for it before events run.
    m_site->CardReaderDriver()->WaitIdle();
    QCOMPARE(title, QStringLiteral("Orvo Device set(Orvo Device offline)"));
    int port = 0;
    QString address, user, password;
    QCOMPARE(m_site->AcsUserData()->GetOrvoConnectInfo(port, address, user, password), 0);
    QCOMPARE(port, 37777);
    QCOMPARE(address, QStringLiteral("127.0.0.1"));
    QCOMPARE(password, QStringLiteral("s3cret pass"));
    QCOMPARE(m_site->CardReaderDriver()->ConnectedAddress(), QStringLiteral("127.0.0.1"));
    QTRY_COMPARE(CardReader::OrvoPersonIDReader::Instance()->IsOnline(), 1);
}

namespace {
QStringList g_warnings;
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}
} // namespace

void tst_CFaceGather::missingPictureClearsThePhoto()
{
    read(card("Ines"));
    auto* photo = child<QLabel>("label");
    QVERIFY(!photo->pixmap(Qt::ReturnByValue).isNull());
    // Without the skin's placeholder picture the form is reset to an empty photo, quietly.
    const QString placeholder = TestSupport::SkinFile("photo_peopleset.png");
    QVERIFY(QFile::rename(placeholder, placeholder + ".away"));
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    m_page->OnBtnCancelClicked();
    qInstallMessageHandler(previous);
    QVERIFY(QFile::rename(placeholder + ".away", placeholder));
    QVERIFY(photo->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
}

void tst_CFaceGather::uncheckedRowBoxesStandOut()
{
    read(card("Ola"));
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    CFaceGatherTableView* table = m_page->TableView();
    table->clearSelection();
    const QRect cell = table->visualRect(table->ItemModel()->index(0, Model::NumberColumn));
    const QImage image = table->viewport()->grab(cell).toImage();
    const int row = image.pixelColor(image.width() - 2, image.height() / 2).lightness();
    // The box sits at the cell's left, before the row number.
    int brightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 20; ++x)
            brightest = qMax(brightest, image.pixelColor(x, y).lightness());
    QVERIFY2(brightest - row >= 60,
             qPrintable(QStringLiteral("box %1, row %2").arg(brightest).arg(row)));
}

void tst_CFaceGather::screenshotWithGatheredPersons()
{
    read(card(QString::fromUtf8("张伟"), 0));
    read(card("Anna Berg", 1, "P4412345"));
    read(card("Mateo Ruiz", 0, "X77001234"));
    const QStringList r = m_page->TableView()->RowList(0);
    m_page->OnCheckRow(r.first(), r);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    const QString path = TestSupport::OutputDir() + "/gather-page.png";
    QVERIFY(m_page->grab().save(path));
}

QTEST_MAIN(tst_CFaceGather)
#include "tst_CFaceGather.moc"
