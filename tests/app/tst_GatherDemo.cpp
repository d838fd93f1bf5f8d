// The "Face Gather" page in the demo host, driven as an operator drives it: cards presented from
// the Site menu, then the page's own buttons, dialogs and table. The host is the demo's own code
// (folders, simulated site, plug-in loaded by path, main window, Site menu); the module's widgets
// are reached by their object and class names only, as a host reaches them.
#include "DemoSession.h"
#include "HostMainWindow.h"
#include "SiteMenu.h"

#include "HeaderSections.h"
#include "Notices.h"
#include "TestEnvironment.h"
#include "WhenModal.h"

#include <Sim/FaceLibraryStore.h>
#include <Sim/SimAcsUserData.h>
#include <Sim/SimCardReaderDriver.h>
#include <Sim/SimHalvikSdk.h>
#include <Sim/SimSite.h>
#include <ZtGUI/ZtCustomDialog.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <QtTest>

#include <functional>

using TestSupport::HeaderSectionNeed;
using TestSupport::Notices;
using TestSupport::NoticeTexts;
using TestSupport::WhenModal;

namespace {

// Runs one operator's session at the demo host's gather page, each step building on the rows the
// previous one left. Presented cards become table rows with photos in the gather folder; the
// newest row is then renamed and given an ID, added to the personnel, registered in a face library
// and deleted. The slots share one session and one table, and Qt Test runs them in declaration
// order, so a slot run alone lacks the rows it expects. Results are checked both in the widgets
// and behind them, in the folders and the simulated site.
const int kTimeoutMs = 20000;
// The register step reads the library by this id but picks the device in the dialog by its name,
// so both must keep meaning the same device.
const int64_t kGateDevice = 1001; // "Main Gate NVR" of the demo site

// Matches by the meta-object's class name, so the class's header isn't needed. The search covers
// all descendants but not top itself, and gives null when none matches.
QWidget* widgetOfClass(QWidget* top, const char* className)
{
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (widget->inherits(className))
            return widget;
    }
    return nullptr;
}

