/*
 * Drives the face library detail dialog against a simulated recognition device and checks both
 * what the dialog shows and what the device was sent or now stores. Before each test function or
 * data row, init() builds a simulator holding 13 persons; makeDialog() then opens a dialog on it
 * and normally starts the first search. Answers come back asynchronously, so a test settles with
 * waitPage() or a retrying check before it reads the page. Modal dialogs, message boxes and file
 * choosers are answered by scripts that have to be in place before the action that opens them. The
 * local photo list, batch registration and the request ledger are tested on the same setup.
 */
#include "Common/CPageComponent.h"
#include "Common/TaggedPhotoName.h"
#include "Common/XmlProvinceData.h"
#include "ConfigManager/FaceDBDetail/CFaceDatabaseDetail.h"
#include "ConfigManager/FaceDBParts/CReAbstractFeatureProgressMgr.h"
#include "ConfigManager/PersonInfoManager/CAddPersonInfo.h"
#include "ConfigManager/PersonInfoManager/CBatchAddPicDlg.h"
#include "ConfigManager/PersonInfoManager/CBatchRegisterProgress.h"
#include "ConfigManager/PersonInfoManager/CPersonTableView.h"
#include "ConfigManager/PersonInfoManager/PersonGraphicsWidget.h"
#include "ConfigManager/PersonInfoManager/PersonListsView.h"

#include "Notices.h"
#include "TestEnvironment.h"
#include "WhenModal.h"

#include <Halvik/FaceFindMessages.h>
#include <Halvik/FaceLibraryMessages.h>
#include <Halvik/PersonFindMessages.h>
#include <Sim/SimDeviceManager.h>
#include <Sim/SimHalvikIntelligent.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtSingleton.h>
#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Orlenta;
using TestSupport::Notices;
using TestSupport::NoticeTexts;
using TestSupport::WhenModal;

