// The "Group detail" tab of the face-library page in the demo host, driven as an operator would:
// the plug-in loaded by path into the host's window of 1280 x 760 on the demo site, the page's
// own buttons and tables, the kit's scripted message boxes and file choosers. The module is
// reached through its widgets' object and class names only, as a host reaches a plug-in.
#include "DemoSession.h"
#include "HeaderSections.h"
#include "HostMainWindow.h"
#include "Notices.h"
#include "Pictures.h"
#include "SpreadsheetReadBack.h"
#include "TestEnvironment.h"
#include "WhenModal.h"

#include <Sim/SimSite.h>
#include <ZtGUI/ZtCustomDialog.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtSingleton.h>
#include <ZtGUI/ZtTableView.h>
#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

#include <functional>
#include <memory>

using TestSupport::NoticeCount;
using TestSupport::Notices;
using TestSupport::WhenModal;

namespace {

// Goes to the session's Open together with the page's class name, so the two have to point to the
// same page.
constexpr int kFacePage = 3;
// The paging figures further down rest on this seed: 4 + 45 = 49 persons, which at 20 a page makes
// pages of 20, 20 and 9.
constexpr int64_t kGate = 1001; // "Main Gate NVR": "VIP guests" (4), "Staff" (45), 3 barred
// Must equal what the plug-in's card items answer from type(). cards() has nothing else to
// recognise them by, because the card class is not known here.
constexpr int kCardType = QGraphicsItem::UserType + 1;

// Drawn afresh on each call and the same each time: one call writes the photo file, a later one is
// compared byte for byte with what the device stored. Anything random or dependent on time in here
// would break that comparison.
QByteArray portrait()
{
    QImage image(114, 142, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QPainter painter(&image);
    painter.setBrush(QColor(236, 204, 170));
    painter.drawEllipse(29, 24, 56, 72);
    // The painter has to let go of the image before it is encoded.
    painter.end();
    return TestSupport::JpegBytes(image);
}

// Whether the view's delegate draws the cell's text without eliding it.
bool readsWhole(QAbstractItemView* view, const QModelIndex& index)
{
    // The option is filled by hand the way a delegate would do it, because the style works out the
    // text rectangle from these fields alone.
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    option.text = index.data().toString();
    option.features = QStyleOptionViewItem::HasDisplay;
    // A check box takes its width from the text. Without this flag the style would answer a text
    // rectangle that is too wide for checkable cells.
    if (index.flags() & Qt::ItemIsUserCheckable)
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    QStyle* style = view->style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    // Qt's item drawing keeps this margin free on both sides of the text. With a frame margin of 2
    // it comes to 3, so a text 50 pixels wide needs a rectangle of at least 56.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return option.fontMetrics.horizontalAdvance(option.text) + 2 * margin <= text.width();
}

} // namespace

// One long scenario in a single slot, between opening the session once and closing it once. The
// widgets are looked up by name again and again instead of being kept in members, and what the
// page did is checked against the simulated site behind it.
class tst_PersonsDemo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void operatorWorksThroughGroupDetail();

private:
    // Answers null when the page is gone or has no child of that type and name. The type counts
    // too: a QLabel is not found when a QPushButton is asked for.
    template <typename T = QWidget> T* pageChild(const QString& name) const
    {
        return m_page ? m_page->findChild<T*>(name) : nullptr;
    }
    // Searches below wgtPersonList only, so a widget of the same name elsewhere on the page cannot
    // be taken for the panel's own.
    template <typename T = QWidget> T* panelChild(const QString& name) const
    {
        QWidget* panel = pageChild(QStringLiteral("wgtPersonList"));
        return panel ? panel->findChild<T*>(name) : nullptr;
    }
    QList<QGraphicsWidget*> cards() const;
    QAbstractItemModel* personTable() const;
    void clickCardIcon(QGraphicsWidget* card, const QPointF& icon);
    void checkLibrary(const QString& name);
    std::vector<Sim::StoredPerson> staff() const;
    /// The paging bar shows that page, enabled again: the page's persons have arrived.
    bool showsPage(const QString& page) const
    {
        auto* bar = panelChild(QStringLiteral("wgtPage"));
        auto* label = panelChild<QLabel>(QStringLiteral("lblCurAndTotal"));
        auto* next = panelChild(QStringLiteral("btnNext"));
        // The text alone may change while the page is still loading, so the button's state is
        // asked too. It is expected to be enabled on the last page as well, since the test waits
        // for "3/3" through here. A modal window still open would swallow the clicks that follow,
        // hence the last condition.
        return bar && label && label->text() == page && next->isEnabled() &&
               !QApplication::activeModalWidget();
    }
    void shoot(const QString& name);
    void tableShowsEveryColumnWhole();