// Scrolls first because visualRect is in viewport coordinates and a row out of view has no
// clickable place there. The click goes to the viewport, which is the widget that receives an item
// view's mouse events.
void clickCell(QTreeView* view, const QModelIndex& index)
{
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// The row's check box, where the view draws it.
void clickCheckBox(QTreeView* view, int row)
{
    // Nothing scrolls here, so the row must already be in view. The box is looked for in column 0.
    const QModelIndex index = view->model()->index(row, 0);
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    // The style places the indicator according to what else the cell holds, so both features are
    // set before it is asked for the rectangle.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box =
        view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

// Searches the column from row 0 down through child rows and stops at the first exact match. With
// no match the list is empty and value(0) gives an invalid index, which callers test with
// isValid().
QModelIndex findText(QAbstractItemModel* model, const QString& text, int column = 0)
{
    const QModelIndexList found = model->match(model->index(0, column), Qt::DisplayRole, text, 1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

} // namespace

// The page and table pointers don't own their widgets; they are set once in initTestCase and must
// not be used after cleanupTestCase has closed the session.
class tst_GatherDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // One operator's session, in order.
    void presentedCardsBecomeGatheredPersons();
    void gatheredPersonIsEdited();
    void gatheredPersonGoesToThePersonnel();
    void pageShowsTheGatheredPersonsWhole();
    void gatheredPersonIsRegisteredIntoALibrary();
    void gatheredPersonsAreDeleted();

private:
    void presentCard(const QString& menuText);
    // Finds a descendant by object name and by type, where T may be a base class of the real
    // widget. Null when either doesn't fit.
    template <typename T> T* child(const char* name) const
    {
        return m_page->findChild<T*>(QLatin1String(name));
    }
    // Column 1 holds the ID, 2 the name and 11 the personnel state. A cell that doesn't exist
    // reads as an empty string.
    QString cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return m_table->model()->index(row, column).data(role).toString();
    }
    // The photo's name relative to the gather folder. It changes when the person is edited, so a
    // step that needs the old name must take it beforehand.
    QString fileName(int row) const { return cell(row, 0, Qt::UserRole); }
    QString gatherFolder() const { return m_session.Root() + "/work/gather"; }
    // QPushButton::click() does nothing on a disabled button, so such a button shows up as a
    // failed check later on.
    void click(const char* button) { child<QPushButton>(button)->click(); }

    DemoSession m_session;
    QWidget* m_page = nullptr;
    QTreeView* m_table = nullptr;
};

void tst_GatherDemo::initTestCase()
{
    m_session.Open(4, "Orlenta::CFaceGather");
    // A failed check inside Open returns from Open only, so the failure has to be asked for here
    // before the page is used.
    if (QTest::currentTestFailed())
        return;
    m_page = m_session.Page();
    m_table = child<QTreeView>("pGatherTableView");
    QVERIFY(m_table);
    // The session's folders are new, so later row counts start from zero.
    QCOMPARE(m_table->model()->rowCount(), 0);
}

void tst_GatherDemo::cleanupTestCase()
{
    // A slot that fails between setting its answers and clearing them, as the deleting one can,
    // leaves its script behind; it is dropped here before the host closes.
    ZtGUI::ZtMessageBox::ClearScript();
    m_session.Close();
}

// Triggers the Site menu's action with exactly this text and returns once a new notice has
// appeared. A failed check leaves only this helper, but still marks the running test as failed.
void tst_GatherDemo::presentCard(const QString& menuText)
{
    QMenu* cards = nullptr;
    for (QMenu* menu : m_session.Host()->Menu()->findChildren<QMenu*>()) {
        if (menu->title() == QLatin1String("Present a card"))
            cards = menu;
    }
    QVERIFY(cards);
    QAction* card = nullptr;
    for (QAction* action : cards->actions()) {
        if (action->text() == menuText)
            card = action;
    }
    QVERIFY2(card, qPrintable(menuText));
    // Counted before the trigger, so that the wait below ends on this card's notice and not on an
    // earlier one.
    const int before = Notices()->Notifications().size();
    card->trigger();
    m_session.Host()->Site()->CardReaderDriver()->WaitIdle();
    // The QTRY macro keeps processing events while it waits, which lets work queued for the main
    // thread reach the page.
    QTRY_VERIFY_WITH_TIMEOUT(Notices()->Notifications().size() > before, kTimeoutMs);
}

void tst_GatherDemo::presentedCardsBecomeGatheredPersons()
{
    // A card without a name is kept, flagged, until the next card is read.
    presentCard("(no name) 110101199004070011");
    // Even a card without a name gets a row: the count goes from 0 to 1.
    QCOMPARE(m_table->model()->rowCount(), 1);
    QVERIFY(child<QLabel>("label_NameErrorText")->isVisible());

    for (const char* name : {"张伟", "李娜", "Anna Berg"})
        presentCard(QString::fromUtf8(name));
    QVERIFY(NoticeTexts().endsWith("Face contrast success"));
    // Newest first; the nameless one went with the next read.
    QCOMPARE(m_table->model()->rowCount(), 3);
    // Presented as 张伟, 李娜, Anna Berg, the rows read Anna Berg, 李娜, 张伟. The later steps count on
    // row 0 and row 1 being these two persons.
    QCOMPARE(cell(0, 2), QStringLiteral("Anna Berg"));
    QCOMPARE(cell(2, 2), QString::fromUtf8("张伟"));
    for (int row = 0; row < 3; ++row)
        QVERIFY2(QFileInfo(gatherFolder() + '/' + fileName(row)).size() > 0,
                 qPrintable(fileName(row)));
    // Three files for four cards: the nameless card's photo left the folder along with its row.
    QCOMPARE(QDir(gatherFolder()).entryList({"*.jpg"}, QDir::Files).size(), 3);
    // The form shows the person just read, with the card's photo.
    QCOMPARE(child<QLineEdit>("edtName_2")->text(), QStringLiteral("Anna Berg"));
    QCOMPARE(child<QLineEdit>("edtCardID_2")->text(), QStringLiteral("P4412345"));
    const QPixmap photo = child<QLabel>("label")->pixmap(Qt::ReturnByValue);
    // The stored file is scaled to the label's pixmap size and compared pixel by pixel, so the
    // page must use the same aspect and smoothing modes.
    QCOMPARE(photo.toImage(),
             QPixmap(gatherFolder() + '/' + fileName(0))
                 .scaled(photo.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .toImage());
}

void tst_GatherDemo::gatheredPersonIsEdited()
{
    // Saving gives the photo a new name, so the old one is kept to prove that its file is gone.
    const QString before = fileName(0);
    // A double click: the press and release of the first click, then the second.
    const QPoint at = m_table->visualRect(m_table->model()->index(0, 2)).center();
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(m_table->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(child<QPushButton>("pBtnSave")->isVisible());
    auto* name = child<QLineEdit>("edtName_2");
    QCOMPARE(name->text(), QStringLiteral("Anna Berg"));
    // Selects the old name so that the typed one replaces it instead of being added to it.
    name->selectAll();
    QTest::keyClicks(name, "Anna Lind");
    QTest::keyClicks(child<QLineEdit>("edtIdentifier_2"), "5001");
    click("pBtnSave");

    QCOMPARE(NoticeTexts().last(), QStringLiteral("Edit user success!"));
    QVERIFY(!child<QPushButton>("pBtnSave")->isVisible());
    QCOMPARE(cell(0, 2), QStringLiteral("Anna Lind"));
    QCOMPARE(cell(0, 1), QStringLiteral("5001"));
    // The file name starts with the person's name, so a changed name has to rename the photo as
    // well.
    QVERIFY2(fileName(0).startsWith("Anna Lind#S2#B19880914"), qPrintable(fileName(0)));
    QVERIFY(QFileInfo::exists(gatherFolder() + '/' + fileName(0)));
    QVERIFY(!QFileInfo::exists(gatherFolder() + '/' + before));
}

void tst_GatherDemo::gatheredPersonGoesToThePersonnel()
{
    clickCheckBox(m_table, 0);
    QCOMPARE(m_table->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Drops boxes recorded by earlier steps, so that the count of 1 below belongs to this step
    // alone.
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    bool chosen = false;
    // Set up before the click, since the checks right after the click expect the dialog to have
    // been dealt with already.
    WhenModal<ZtGUI::ZtCustomDialog>(
        "Orlenta::AddToPersonnel", [&chosen](ZtGUI::ZtCustomDialog* dialog) {
            auto* tree = dialog->findChild<QTreeView*>("treeDepartment");
            QVERIFY(tree);
            // An item under a collapsed parent has no rectangle in the view, so clickCell would
            // miss it.
            tree->expandAll();
            const QModelIndex security = findText(tree->model(), "Security");
            QVERIFY(security.isValid());
            clickCell(tree, security);
            // Set only after the department was found and clicked. It stays false if the dialog
            // never opens or a check in here fails, as such a check leaves just the lambda.
            chosen = true;
            dialog->GetButton(ZtGUI::ZtCustomDialog::Ok)->click();
        });
    click("pBtnAddPersonnel");
    ZtGUI::ZtMessageBox::ClearScript();

    QVERIFY(chosen);
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().size(), 1);
    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().last().text,
             QStringLiteral("Add to personnel success count:1"));
    const QList<QuarnModel::_PERSON> persons = m_session.Host()->Site()->AcsUserData()->Persons();
    // Looks for the ID typed in the editing step, which ties the record to row 0.
    const auto added = std::find_if(persons.begin(), persons.end(), [](const auto& p) {
        return p.strPersonID == QLatin1String("5001");
    });
    QVERIFY(added != persons.end());
    QCOMPARE(added->strName, QStringLiteral("Anna Lind"));
    QCOMPARE(added->nDepartmentID, 2);
    QVERIFY(QFileInfo::exists(m_session.Root() + "/config/PersonPic/" + added->strPhotoFileName));
    QCOMPARE(cell(0, 11), QStringLiteral("Synced"));
    // Row 1 was not checked, so its state must not have changed.
    QCOMPARE(cell(1, 11), QStringLiteral("Not Synced"));
}

void tst_GatherDemo::pageShowsTheGatheredPersonsWhole()
{
    // Viewing a person fills the form read-only, with the photo.
    clickCell(m_table, m_table->model()->index(1, 2));
    QCOMPARE(child<QLineEdit>("edtName_2")->text(), QString::fromUtf8("李娜"));
    // A single click only views; the double click in the editing step is what made the fields
    // editable.
    QVERIFY(!child<QLineEdit>("edtName_2")->isEnabled());

    // The width checks below hold for this window size, so it is pinned first.
    QCOMPARE(m_session.Host()->Window()->size(), QSize(1280, 760));
    const QString kept = TestSupport::OutputDir() + "/orlenta-host-gather.png";
    QFile::remove(kept);
    QVERIFY(m_session.Host()->Window()->grab().save(kept));

    // Every column of the table, its header and its values, is seen whole without scrolling.
    QVERIFY(!m_table->horizontalScrollBar()->isVisible());
    QHeaderView* header = m_table->header();
    // Takes the section under the header's right edge and compares its end with the viewport: one
    // starting at 900 and 120 wide needs at least 1020.
    QVERIFY(header->sectionPosition(header->logicalIndexAt(header->width() - 1)) +
                header->sectionSize(header->logicalIndexAt(header->width() - 1)) <=
            m_table->viewport()->width());
    for (int column = 0; column < m_table->model()->columnCount(); ++column) {
        // A hidden section has size 0 and would fail the width checks.
        if (header->isSectionHidden(column))
            continue;
        const QString title = m_table->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(header->sectionSize(column) >= HeaderSectionNeed(header, column), qPrintable(title));
        for (int row = 0; row < m_table->model()->rowCount(); ++row) {
            const QModelIndex index = m_table->model()->index(row, column);
            if (title == QLatin1String("PersonName") || title == QLatin1String("Address")) {
                // Free texts take the width left and may be elided: whole on hover.
                QCOMPARE(index.data(Qt::ToolTipRole).toString(), index.data().toString());
                continue;
            }
            // The size hint is the width the delegate wants for the whole value; a narrower column
            // would elide it.
            QVERIFY2(m_table->sizeHintForIndex(index).width() <= header->sectionSize(column),
                     qPrintable(QStringLiteral("%1, row %2").arg(title).arg(row)));
        }
    }
    // The ID field's hint is read whole on one line.
    auto* hint = child<QLabel>("lbIdentifierHint");
    QVERIFY(hint && hint->isVisible());
    QVERIFY(hint->fontMetrics().horizontalAdvance(hint->text()) <= hint->contentsRect().width());
    QCOMPARE(hint->text(), QStringLiteral("ID is required when adding to personnel"));
    // Every button of the right part carries its picture.
    for (const char* button :
         {"pBtnDelete", "pBtnDeleteAll", "pBtnAddPersonnel", "pBtnAddFaceLibrary"})
        QVERIFY2(!child<QPushButton>(button)->icon().isNull(), button);
}

void tst_GatherDemo::gatheredPersonIsRegisteredIntoALibrary()
{
    // A click toggles the box, so a row still checked from the personnel step must be left alone.
    if (m_table->model()->index(0, 0).data(Qt::CheckStateRole).toInt() != Qt::Checked)
        clickCheckBox(m_table, 0);
    std::vector<Sim::StoredPerson> before;
    Sim::FaceLibraryStore* libraries =
        m_session.Host()->Site()->HalvikSdk()->Intelligent()->Libraries();
    // The library's persons before the step, so that exactly one addition can be shown afterwards.
    QVERIFY(libraries->Persons(kGateDevice, "2", &before));
    // Lets the search for the success notice below match only what this step brings.
    Notices()->ClearNotifications();
    // A refusal would show a box: answered at once, so that it is seen below.
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    ZtGUI::ZtMessageBox::SetScriptedAnswers({});
    QString successes;
    QString failures;
    WhenModal<ZtGUI::ZtCustomDialog>(
        "Orlenta::CAddGatherFaceLibrary", [&](ZtGUI::ZtCustomDialog* dialog) {
            auto* devices = dialog->findChild<QComboBox*>("cmbDevice");
            QVERIFY(devices);
            devices->setCurrentIndex(devices->findText("Main Gate NVR"));
            // findText gives -1 for an unknown name, which would leave nothing selected.
            QVERIFY(devices->currentIndex() >= 0);
            dialog->findChild<QPushButton*>("btnSearch")->click();
            auto* table = dialog->findChild<QTreeView*>("TableTreeView");
            // The search fills the table later than the click, so the rows are waited for.
            QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), 3, kTimeoutMs);
            const QModelIndex staff = findText(table->model(), "Staff", 2);
            QVERIFY(staff.isValid());
            clickCheckBox(table, staff.row());
            dialog->GetButton(ZtGUI::ZtCustomDialog::Ok)->click();
            // The progress dialog is looked up among the descendants of the register dialog, right
            // after Ok, so it must exist by then.
            auto* progress = qobject_cast<ZtGUI::ZtCustomDialog*>(
                widgetOfClass(dialog, "Orlenta::CBatchRegisterProgress"));
            QVERIFY(progress);
            // Its Ok button becomes enabled when the batch is over; before that the numbers are
            // not final.
            QTRY_VERIFY_WITH_TIMEOUT(progress->GetButton(ZtGUI::ZtCustomDialog::Ok)->isEnabled(),
                                     kTimeoutMs);
            // Copied out while the dialog is open, for the checks that follow once both are
            // closed. If a check above fails, the strings stay empty and those comparisons fail
            // too.
            successes = progress->findChild<QLabel*>("lbSuccessNum")->text();
            failures = progress->findChild<QLabel*>("lbFailedState")->text();
            progress->GetButton(ZtGUI::ZtCustomDialog::Ok)->click();
            // The register dialog stays open after its Ok, so it has to be closed separately.
            dialog->GetButton(ZtGUI::ZtCustomDialog::Cancel)->click();
        });
    click("pBtnAddFaceLibrary");
    ZtGUI::ZtMessageBox::ClearScript();

    QCOMPARE(ZtGUI::ZtMessageBox::ShownBoxes().size(), 0);
    QCOMPARE(successes, QStringLiteral("1"));
    QCOMPARE(failures, QStringLiteral("0"));
    QVERIFY(NoticeTexts().contains("success to add person info"));
    std::vector<Sim::StoredPerson> after;
    QVERIFY(libraries->Persons(kGateDevice, "2", &after));
    QCOMPARE(after.size(), before.size() + 1);
    // A new person is appended, so it is the last entry.
    QCOMPARE(QString::fromStdString(after.back().entry.name), QStringLiteral("Anna Lind"));
}