namespace {

// The value is 2^53 + 1, which a double cannot hold: a detour through floating point would turn it
// into 9007199254740992, and comparisons with the handle would fail.
const int64_t kDevice = 9007199254740993LL; // beyond 32 bits
const char kLibrary[] = "7";

// Builds a library whose persons are numbered from zero with two digits, u00/P00, u01/P01 and so
// on, so that text order equals numeric order below 100 persons. The photo bytes are a short text
// that differs per person, not a real image. Gender and certificate type are 1 throughout, which
// the filter test relies on.
Sim::StoredLibrary library(int persons, int modelStatus = 2)
{
    Sim::StoredLibrary lib;
    lib.id = kLibrary;
    lib.name = "Staff";
    for (int i = 0; i < persons; ++i) {
        Sim::StoredPerson p;
        p.entry.uid = QStringLiteral("u%1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        p.entry.name = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        p.entry.groupId = kLibrary;
        p.entry.gender = 1;
        p.entry.certificateType = 1;
        p.modelStatus = modelStatus;
        p.photo = QByteArray("jpeg ") + QByteArray::fromStdString(p.entry.uid);
        lib.persons.push_back(p);
    }
    return lib;
}

// Keeps the order of the page, so tests can compare positions as well as contents.
QStringList names(const QVector<Person_info>& persons)
{
    QStringList out;
    for (const Person_info& p : persons)
        out << p.name;
    return out;
}

// Looks the widget up by object name and type. A wrong name or type aborts the whole run through
// qFatal, so callers use the result without a null check.
template <typename T> T* child(QObject* dialog, const char* name)
{
    T* found = dialog->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

/// Clicks a card where it shows neither of its icons: it toggles its selection.
void clickCard(PersonListsView* view, PersonGraphicsWidget* card)
{
    // mapFromScene gives viewport coordinates, hence the click goes to the viewport and not to the
    // view itself. The card has to lie in the visible part of the view, or the point falls outside
    // the widget.
    const QPoint at = view->mapFromScene(card->scenePos() + QPointF(120, 60));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class tst_CFaceDatabaseDetail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pagesOfTheLibrary_data();
    void pagesOfTheLibrary();
    void filtersGoIntoTheFindAndResetClearsThem();
    void failedFindShowsAnEmptyPage();
    void addModifyAndDeleteOnTheDevice();
    void batchDeleteEndsOnceWhateverTheMix();
    void foreignAnswersAreIgnored();
    void modelControlsFollowTheDeviceType_data();
    void modelControlsFollowTheDeviceType();
    void selectAllBoxFollowsTheCards();
    void personModelAndModelAll();
    void localListFromAPhotoFolder();
    void batchRegisterTakesEachRegisteredOffTheList();
    void registerAllEndsWhateverTheAnswers();
    void registerAllTwiceInARow_data();
    void registerAllTwiceInARow();
    void registerAllWithoutAnInterfaceEndsAtOnce();
    void answersAfterTheDialogClosedTouchNothing();
    void screenshots();

private:
    // With search false the dialog is shown but nothing is asked of the device, so a test can set
    // filters first or look at the controls alone.
    std::unique_ptr<CFaceDatabaseDetail> makeDialog(bool search = true);
    /// Waits until the device page on screen holds count persons.
    bool waitPage(CFaceDatabaseDetail* dialog, int count);
    /// A folder of count tagged photos; the folder name is not plain ASCII.
    QString photoFolder(int count);
    // Returns after the modal batch dialog has closed, so the local list can be read straight
    // away.
    void loadLocalList(CFaceDatabaseDetail* dialog, const QString& folder);

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    // The dialog receives raw pointers to this and to m_devices. Each test owns its dialog as a
    // local, which is destroyed before cleanup() releases them, also when a failed check returns
    // early.
    std::unique_ptr<Sim::SimHalvikIntelligent> m_sim;
    std::unique_ptr<Sim::SimDeviceManager> m_devices;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Read by init() when it builds the device list; a test that needs another type has to set it
    // and call init() again.
    int m_deviceType = 3;
};

void tst_CFaceDatabaseDetail::initTestCase()
{
    // Lives in a member so that it outlasts the individual tests; the simulator, the device list
    // and the temporary folder are renewed per test instead.
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
    QVERIFY(XmlProvinceData().SaveProvinceXml());
}

void tst_CFaceDatabaseDetail::init()
{
    m_sim = std::make_unique<Sim::SimHalvikIntelligent>();
    m_sim->Libraries()->AddDevice(kDevice);
    // Thirteen persons make three card pages of 6, 6 and 1, so the last page is a partial one,
    // while they still fit on a single table page.
    QVERIFY(m_sim->Libraries()->Restore(kDevice, library(13)));
    m_sim->ReAbstract()->SetStepMs(0);
    Sim::SiteDevice device;
    device.id = kDevice;
    device.name = QStringLiteral("Gate");
    device.type = m_deviceType;
    m_devices = std::make_unique<Sim::SimDeviceManager>(QList<Sim::SiteDevice>{device});
    m_dir = std::make_unique<QTemporaryDir>();
    // Notices, shown boxes and file requests are shared by the whole process. Several tests
    // compare the complete notice list, so entries left by an earlier test would break them.
    Notices()->ClearNotifications();
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({});
    ZtGUI::ZtFileDialog::ClearRequests();
}

void tst_CFaceDatabaseDetail::cleanup()
{
    m_sim.reset();
    m_devices.reset();
    ZtGUI::ZtMessageBox::ClearScript();
    ZtGUI::ZtFileDialog::ClearScript();
}

// Opens the dialog on the simulated library. The photo folder, the interface and the device list
// are set before the search, which needs them. The folder name is not ASCII, so cached photo paths
// are exercised with such characters too. The search is only started here; callers wait for its
// page themselves.
std::unique_ptr<CFaceDatabaseDetail> tst_CFaceDatabaseDetail::makeDialog(bool search)
{
    FaceGroupInfo group;
    group.deviceName = QStringLiteral("Gate");
    group.groupId = QString::fromLatin1(kLibrary);
    group.groupName = QStringLiteral("Staff");
    group.deviceId = kDevice;
    auto dialog = std::make_unique<CFaceDatabaseDetail>(kDevice, group);
    dialog->SetPhotoFolder(m_dir->filePath(QStringLiteral("照片")));
    dialog->SetSdkInterface(m_sim.get(), m_devices.get());
    dialog->UpdateModelControls(kDevice);
    dialog->show();
    if (search)
        dialog->OnBntSearch();
    return dialog;
}

// Polls for two things together: the count on screen and an idle simulator. The count alone would
// not do, because the old page may already have the expected size while a new find is under way.
// Idle is polled with a zero wait so that qWaitFor keeps running the event loop, through which the
// answers reach the dialog.
bool tst_CFaceDatabaseDetail::waitPage(CFaceDatabaseDetail* dialog, int count)
{
    // The page is complete once the platform has nothing more on its way and the answers are in.
    const bool settled = QTest::qWaitFor(
        [&] { return dialog->PagePersons().size() == count && m_sim->WaitIdle(0); }, 10000);
    // Answers may still be queued for this thread when the simulator turns idle. They are handled
    // here and the count is compared once more, since they can change the page.
    QCoreApplication::processEvents();
    return settled && dialog->PagePersons().size() == count;
}

// Writes real JPEG files whose names carry the person's fields, composed by
// ComposeTaggedPhotoName. Name, certificate number and person id differ from photo to photo, and
// gender alternates between 1 and 2. An empty string is returned when an image cannot be saved.
QString tst_CFaceDatabaseDetail::photoFolder(int count)
{
    const QString folder = m_dir->filePath(QStringLiteral("相册😀"));
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        TaggedPhotoFields f;
        f.name = QStringLiteral("Local%1").arg(i);
        f.gender = 1 + i % 2;
        f.birthday = QStringLiteral("1990-01-%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        f.certificateType = 1;
        f.certificateNo = QStringLiteral("1101011990010%1").arg(i, 5, 10, QLatin1Char('0'));
        f.personId = QString::number(100 + i);
        QImage image(120, 150, QImage::Format_RGB32);
        // The hue moves on by 40 degrees per photo and repeats after nine: photo 0 has hue 0,
        // photo 8 has 320, photo 9 has 0 again.
        image.fill(QColor::fromHsv(i * 40 % 360, 120, 200));
        if (!image.save(folder + QLatin1Char('/') + ComposeTaggedPhotoName(f), "JPG"))
            return QString();
    }
    return folder;
}

// Both the folder choice and the action on the batch dialog are prepared first, because
// OnBtnBatchAdd() opens that dialog modally and would otherwise block with nobody to operate it.
void tst_CFaceDatabaseDetail::loadLocalList(CFaceDatabaseDetail* dialog, const QString& folder)
{
    ZtGUI::ZtFileDialog::SetScriptedChoices({folder});
    WhenModal<CBatchAddPicDlg>([](CBatchAddPicDlg* batch) { batch->OnBtnLoadFile(); });
    dialog->OnBtnBatchAdd();
}

void tst_CFaceDatabaseDetail::pagesOfTheLibrary_data()
{
    // The expected numbers follow from 13 persons. Cards come six to a page, so page 3 starts at
    // index 2 * 6 = 12 and holds P12 alone; the table shows all 13 on page 1.
    QTest::addColumn<bool>("table");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("cards, page 1") << false << 1 << "P00" << 6;
    QTest::newRow("cards, last page") << false << 3 << "P12" << 1;
    QTest::newRow("table, page 1") << true << 1 << "P00" << 13;
}

void tst_CFaceDatabaseDetail::pagesOfTheLibrary()
{
    QFETCH(bool, table);
    QFETCH(int, page);
    QFETCH(QString, first);
    QFETCH(int, count);
    auto dialog = makeDialog();
    // Each row starts from the first card page, so a switch to the table or to another page is
    // made from a settled state.
    QVERIFY(waitPage(dialog.get(), 6));
    if (table) {
        // Switching the view also changes the page size, so the dialog finds the page again: the
        // count goes from 6 to 13 without a search by the test.
        child<QToolButton>(dialog.get(), "btnList")->click();
        QVERIFY(waitPage(dialog.get(), 13));
        QCOMPARE(child<QStackedWidget>(dialog.get(), "stackedWidget")->currentIndex(), 1);
        QCOMPARE(dialog->TableView()->model()->rowCount(), 13);
    }
    if (page != 1) {
        dialog->OnChangePage(page, dialog->GetPageSize());
        QVERIFY(waitPage(dialog.get(), count));
    }
    QCOMPARE(dialog->PagePersons().first().name, first);
    QCOMPARE(dialog->TotalCount(), 13);
    // The total comes with the find and not from the page on screen: even on the last page, with
    // one person, the dialog and the page component report 13.
    QCOMPARE(child<CPageComponent>(dialog.get(), "wgtPageCom")->GetTotalCount(), 13);
    const Person_info person = dialog->PagePersons().first();
    QCOMPARE(person.deviceHandle, kDevice);
    QVERIFY(person.registered);
    QCOMPARE(person.deviceName, QStringLiteral("Gate"));
    QVERIFY(person.photoPath.startsWith(m_dir->filePath(QStringLiteral("照片"))));
    // The cards exist per page, so their number has to match the page and not the library.
    if (!table)
        QCOMPARE(dialog->CardView()->Cards().size(), count);

    // The simulator's log shows what was really requested. Offsets count from zero: page 3 with
    // six per page gives (3 - 1) * 6 = 12.
    const auto pages = m_sim->PersonFind()->Pages();
    QVERIFY(!pages.empty());
    const Sim::PersonFindHandler::PageLog& last = pages.back();
    QCOMPARE(last.device, kDevice);
    QCOMPARE(last.tag1, 0);
    QCOMPARE(last.tag2, 1);
    QCOMPARE(last.first, (page - 1) * dialog->GetPageSize());
    QCOMPARE(last.count, dialog->GetPageSize());
    // Every photo of the page was asked for and arrived in the cache under its own name.
    QTRY_VERIFY(QFile::exists(person.photoPath));
}

// Checks the filters on the device side, in the start request the simulator logged, and not just
// by the persons shown. Afterwards a reset has to clear the widgets and search again without those
// filters.
void tst_CFaceDatabaseDetail::filtersGoIntoTheFindAndResetClearsThem()
{
    auto dialog = makeDialog();
    QVERIFY(waitPage(dialog.get(), 6));
    child<QLineEdit>(dialog.get(), "ledtName")->setText(QStringLiteral("P1"));
    child<QComboBox>(dialog.get(), "cmbGender")->setCurrentIndex(1);
    child<QComboBox>(dialog.get(), "cmbCardType")->setCurrentIndex(2);
    // The combo index is not the status that is sent: index 2 goes out as model status 1, and
    // index 0 as 0, which the search after the reset confirms.
    child<QComboBox>(dialog.get(), "cmbFeatureState")->setCurrentIndex(2);
    child<QPushButton>(dialog.get(), "pBtnSearch")->click();
    // The request is logged when the simulator handles it, so the log is read after it is idle;
    // earlier, back() could still be the find that makeDialog() started.
    QVERIFY(m_sim->WaitIdle(5000));
    auto start = m_sim->PersonFind()->Starts().back();
    QCOMPARE(start.device, kDevice);
    QCOMPARE(start.groupId, std::string(kLibrary));
    QCOMPARE(start.groupIdAgain, std::string(kLibrary));
    // The dialog wraps the text in wildcards, so the name matches anywhere; an empty field
    // therefore goes out as two stars.
    QCOMPARE(start.nameFilter, QByteArray("*P1*"));
    QCOMPARE(start.gender, 1);
    QCOMPARE(start.certificateType, 2);
    QCOMPARE(start.modelStatus, 1);
    // By name alone P10, P11 and P12 would match. No stored person has certificate type 2 or model
    // status 1, so the page ends up empty.
    QVERIFY(waitPage(dialog.get(), 0));

    child<QPushButton>(dialog.get(), "btnReset")->click();
    QVERIFY(waitPage(dialog.get(), 6));
    start = m_sim->PersonFind()->Starts().back();
    QCOMPARE(start.nameFilter, QByteArray("**"));
    QCOMPARE(start.certificateFilter, QByteArray("**"));
    QCOMPARE(start.modelStatus, 0);
    QVERIFY(child<QLineEdit>(dialog.get(), "ledtName")->text().isEmpty());
    QCOMPARE(child<QComboBox>(dialog.get(), "cmbGender")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(dialog.get(), "cmbCardType")->currentIndex(), 0);

    // A name field of 50 characters is cut to 32 bytes of UTF-8, never inside a character.
    child<QLineEdit>(dialog.get(), "ledtName")->setText(QString(50, QChar(0x4E2D)));
    // This character takes three bytes in UTF-8. Ten of them make 30 bytes, and an eleventh would
    // need 33, so ten remain although two bytes are left over.
    QCOMPARE(child<QLineEdit>(dialog.get(), "ledtName")->text(), QString(10, QChar(0x4E2D)));
}

void tst_CFaceDatabaseDetail::failedFindShowsAnEmptyPage()
{
    // Set before the dialog is built, because makeDialog() starts the search at once.
    m_sim->SetResult(Halvik::kMsgStartFindGroupPerson, -1);
    auto dialog = makeDialog();
    QVERIFY(m_sim->WaitIdle(5000));
    // Delivery of the failed answer is awaited first. Without that, the zero totals below would
    // also hold for a dialog that has not heard anything yet.
    QTRY_COMPARE(m_sim->DeliveredCount(Halvik::kMsgStartFindGroupPerson), 1);
    QCoreApplication::processEvents();
    QCOMPARE(dialog->TotalCount(), 0);
    QCOMPARE(child<CPageComponent>(dialog.get(), "wgtPageCom")->GetTotalCount(), 0);
    QVERIFY(dialog->PagePersons().isEmpty());
    // A find that did not start has no pages to read, so no page request may follow it.
    QVERIFY(m_sim->PersonFind()->Pages().empty());
}

// Walks one library through adding, modifying and deleting a person, each step building on the
// page the previous one left. Notices are cleared before the last two steps, so their complete
// lists can be compared.
void tst_CFaceDatabaseDetail::addModifyAndDeleteOnTheDevice()
{
    auto dialog = makeDialog();
    QVERIFY(waitPage(dialog.get(), 6));

    // Add: the new person is on the last page of the new find (page 3 of 14 as cards).
    QImage photo(100, 120, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const QString photoPath = m_dir->filePath(QStringLiteral("new.jpg"));
    QVERIFY(photo.save(photoPath, "JPG"));
    ZtGUI::ZtFileDialog::SetScriptedChoices({photoPath});
    // Arranged before OnBntAdd(), which opens the dialog modally. The lambda plays the operator:
    // it loads the scripted photo, enters a name and registers.
    WhenModal<CAddPersonInfo>([](CAddPersonInfo* add) {
        add->OnBtnLoadPic();
        add->findChild<QLineEdit*>(QStringLiteral("edtName"))->setText(QStringLiteral("Newcomer"));
        add->OnBtnRegister();
    });
    dialog->OnBntAdd();
    // The fourteenth person joins P12 on page 3, so two persons are shown, and the last page
    // request starts at offset 12.
    QVERIFY(waitPage(dialog.get(), 2));
    QCOMPARE(names(dialog->PagePersons()).last(), QStringLiteral("Newcomer"));
    QCOMPARE(m_sim->PersonFind()->Pages().back().first, 12);
    QVERIFY(dialog->m_bPersonsChanged);
    QVERIFY(NoticeTexts().contains(QStringLiteral("success to add person info")));

    // Modify: the current page is found again and shows the change.
    const Person_info target = dialog->PagePersons().first();
    WhenModal<CAddPersonInfo>([](CAddPersonInfo* modify) {
        modify->findChild<QLineEdit*>(QStringLiteral("edtName"))
            ->setText(QStringLiteral("Renamed"));
        modify->OnBtnRegister();
    });
    Notices()->ClearNotifications();
    dialog->OnModifyItem(target);
    QTRY_COMPARE(NoticeTexts(), QStringList{QStringLiteral("success to modify person info")});
    QVERIFY(waitPage(dialog.get(), 2));
    // The page held two persons before the change as well, so the count cannot tell the old page
    // from the new one. The name is retried until the new find has arrived.
    QTRY_COMPARE(dialog->PagePersons().first().name, QStringLiteral("Renamed"));

    // Delete one person by its icon: asked once, announced as a single delete.
    Notices()->ClearNotifications();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Ok});
    // Emitting the card view's signal stands for a click on the delete icon. The person deleted is
    // the renamed P12; 13 remain, so page 3 is left with the newcomer.
    emit dialog->CardView()->SgnDeleteItem(dialog->PagePersons().first(), 0);
    QTRY_COMPARE(NoticeTexts(), QStringList{QStringLiteral("success to delete person info")});
    QVERIFY(waitPage(dialog.get(), 1));
    QCOMPARE(names(dialog->PagePersons()), QStringList{QStringLiteral("Newcomer")});
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("Are you sure to delete the person?"));
}

// A batch delete has to end exactly once although its requests end in different ways: by success,
// by an answered failure and by a refusal that brings no answer. A single closing notice and a
// single new find show that.
void tst_CFaceDatabaseDetail::batchDeleteEndsOnceWhateverTheMix()
{
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(10000);
    m_sim->SetShuffle(40, 3);
    auto dialog = makeDialog();
    QVERIFY(waitPage(dialog.get(), 6));
    // Four chosen persons: one the device no longer has (its delete fails), one refused.
    QVERIFY(m_sim->Libraries()->RemovePerson(kDevice, kLibrary, "u03"));
    const QList<PersonGraphicsWidget*> cards = dialog->CardView()->Cards();
    for (int i = 0; i < 4; ++i)
        clickCard(dialog->CardView(), cards[i]);
    // Refuses one request at the moment it is sent. The dialog has to count it as ended itself, or
    // the batch would go on waiting for it.
    m_sim->PersonOperate()->RefuseNext(1);
    const size_t startsBefore = m_sim->PersonFind()->Starts().size();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Ok});
    dialog->OnBtnDelete();
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().size(), 1);
    QTRY_COMPARE(NoticeTexts(), QStringList{QStringLiteral("Batch delete finished")});
    QVERIFY(waitPage(dialog.get(), 6));
    // One find more than before means the page was searched again at the end of the batch and not
    // after each deleted person.
    QCOMPARE(m_sim->PersonFind()->Starts().size(), startsBefore + 1);
    std::vector<Sim::StoredPerson> left;
    QVERIFY(m_sim->Libraries()->Persons(kDevice, kLibrary, &left));
    // Of 13 persons u03 was removed beforehand. Of the four deletes, the one for u03 fails and one
    // is refused, so two succeed: 13 - 1 - 2 = 10.
    QCOMPARE(int(left.size()), 10);
    QVERIFY(dialog->m_bPersonsChanged);
    // A refused or failed request must not stay in the ledger, where it would look as if an answer
    // were still due.
    QCOMPARE(dialog->Ledger().PendingCount(Halvik::kMsgPersonOperated), 0);
}