    Sim::SimSite* site() const { return m_session.Host()->Site(); }

    // Made before the session opens and released after it is closed. Being declared ahead of the
    // session, it also outlives it when the members are destroyed.
    std::unique_ptr<TestSupport::TestEnvironment> m_environment;
    DemoSession m_session;
    // Turns null by itself when the page widget is destroyed, and pageChild() then answers null
    // instead of reading a dead widget.
    QPointer<QWidget> m_page;
};

void tst_PersonsDemo::initTestCase()
{
    m_environment = std::make_unique<TestSupport::TestEnvironment>(true);
    // Set ahead of Open, so that waits begun while the page loads already run under this limit.
    ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->SetLimitOverride(30000);
    m_session.Open(kFacePage, "Orlenta::CFaceDatabaseConfig");
    // A failed check inside Open returns from Open only. Without this test the function would go
    // on with a session that has no page.
    if (QTest::currentTestFailed())
        return;
    // The checks on column widths and sideways scrolling depend on the room there is, so they mean
    // something only at this window size.
    QCOMPARE(m_session.Host()->Window()->size(), QSize(1280, 760));
    m_page = m_session.Page();
}

void tst_PersonsDemo::cleanupTestCase()
{
    // The scripts are set through static calls and do not belong to this object, so they are
    // cleared by hand. The session is closed before the environment it runs in is released.
    ZtGUI::ZtMessageBox::ClearScript();
    ZtGUI::ZtFileDialog::ClearScript();
    m_session.Close();
    m_environment.reset();
}

// Answers the cards in reading order, so first() is the one at the top left and last() the one at
// the end of the bottom row. The list is empty while the view or its scene is missing, which lets
// QTRY checks simply poll it.
QList<QGraphicsWidget*> tst_PersonsDemo::cards() const
{
    QList<QGraphicsWidget*> shown;
    auto* stack = panelChild<QStackedWidget>(QStringLiteral("stackedWidget"));
    // Page 0 of the stack is the card view, page 1 the table that personTable() reads.
    auto* view = stack ? qobject_cast<QGraphicsView*>(stack->widget(0)) : nullptr;
    if (!view || !view->scene())
        return shown;
    // The scene hands its items over in stacking order, which says nothing about their place on
    // screen; that is why they are sorted afterwards.
    for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder))
        if (item->type() == kCardType)
            shown << static_cast<QGraphicsWidget*>(item);
    // The row decides first, then the place within it: a card at x 250, y 0 comes before one at x
    // 0, y 200.
    std::sort(shown.begin(), shown.end(), [](QGraphicsWidget* a, QGraphicsWidget* b) {
        return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
    });
    return shown;
}

// The model is asked for anew at each use and is null when the stack or its second page is not
// there.
QAbstractItemModel* tst_PersonsDemo::personTable() const
{
    auto* stack = panelChild<QStackedWidget>(QStringLiteral("stackedWidget"));
    auto* table = stack ? qobject_cast<QAbstractItemView*>(stack->widget(1)) : nullptr;
    return table ? table->model() : nullptr;
}

// The icon is a point in the card's own coordinates, so the same point works for a card anywhere
// in the scene.
void tst_PersonsDemo::clickCardIcon(QGraphicsWidget* card, const QPointF& icon)
{
    auto* view = card->scene()->views().value(0);
    // Scrolling has to come before the mapping: it shifts the viewport coordinates, and a point
    // worked out earlier would miss the card.
    view->ensureVisible(card);
    const QPoint at = view->mapFromScene(card->mapToScene(icon));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

void tst_PersonsDemo::checkLibrary(const QString& name)
{
    auto* table = pageChild<ZtGUI::ZtTableView>(QStringLiteral("tabviewFaceDataBase"));
    QAbstractItemModel* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // The name alone could match a library of another device, so the device id in the user
        // role of column 1 has to match too.
        if (model->index(row, 2).data().toString() == name &&
            model->index(row, 1).data(Qt::UserRole).toLongLong() == kGate) {
            // The box is ticked through the model, not with the mouse, so the row need not be
            // scrolled into view.
            model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
            return;
        }
    }
    // Reached when no row matched. QFAIL marks the test failed but leaves only this helper.
    QFAIL(qPrintable("no library " + name));
}