void tst_GatherDemo::gatheredPersonsAreDeleted()
{
    // Taken before the deletion, because row 0 is another person afterwards.
    const QString first = fileName(0);
    if (m_table->model()->index(0, 0).data(Qt::CheckStateRole).toInt() != Qt::Checked)
        clickCheckBox(m_table, 0);
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    click("pBtnDelete");
    QCOMPARE(m_table->model()->rowCount(), 2);
    QVERIFY(!QFileInfo::exists(gatherFolder() + '/' + first));

    // The header's box checks every row; Delete All empties the table and the folder.
    QHeaderView* header = m_table->header();
    // Aims 8 pixels into the first section at half its height, where the header's check box is
    // expected.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 8, header->height() / 2));
    // Row 1 is the last of the two rows left, and it was not clicked itself.
    QCOMPARE(m_table->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    ZtGUI::ZtMessageBox::SetScriptedAnswers({ZtGUI::ZtMessageBox::Yes});
    click("pBtnDeleteAll");
    ZtGUI::ZtMessageBox::ClearScript();
    QCOMPARE(m_table->model()->rowCount(), 0);
    QCOMPARE(QDir(gatherFolder()).entryList({"*.jpg"}, QDir::Files), QStringList());
}

// The page is made of widgets, so this main has to create a full QApplication.
QTEST_MAIN(tst_GatherDemo)
#include "tst_GatherDemo.moc"