// The simulator's answers also reach a dialog that did not ask for them. The ledger recognises its
// own requests by their token and counts the others as dropped, so the dialog must neither
// announce them nor search again.
void tst_CFaceDatabaseDetail::foreignAnswersAreIgnored()
{
    auto dialog = makeDialog();
    QVERIFY(waitPage(dialog.get(), 6));
    const uint64_t droppedBefore = dialog->Ledger().Dropped();
    const size_t startsBefore = m_sim->PersonFind()->Starts().size();
    // Another owner deletes a person with its own token, and pages its own find.
    CRequestLedger other;
    // The token comes from a separate ledger and travels with the request as its user value, so
    // the dialog's ledger has no entry for it.
    const CRequestLedger::Token token = other.Add(kDevice, Halvik::kMsgPersonOperated);
    Halvik::OperateFacerecognitionDB_t record;
    record.operation = Halvik::PersonOperateDelete;
    record.person.uid = "u00";
    record.person.groupId = kLibrary;
    QCOMPARE(m_sim->OperateFaceDBPerson(kDevice, &record, CRequestLedger::ToUser(token)), 0);
    FindPageRequest request;
    request.handle = 700001;
    request.count = 6;
    QCOMPARE(m_sim->DoFindFaceRecognition(kDevice, 0, &request, 0, 0), 0);
    QVERIFY(m_sim->WaitIdle(5000));
    // The growing drop count proves that foreign answers did arrive. Without it, the checks below
    // would also pass if nothing had been delivered.
    QTRY_VERIFY(dialog->Ledger().Dropped() > droppedBefore);
    QCoreApplication::processEvents();
    QVERIFY(NoticeTexts().isEmpty());
    QCOMPARE(m_sim->PersonFind()->Starts().size(), startsBefore);
    QVERIFY(!dialog->m_bPersonsChanged);
    // The page stays as it was found, six persons, since a foreign answer does not start a new
    // find.
    QCOMPARE(dialog->PagePersons().size(), 6);
}