std::vector<Sim::StoredPerson> tst_PersonsDemo::staff() const
{
    std::vector<Sim::StoredPerson> persons;
    // Asks the simulated device, not the page, so the effect of a dialog is judged by what was
    // really stored. Library "2" holds the staff; gatePersons further down reads library "1" for
    // the VIP guests.
    site()->HalvikSdk()->Intelligent()->Libraries()->Persons(kGate, "2", &persons);
    return persons;
}

void tst_PersonsDemo::shoot(const QString& name)
{
    // Lets layout and paint events still in the queue run, so that the picture and the widths
    // measured below show the settled state.
    QCoreApplication::processEvents();
    QVERIFY(m_session.Host()->Window()->grab().save(TestSupport::OutputDir() + "/" + name));
    // Every text of the tab reads whole: no visible button or label is narrower than its text.
    for (QWidget* widget : pageChild(QStringLiteral("wgtPersonList"))->findChildren<QWidget*>()) {
        // Both casts give null for other kinds of widget, so those drop out of the condition
        // below, as do hidden widgets and those without text.
        auto* button = qobject_cast<QAbstractButton*>(widget);
        auto* label = qobject_cast<QLabel*>(widget);
        if (((button && !button->text().isEmpty()) || (label && !label->text().isEmpty())) &&
            widget->isVisible())
            QVERIFY2(widget->width() >= widget->sizeHint().width(),
                     qPrintable(widget->objectName()));
    }
}

// Every column of the person table, its title and its values, is seen without scrolling sideways;
// the free texts share the width left and may be elided: whole on hover.
void tst_PersonsDemo::tableShowsEveryColumnWhole()
{
    auto* table = qobject_cast<ZtGUI::ZtTableView*>(
        panelChild<QStackedWidget>(QStringLiteral("stackedWidget"))->widget(1));
    QVERIFY(table);
    QHeaderView* header = table->header();
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    // A scroll bar can also be hidden by its policy, so the widths are compared as well: columns
    // of 1100 pixels in a viewport of 1000 fail here even with no bar to be seen.
    QVERIFY(header->length() <= table->viewport()->width());
    QAbstractItemModel* model = table->model();
    // Compared with the titles the model gives. A column whose title is not listed here falls
    // under the stricter check that its values fit.
    const QStringList freeTexts{"Device Name", "GroupName", "PersonName", "City"};
    for (int column = 0; column < model->columnCount(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(header->sectionSize(column) >= TestSupport::HeaderSectionNeed(header, column),
                 qPrintable(title));
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            if (freeTexts.contains(title))
                QCOMPARE(index.data(Qt::ToolTipRole).toString(), index.data().toString());
            else
                QVERIFY2(readsWhole(table, index),
                         qPrintable(QStringLiteral("%1, row %2").arg(title).arg(row)));
        }
    }
}