void tst_CFaceDatabaseDetail::modelControlsFollowTheDeviceType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shown");
    QTest::newRow("recorder") << 1 << true;
    QTest::newRow("type 2") << 2 << false;
    QTest::newRow("type 3") << 3 << true;
    QTest::newRow("type 5") << 5 << true;
}

void tst_CFaceDatabaseDetail::modelControlsFollowTheDeviceType()
{
    QFETCH(int, type);
    QFETCH(bool, shown);
    m_deviceType = type;
    // QtTest has already run init() with the default type, so it is run again to rebuild the
    // device list with this one. No dialog exists yet that could still point at the replaced
    // simulator.
    init();
    auto dialog = makeDialog(false);
    // Put back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the wrong type to the tests that follow.
    m_deviceType = 3;
    // isVisible() is also false for a child of a hidden window, so these checks depend on
    // makeDialog() having shown the dialog.
    QCOMPARE(child<QWidget>(dialog.get(), "btnModel")->isVisible(), shown);
    QCOMPARE(child<QWidget>(dialog.get(), "btnModelAll")->isVisible(), shown);
    QCOMPARE(child<QWidget>(dialog.get(), "labelModel")->isVisible(), shown);
    QCOMPARE(child<QComboBox>(dialog.get(), "cmbFeatureState")->isVisible(), shown);
}

void tst_CFaceDatabaseDetail::selectAllBoxFollowsTheCards()
{
    auto dialog = makeDialog();
    QVERIFY(waitPage(dialog.get(), 6));
    QCheckBox* box = child<QCheckBox>(dialog.get(), "checkBox");
    const QList<PersonGraphicsWidget*> cards = dialog->CardView()->Cards();
    QCOMPARE(cards.size(), 6);
    // Five of six cards give the partial state, the sixth completes the selection, and clicking
    // all six once more deselects them again.
    for (int i = 0; i < 5; ++i)
        clickCard(dialog->CardView(), cards[i]);
    QTRY_COMPARE(box->checkState(), Qt::PartiallyChecked);
    clickCard(dialog->CardView(), cards[5]);
    QTRY_COMPARE(box->checkState(), Qt::Checked);
    for (PersonGraphicsWidget* card : cards)
        clickCard(dialog->CardView(), card);
    QTRY_COMPARE(box->checkState(), Qt::Unchecked);
    // A press on the box never leaves it partially checked: every card is selected.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(dialog->CardView()->GetSelectedPersons().size(), 6);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QCOMPARE(box->checkState(), Qt::Unchecked);
    QVERIFY(dialog->CardView()->GetSelectedPersons().isEmpty());
}

void tst_CFaceDatabaseDetail::personModelAndModelAll()
{
    // Replaces the library from init() by one with model status 1, so that there is something to
    // model.
    QVERIFY(m_sim->Libraries()->Restore(kDevice, library(13, 1)));
    auto dialog = makeDialog(false);
    // Index 2 selects model status 1, which here covers all 13 persons. It is set before the
    // search, so the dialog's find is already limited to them.
    child<QComboBox>(dialog.get(), "cmbFeatureState")->setCurrentIndex(2);
    dialog->OnBntSearch();
    QVERIFY(waitPage(dialog.get(), 6));
    const size_t pagesBefore = m_sim->PersonFind()->Pages().size();
    dialog->OnModelAllPersonFeature();
    QTRY_COMPARE(NoticeTexts(), QStringList{QStringLiteral("Reabstract group info Success!")});
    const auto pages = m_sim->PersonFind()->Pages();
    // Modelling everyone has to go beyond the page on screen: the dialog reads the whole find in
    // pages of six, at offsets 0, 6 and 12, which makes three page requests.
    QCOMPARE(pages.size(), pagesBefore + 3);
    QCOMPARE(pages[pagesBefore].first, 0);
    QCOMPARE(pages[pagesBefore + 2].first, 12);
    QTRY_COMPARE(dialog->ReAbstractProgress()->GetValue(), 100);
    std::vector<Sim::StoredPerson> persons;
    QVERIFY(m_sim->Libraries()->Persons(kDevice, kLibrary, &persons));
    // Read from the simulator's store, so this shows the effect on the device and not what the
    // dialog displays.
    for (const Sim::StoredPerson& p : persons)
        QCOMPARE(p.modelStatus, 2);

    // Persons modelled already: told, nothing sent.
    child<QComboBox>(dialog.get(), "cmbFeatureState")->setCurrentIndex(0);
    dialog->OnBntSearch();
    QVERIFY(waitPage(dialog.get(), 6));
    emit dialog->CardView()->Cards().first()->SignalItemSelected(true);
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    // Taken before the action and compared once the simulator is idle again, so that a request
    // sent in spite of the message would show up as an extra answer.
    const int answers = m_sim->DeliveredCount(Halvik::kMsgReAbstractPerson);
    dialog->OnModelPersonFeature();
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("Some personnel information has been reabstracted!"));
    QVERIFY(m_sim->WaitIdle(5000));
    QCOMPARE(m_sim->DeliveredCount(Halvik::kMsgReAbstractPerson), answers);
}