// The steps build on one another: the checked libraries, the page shown and the notices counted so
// far carry over from one to the next. A step moved or added changes the numbers that later ones
// expect.
void tst_PersonsDemo::operatorWorksThroughGroupDetail()
{
    // The libraries of the online face devices are listed; the operator checks two of the gate's.
    auto* devices = pageChild<QComboBox>(QStringLiteral("cmbDevice"));
    QVERIFY(devices);
    devices->showPopup();
    auto* list = devices->findChild<QListWidget*>();
    QVERIFY(list);
    // The entries are widgets placed on the list items, so the click goes to the item's widget.
    // Entry 0 is passed over.
    for (int i = 1; i < list->count(); ++i)
        QTest::mouseClick(list->itemWidget(list->item(i)), Qt::LeftButton);
    devices->hidePopup();
    QTest::mouseClick(pageChild<QPushButton>(QStringLiteral("btnSearch")), Qt::LeftButton);
    auto* libraries = pageChild<ZtGUI::ZtTableView>(QStringLiteral("tabviewFaceDataBase"));
    // The search result arrives later. checkLibrary looks through the rows once and does not wait,
    // so the full list has to be there first.
    QTRY_COMPARE(libraries->model()->rowCount(), 8);
    checkLibrary(QStringLiteral("VIP guests"));
    checkLibrary(QStringLiteral("Staff"));

    // "Group detail": page 1 of 49 persons shows 20 cards, every one of them in view.
    QTest::mouseClick(pageChild<QPushButton>(QStringLiteral("btnGroupDetail")), Qt::LeftButton);
    QTRY_COMPARE(cards().size(), 20);
    auto* cardView = qobject_cast<QGraphicsView*>(cards().first()->scene()->views().first());
    // A maximum of 0 means there is nothing to scroll to sideways, so no card sticks out on the
    // right.
    QCOMPARE(cardView->horizontalScrollBar()->maximum(), 0);
    auto* total = panelChild<QLabel>(QStringLiteral("label_num"));
    QVERIFY(total && total->text().contains("49"));
    for (QGraphicsWidget* card : cards()) {
        // The seeded persons carry a birthday and a city; every card shows them.
        QStringList texts;
        // The text children are collected in the order the card holds them: text 1 is the birthday
        // and text 4 the city. value() answers an empty string for a card with fewer texts, so
        // such a card fails the check and does not crash the test.
        for (QGraphicsItem* child : card->childItems())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(child))
                texts << text->toPlainText();
        // Month and day may have one digit or two: 1990-3-7 passes and so does 1990-03-07, but
        // 90-3-7 does not.
        QVERIFY2(texts.value(1).contains(QRegularExpression("^\\d{4}-\\d{1,2}-\\d{1,2}$")),
                 qPrintable(texts.join('|')));
        QVERIFY2(!texts.value(4).isEmpty(), qPrintable(texts.join('|')));
    }
    // The photos come down from the device; the cards repaint as they arrive.
    const auto photos = [] {
        // The path is relative, so it is looked up from the working directory of the test process.
        return QDir(QStringLiteral("cache/FaceDetect/CaptureDetail"))
            .entryList({QStringLiteral("*.jpg")}, QDir::Files)
            .size();
    };
    QTRY_VERIFY(photos() >= 20);
    shoot(QStringLiteral("persons_demo_cards.png"));

    // Paging through the cards: page 3 holds the last 9.
    auto* next = panelChild<QPushButton>(QStringLiteral("btnNext"));
    // Each page is waited for before the next click, because a button that is still disabled
    // ignores the mouse.
    QTRY_VERIFY(showsPage("1/3"));
    QTest::mouseClick(next, Qt::LeftButton);
    QTRY_VERIFY(showsPage("2/3"));
    QTest::mouseClick(next, Qt::LeftButton);
    QTRY_VERIFY(showsPage("3/3"));
    QCOMPARE(cards().size(), 9);

    // A name filter: only the matching persons of the checked libraries.
    auto* name = pageChild<QLineEdit>(QStringLiteral("edtName"));
    QTest::keyClicks(name, QStringLiteral("Alice"));
    QTest::mouseClick(pageChild<QPushButton>(QStringLiteral("btnSearchDetail")), Qt::LeftButton);
    QTRY_VERIFY(showsPage("1/1"));
    // The page before held 9 cards, so fewer than 9 also proves that the old list has been
    // replaced.
    QVERIFY(!cards().isEmpty() && cards().size() < 9);
    QTest::mouseClick(pageChild<QPushButton>(QStringLiteral("btnResetSearch")), Qt::LeftButton);
    // The reset is checked for emptying the field at once; the full list is then fetched by the
    // search click that follows.
    QVERIFY(name->text().isEmpty());
    QTest::mouseClick(pageChild<QPushButton>(QStringLiteral("btnSearchDetail")), Qt::LeftButton);
    QTRY_VERIFY(showsPage("1/3"));
    QCOMPARE(cards().size(), 20);

    // The table, paged too.
    QTest::mouseClick(panelChild<QAbstractButton>(QStringLiteral("btnTable")), Qt::LeftButton);
    QTRY_VERIFY(showsPage("1/3"));
    QCOMPARE(personTable()->rowCount(), 20);
    shoot(QStringLiteral("persons_demo_table.png"));
    tableShowsEveryColumnWhole();
    // The user role of column 3 holds the person's uid. It differs between persons even when names
    // agree, so it can show that page 2 is not page 1 again.
    const QString firstOfPage1 = personTable()->index(0, 3).data(Qt::UserRole).toString();
    QTest::mouseClick(next, Qt::LeftButton);
    QTRY_VERIFY(showsPage("2/3"));
    QCOMPARE(personTable()->rowCount(), 20);
    QVERIFY(personTable()->index(0, 3).data(Qt::UserRole).toString() != firstOfPage1);

    // Add a person with a photo into both checked libraries.
    const QString photo = m_session.Root() + "/new-person.jpg";
    {
        // The inner block ends the life of the file object, which writes out and closes the file
        // before the dialog loads it.
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(portrait()) > 0);
    }
    const size_t staffBefore = staff().size();
    // Set up before the click on btnAdd: that click does not return while the modal dialog is
    // open, so the steps for it have to be waiting already.
    WhenModal<ZtGUI::ZtCustomDialog>(
        "Orlenta::CAddPersonInfo", [photo](ZtGUI::ZtCustomDialog* dialog) {
            // The choice must be in place before the button is pressed, as the file chooser takes
            // its answer from the script.
            ZtGUI::ZtFileDialog::SetScriptedChoices({photo});
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pBntLoadPic")),
                              Qt::LeftButton);
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("edtName")),
                             QStringLiteral("Nora Demo"));
            QTest::mouseClick(dialog->GetButton(ZtGUI::ZtCustomDialog::Ok), Qt::LeftButton);
        });
    QTest::mouseClick(panelChild<QPushButton>(QStringLiteral("btnAdd")), Qt::LeftButton);
    // One notice for each of the two checked libraries. Staff grows by one person and the total by
    // two.
    QTRY_COMPARE(NoticeCount("success to add person info"), 2);
    QCOMPARE(staff().size(), staffBefore + 1);
    QCOMPARE(QString::fromStdString(staff().back().entry.name), QStringLiteral("Nora Demo"));
    QCOMPARE(staff().back().photo, portrait());

    // The persons are searched again, on the same page: 51 now. A double click on a row, or its
    // modify icon (scrolled into view), opens the dialog with that person.
    QTRY_VERIFY(showsPage("2/3") && total->text().contains("51"));
    auto* tableView = qobject_cast<ZtGUI::ZtTableView*>(
        panelChild<QStackedWidget>(QStringLiteral("stackedWidget"))->widget(1));
    // Looks in Staff only and answers an empty string for a uid that is not there. The check on
    // the new name therefore also needs the first two rows of page 2 to be staff.
    const auto named = [this](const QString& uid) {
        for (const Sim::StoredPerson& p : staff())
            if (QString::fromStdString(p.entry.uid) == uid)
                return QString::fromStdString(p.entry.name);
        return QString();
    };
    for (int row : {0, 1}) {
        // Read before the dialog opens, because the table is filled again after the change and the
        // row can no longer be relied on to find the person.
        const QString uid = personTable()->index(row, 3).data(Qt::UserRole).toString();
        const QString newName = QStringLiteral("Renamed %1").arg(row);
        WhenModal<ZtGUI::ZtCustomDialog>(
            "Orlenta::CAddPersonInfo", [newName](ZtGUI::ZtCustomDialog* dialog) {
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("edtName"));
                // The field already holds the person's name, and typing would add to it.
                edit->clear();
                QTest::keyClicks(edit, newName);
                QTest::mouseClick(dialog->GetButton(ZtGUI::ZtCustomDialog::Ok), Qt::LeftButton);
            });
        if (row == 0) {
            const QPoint cell = tableView->visualRect(personTable()->index(row, 3)).center();
            // A Qt item view accepts a double click only on the index that was pressed before it,
            // so a plain click on the same cell goes first.
            QTest::mouseClick(tableView->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(tableView->viewport(), Qt::LeftButton, {}, cell);
        } else {
            const QModelIndex operation = personTable()->index(row, 13);
            // The rectangle of the icon is in viewport coordinates and moves with scrolling, so
            // the cell is brought into view before the rectangle is asked for.
            tableView->scrollTo(operation);
            const QRect icon =
                tableView->PixmapRect(operation, ZtGUI::struTreeViewData::PixmapRole1);
            QVERIFY(tableView->viewport()->rect().contains(icon));
            QTest::mouseClick(tableView->viewport(), Qt::LeftButton, {}, icon.center());
        }
        // The notices add up over the loop: 1 after row 0, 2 after row 1.
        QTRY_COMPARE(NoticeCount("success to modify person info"), row + 1);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(named(uid), newName);
        // Waits for the table to be ready again before the next round reads a uid from it.
        QTRY_VERIFY(showsPage("2/3"));
    }

    // Back to the cards; delete one with its icon, then re-extract an unmodelled one.
    QTest::mouseClick(panelChild<QAbstractButton>(QStringLiteral("btnView")), Qt::LeftButton);
    QTRY_COMPARE(cards().size(), 20);
    // Counts both libraries, because the last card on the page may belong to either of them.
    const auto gatePersons = [this] {
        std::vector<Sim::StoredPerson> vip;
        site()->HalvikSdk()->Intelligent()->Libraries()->Persons(kGate, "1", &vip);
        return staff().size() + vip.size();
    };
    const size_t beforeDelete = gatePersons();
    clickCardIcon(cards().last(), QPointF(256, 182));
    QTRY_COMPARE(NoticeCount("success to delete person info"), 1);
    QCOMPARE(gatePersons(), beforeDelete - 1);
    // 50 persons remain, in pages of 20, 20 and 10, so page 2 is full again after the deletion.
    QTRY_COMPARE(cards().size(), 20);
    QGraphicsWidget* unmodelled = nullptr;
    // Takes the first card in reading order whose mark is 2; the check below fails if the page has
    // none.
    for (QGraphicsWidget* card : cards())
        if (!unmodelled && card->property("modelMark").toInt() == 2)
            unmodelled = card;
    QVERIFY(unmodelled);
    clickCardIcon(unmodelled, QPointF(60, 60));
    QTest::mouseClick(panelChild<QPushButton>(QStringLiteral("btnModel")), Qt::LeftButton);
    QTRY_COMPARE(NoticeCount("Reabstract group info Success!"), 1);

    // Export the gate's staff from the library tab to a spreadsheet that LibreOffice opens.
    QTest::mouseClick(pageChild<QPushButton>(QStringLiteral("btnFaceGroup")), Qt::LeftButton);
    // The table has to be on screen before the place of an icon in it is asked for and clicked.
    QTRY_VERIFY(libraries->isVisible());
    const QString sheet = m_session.Root() + "/staff.xlsx";
    ZtGUI::ZtFileDialog::SetScriptedChoices({sheet});
    QModelIndex staffRow;
    for (int row = 0; row < libraries->model()->rowCount(); ++row)
        if (libraries->model()->index(row, 2).data().toString() == QStringLiteral("Staff") &&
            libraries->model()->index(row, 1).data(Qt::UserRole).toLongLong() == kGate)
            staffRow = libraries->model()->index(row, 4);
    const QRect icon = libraries->PixmapRect(staffRow, ZtGUI::struTreeViewData::PixmapRole5);
    // An empty rectangle would put the click somewhere off the icon, and the test would then wait
    // for a notice that cannot come.
    QVERIFY(!icon.isEmpty());
    QTest::mouseClick(libraries->viewport(), Qt::LeftButton, {}, icon.center());
    QTRY_COMPARE(NoticeCount("It's successful to export."), 1);
    const QList<QStringList> rows =
        TestSupport::ReadSpreadsheetBack(sheet, m_session.Root() + "/lo");
    // One row for the titles and one for each person. The number is read from the device at this
    // point because the add and perhaps the delete changed it: 45 + 1 - 1 staff would give 46
    // rows.
    QCOMPARE(rows.size(), int(staff().size()) + 1);
    QCOMPARE(rows[0],
             (QStringList{"Num", "Name", "Sex", "Certificate Type", "Certificate Number"}));
}

QTEST_MAIN(tst_PersonsDemo)
#include "tst_PersonsDemo.moc"