void tst_CFaceDatabaseDetail::localListFromAPhotoFolder()
{
    auto dialog = makeDialog();
    QVERIFY(waitPage(dialog.get(), 6));
    loadLocalList(dialog.get(), photoFolder(40));
    // List mode 1 shows the persons loaded from photos, mode 0 those found on the device. The page
    // component counts the list in use, hence 40 and not 13.
    QCOMPARE(dialog->ListMode(), 1);
    QCOMPARE(dialog->LocalPersons().size(), 40);
    QCOMPARE(dialog->CardView()->Cards().size(), 6);
    QCOMPARE(child<CPageComponent>(dialog.get(), "wgtPageCom")->GetTotalCount(), 40);
    const Person_info first = dialog->LocalPersons().first();
    QVERIFY(!first.registered);
    QVERIFY(QFile::exists(first.photoPath));

    // Page 4 as cards, then the table starts over on page 1 of 3 with 15 rows.
    child<CPageComponent>(dialog.get(), "wgtPageCom")->SetCurrentPage(4);
    dialog->OnChangePage(4, 6);
    QCOMPARE(dialog->CardView()->Cards().first()->GetPerson().name,
             dialog->LocalPersons().at(18).name);
    child<QToolButton>(dialog.get(), "btnList")->click();
    QCOMPARE(dialog->TableView()->model()->rowCount(), 15);
    QCOMPARE(child<CPageComponent>(dialog.get(), "wgtPageCom")->GetCurrentPage(), 1);
    QCOMPARE(dialog->TableView()->ReadPersonRow(0).name, first.name);
    QVERIFY(child<QCheckBox>(dialog.get(), "checkBox")->isHidden());

    // A local person goes without a request.
    const int operations = int(m_sim->PersonOperate()->Operations().size());
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Ok});
    dialog->OnDeleteItem(first, 0);
    QCOMPARE(dialog->LocalPersons().size(), 39);
    QCOMPARE(int(m_sim->PersonOperate()->Operations().size()), operations);

    // Search goes back to the device list; the local list stays for the next batch.
    child<QPushButton>(dialog.get(), "pBtnSearch")->click();
    // The table is still in use, so the device list comes back with all 13 persons on one page and
    // not with six cards.
    QVERIFY(waitPage(dialog.get(), 13));
    QCOMPARE(dialog->ListMode(), 0);
    QCOMPARE(dialog->LocalPersons().size(), 39);
}

// Registers two of five local persons. Those two leave the local list when the device has taken
// them, and the others stay for a later attempt.
void tst_CFaceDatabaseDetail::batchRegisterTakesEachRegisteredOffTheList()
{
    auto dialog = makeDialog();
    QVERIFY(waitPage(dialog.get(), 6));
    loadLocalList(dialog.get(), photoFolder(5));
    const QList<PersonGraphicsWidget*> cards = dialog->CardView()->Cards();
    QCOMPARE(cards.size(), 5);
    emit cards[1]->SignalItemSelected(true);
    emit cards[3]->SignalItemSelected(true);
    // The names are copied before registering, because the cards belong to the current page and
    // are not to be relied on once the list changes.
    const QStringList chosen{cards[1]->GetPerson().name, cards[3]->GetPerson().name};
    dialog->OnBtnBatchRegister();
    QTRY_COMPARE(NoticeTexts(), QStringList{QStringLiteral("Batch operation finished")});
    QCOMPARE(dialog->LocalPersons().size(), 3);
    for (const Person_info& p : dialog->LocalPersons())
        QVERIFY(!chosen.contains(p.name));
    // The photos were read from the folder whatever its name.
    std::vector<Sim::StoredPerson> persons;
    QVERIFY(m_sim->Libraries()->Persons(kDevice, kLibrary, &persons));
    // The 13 persons from init() plus the two registered ones. The last stored person is one of
    // the new ones, so its photo shows that the file was read and sent.
    QCOMPARE(int(persons.size()), 15);
    QVERIFY(!persons.back().photo.isEmpty());
    QVERIFY(dialog->m_bPersonsChanged);
}

// Runs a registration in which the requests end in four ways and checks that the run still
// finishes, that its totals add up, and that the failed persons are kept for another attempt.
void tst_CFaceDatabaseDetail::registerAllEndsWhateverTheAnswers()
{
    auto dialog = makeDialog();
    QVERIFY(waitPage(dialog.get(), 6));
    // Shortened so that the answer that never comes ends the run after 1.5 seconds. The limit of
    // 10 seconds on the wait below leaves room for that.
    dialog->SetRegisterAnswerTimeout(1500);
    loadLocalList(dialog.get(), photoFolder(8));
    // Copied before the run, since the failed persons are compared with this list later and the
    // dialog's own list may change.
    const QVector<Person_info> local = dialog->LocalPersons();
    // One photo is gone (the device refuses it), one request is refused, one answer never comes,
    // and the others come in a shuffled order.
    QVERIFY(QFile::remove(local.at(2).photoPath));
    // The refusal, the lost answer and the shuffling are set up before the run starts, because
    // requests go out as soon as it does.
    m_sim->PersonOperate()->RefuseNext(1);
    m_sim->DropNext(Halvik::kMsgPersonOperated, 1);
    m_sim->SetShuffle(30, 7);
    dialog->OnRegisterAll();
    CBatchRegisterProgress* progress = dialog->RegisterProgress();
    QVERIFY(progress->isVisible());
    // State 1 marks the finished run. The bar reaches 100 although three persons failed, so it
    // measures persons dealt with, not successes: 5 + 3 = 8.
    QTRY_COMPARE_WITH_TIMEOUT(progress->RegisterState(), 1, 10000);
    QCOMPARE(progress->findChild<QProgressBar*>(QStringLiteral("progressBar"))->value(), 100);
    QCOMPARE(progress->findChild<QLabel*>(QStringLiteral("lbSuccessNum"))->text(),
             QStringLiteral("5"));
    QCOMPARE(progress->findChild<QLabel*>(QStringLiteral("lbFailedState"))->text(),
             QStringLiteral("3"));
    QVERIFY(progress->GetButton(ZtGUI::ZtCustomDialog::Ok)->isEnabled());
    QVERIFY(NoticeTexts().contains(QStringLiteral("1 persons were not answered by the device")));

    // The failed persons are exactly those whose requests failed, each with every field.
    const QVector<Person_info> failed = dialog->FailedPersons();
    QCOMPARE(failed.size(), 3);
    QVERIFY(names(failed).contains(local.at(2).name));
    for (const Person_info& p : failed) {
        // The answers come in a shuffled order, so a failed person is matched by its local id and
        // not by its position.
        const auto same = std::find_if(local.begin(), local.end(), [&](const Person_info& l) {
            return l.localId == p.localId;
        });
        QVERIFY(same != local.end());
        QCOMPARE(p.name, same->name);
        QCOMPARE(p.birthday, same->birthday);
        QCOMPARE(p.certificateNo, same->certificateNo);
        QCOMPARE(p.photoPath, same->photoPath);
        QCOMPARE(p.gender, same->gender);
    }
    std::vector<Sim::StoredPerson> persons;
    QVERIFY(m_sim->Libraries()->Persons(kDevice, kLibrary, &persons));
    // The person whose answer was lost was added all the same.
    QCOMPARE(int(persons.size()), 13 + 6);
    QVERIFY(dialog->m_bPersonsChanged);

    // OK leaves the failed persons as the local list.
    progress->GetButton(ZtGUI::ZtCustomDialog::Ok)->click();
    QVERIFY(!progress->isVisible());
    QCOMPARE(names(dialog->LocalPersons()), names(failed));
}

void tst_CFaceDatabaseDetail::registerAllTwiceInARow_data()
{
    QTest::addColumn<bool>("firstAnswered");
    QTest::newRow("while the first still sends") << false;
    // Every answer of the first run is queued before the second starts: the first run ends in
    // between, and the second must still run to its end.
    QTest::newRow("after the first was answered") << true;
}

// Starts a second registration of the same 30 persons before the dialog has handled the end of the
// first. The answers of the first run must neither finish the second nor be added to its numbers.
void tst_CFaceDatabaseDetail::registerAllTwiceInARow()
{
    QFETCH(bool, firstAnswered);
    auto dialog = makeDialog();
    QVERIFY(waitPage(dialog.get(), 6));
    loadLocalList(dialog.get(), photoFolder(30));
    dialog->OnRegisterAll();
    QCoreApplication::processEvents();
    if (firstAnswered) {
        QDeadlineTimer deadline(10000);
        // Sleeps instead of running the event loop. A retrying check would deliver the first run's
        // answers to the dialog here, and they are meant to be still queued when the second run
        // starts.
        while (m_sim->PersonOperate()->Operations().size() < 30 && !deadline.hasExpired())
            QThread::msleep(5);
        QVERIFY(m_sim->WaitIdle(10000));
    }
    dialog->OnRegisterAll();
    CBatchRegisterProgress* progress = dialog->RegisterProgress();
    // Thirty requests from each run: starting again does not cut the first one short.
    QTRY_COMPARE_WITH_TIMEOUT(int(m_sim->PersonOperate()->Operations().size()), 60, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(progress->RegisterState(), 1, 20000);
    QCOMPARE(progress->findChild<QProgressBar*>(QStringLiteral("progressBar"))->value(), 100);
    const int success =
        progress->findChild<QLabel*>(QStringLiteral("lbSuccessNum"))->text().toInt();
    const int failed =
        progress->findChild<QLabel*>(QStringLiteral("lbFailedState"))->text().toInt();
    // Only the sum is fixed. Sixty requests were sent, yet the totals have to cover the 30 persons
    // of the second run and no more.
    QCOMPARE(success + failed, 30);
    QVERIFY(m_sim->WaitIdle(10000));
    QCoreApplication::processEvents();
    // With the simulator idle and the events handled, no register request of either run may still
    // be waiting in the ledger.
    QCOMPARE(dialog->Ledger().PendingCount(Halvik::kMsgPersonOperated), 0);
}

void tst_CFaceDatabaseDetail::registerAllWithoutAnInterfaceEndsAtOnce()
{
    // Nothing can be sent: the run ends when the thread is done, long before the answer time-out.
    FaceGroupInfo group;
    // The dialog is built by hand because makeDialog() would give it the simulator.
    group.deviceName = QStringLiteral("Gate");
    group.groupId = QString::fromLatin1(kLibrary);
    group.groupName = QStringLiteral("Staff");
    group.deviceId = kDevice;
    CFaceDatabaseDetail dialog(kDevice, group);
    dialog.SetPhotoFolder(m_dir->filePath(QStringLiteral("photos")));
    // Ten minutes, against a wait of 10 seconds below: a run that relied on the answer time-out to
    // finish would fail the test.
    dialog.SetRegisterAnswerTimeout(600000);
    dialog.show();
    loadLocalList(&dialog, photoFolder(3));
    QCOMPARE(dialog.LocalPersons().size(), 3);
    dialog.OnRegisterAll();
    CBatchRegisterProgress* progress = dialog.RegisterProgress();
    QTRY_COMPARE_WITH_TIMEOUT(progress->RegisterState(), 1, 10000);
    QCOMPARE(progress->findChild<QLabel*>(QStringLiteral("lbSuccessNum"))->text(),
             QStringLiteral("0"));
    QCOMPARE(progress->findChild<QLabel*>(QStringLiteral("lbFailedState"))->text(),
             QStringLiteral("3"));
    QCOMPARE(dialog.FailedPersons().size(), 3);
    QVERIFY(progress->GetButton(ZtGUI::ZtCustomDialog::Ok)->isEnabled());
}

// Closes the dialog while its six requests are on the device and their answers are still delayed.
// The answers must find no receiver and cause no notice.
void tst_CFaceDatabaseDetail::answersAfterTheDialogClosedTouchNothing()
{
    auto dialog = makeDialog();
    QVERIFY(waitPage(dialog.get(), 6));
    loadLocalList(dialog.get(), photoFolder(6));
    // Set after the page has loaded, so that it holds back the register answers and not the first
    // search.
    m_sim->SetAnswerDelayMs(300);
    dialog->OnRegisterAll();
    QTRY_COMPARE(int(m_sim->PersonOperate()->Operations().size()), 6);
    const int callbacks = m_sim->CallbackCount();
    dialog.reset();
    // One callback fewer means the dialog withdrew its own on destruction; otherwise the simulator
    // would call into a deleted object.
    QCOMPARE(m_sim->CallbackCount(), callbacks - 1);
    QVERIFY(m_sim->WaitIdle(10000));
    QCoreApplication::processEvents();
    // The device still sends its six answers, so the quiet notice list is not simply due to their
    // absence.
    QCOMPARE(m_sim->DeliveredCount(Halvik::kMsgPersonOperated), 6);
    QVERIFY(NoticeTexts().isEmpty());
}

// Saves pictures for a person to look at. They are not compared with anything; the test fails if a
// picture cannot be written or the registration does not finish.
void tst_CFaceDatabaseDetail::screenshots()
{
    auto dialog = makeDialog();
    QVERIFY(waitPage(dialog.get(), 6));
    loadLocalList(dialog.get(), photoFolder(9));
    QCoreApplication::processEvents();
    const QString folder = TestSupport::OutputDir();
    QVERIFY(dialog->grab().save(folder + QStringLiteral("/facedbdetail-local-list.png")));
    child<QToolButton>(dialog.get(), "btnList")->click();
    QCoreApplication::processEvents();
    QVERIFY(dialog->grab().save(folder + QStringLiteral("/facedbdetail-local-table.png")));
    child<QToolButton>(dialog.get(), "btnView")->click();

    // With its photo gone, this person cannot be registered, which gives the progress window a
    // failure to show and leaves a person in the list for the last picture.
    QVERIFY(QFile::remove(dialog->LocalPersons().at(4).photoPath));
    dialog->OnRegisterAll();
    CBatchRegisterProgress* progress = dialog->RegisterProgress();
    QTRY_COMPARE_WITH_TIMEOUT(progress->RegisterState(), 1, 10000);
    QVERIFY(progress->grab().save(folder + QStringLiteral("/facedbdetail-register-progress.png")));
    progress->GetButton(ZtGUI::ZtCustomDialog::Ok)->click();
    QCoreApplication::processEvents();
    QVERIFY(dialog->grab().save(folder + QStringLiteral("/facedbdetail-failed-persons.png")));
}

QTEST_MAIN(tst_CFaceDatabaseDetail)
#include "tst_CFaceDatabaseDetail.moc"
