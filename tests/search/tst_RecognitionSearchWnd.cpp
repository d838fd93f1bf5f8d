// The "Recognition Search" page on a small FaceCandidate table and a simulated site: the channel
// choice, the search, paging, the "All" box, reset, the result grid's clicks, and the reports
// read back through the spreadsheet program.
#include "Common/CPageComponent.h"
#include "Common/LocalText.h"
#include "Common/XmlProvinceData.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "FaceEventViews/CCandidateDetailDlg.h"
#include "FaceEventViews/CFaceRecogPicItem.h"
#include "Search/CAgeSearchComponent.h"
#include "Search/CContrastPicListScene.h"
#include "Search/CContrastPicListView.h"
#include "Search/CFaceRecognitionTree.h"
#include "Search/CRecognitionSearchWnd.h"

#include "GateAndHallSite.h"
#include "Notices.h"
#include "SpreadsheetReadBack.h"
#include "TestEnvironment.h"
#include "ui_CAgeSearchComponent.h"
#include "ui_CFaceRecognitionTree.h"
#include "ui_CRecognitionSearchWnd.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnModel/GroupTreeModel.h>
#include <Sim/SimHalvikIntelligent.h>
#include <Sim/SimSite.h>
#include <UICommonMdl/YxComboBox.h>
#include <UICommonMdl/ZtImpPushButton.h>
#include <ZtGUI/ZtCheckBox.h>
#include <ZtGUI/ZtDateTimeCalendar.h>
#include <ZtGUI/ZtFileDialog.h>
#include <ZtGUI/ZtLineEdit.h>
#include <ZtGUI/ZtMessageBox.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtPushButton.h>

#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPointer>
#include <QStandardItem>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

using namespace Orlenta;
using QuarnModel::GroupTreeModel;

using SearchTest::GateAndHallSite;
using SearchTest::kGate;
using SearchTest::kHall;
using TestSupport::Notices;

namespace {

// Exercises the page and its result grid the way a user would, in two groups of tests. The grid
// tests fill a bare CContrastPicListView with the made up matches from the helpers here and need
// no database. The page tests build a CRecognitionSearchWnd over the table that initTestCase
// fills, tick channels through choose and then click the search button. Table, site and resource
// list last for the whole run, so a test that removes devices from the shared site puts a new site
// in its place at its end. Dialogs are scripted and notices recorded, and init clears both before
// each test.
RecogInfo_e match(int i)
{
    RecogInfo_e m;
    m.EVENTID = "ev" + std::to_string(i);
    m.CANDIDATE_NAME = "Person " + std::to_string(i);
    m.DEVICE_CODE = kGate;
    m.DEVICE_CHANNEL = 0;
    m.CANDIDATE_SIMILATY = 80;
    m.CANDIDATE_TIME = "2024-05-01 08:30:00";
    return m;
}

// The ids run from ev0 to ev(count - 1) without padding; the grid tests cut off the "ev" to get a
// card's place in the slice. insert pads its ids to two digits instead.
std::vector<RecogInfo_e> matches(int count)
{
    std::vector<RecogInfo_e> out;
    for (int i = 0; i < count; ++i)
        out.push_back(match(i));
    return out;
}

} // namespace

class tst_RecognitionSearchWnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void gridShowsThirtyCardsAPage();
    void gridClickTogglesLaterAndDoubleClickOpensTheDetail();
    void gridClickOnACardARelayoutRemovedChangesNothing();
    void gridColumnsFollowTheWidth_data();
    void gridColumnsFollowTheWidth();

    void searchNeedsChosenChannels();
    void searchListsStoredMatchesNewestFirstAndPages();
    void provinceChoiceFillsTheCities();
    void allBoxFollowsAndDrivesTheCards();
    void resetKeepsNameAndResults();
    void exportWithoutSelectionAsksForOne();
    void exportAllReportReadsBack();
    void exportCancelledOrUnwritableWritesNothing();
    void exportUnderTheOldNameAsksBeforeReplacing_data();
    void exportUnderTheOldNameAsksBeforeReplacing();
    void exportTakesTheSelectedCardsInViewOrder();
    void chooserOpensBesideTheDeviceButton();
    void pageRegistersWithThePlatformAndTheDevicesWhileItLives();
    void laterResourceListReplacesChooserGridAndObserver();

private:
    void insert(int i, int64_t device, int channel, const QDateTime& time, const char* name);
    void choose(CRecognitionSearchWnd& page, const QList<QPair<int64_t, int>>& nodes);
    std::unique_ptr<CRecognitionSearchWnd> makePage();

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<Sim::SimSite> m_site;
    // Pages are given the address of this member. It is refilled in place after m_site is rebuilt,
    // and the tests let their page go before that.
    ResourceManagerList m_resources;
    std::unique_ptr<CFaceDataBaseManager> m_db;
    QString m_face;
};

void tst_RecognitionSearchWnd::initTestCase()
{
    m_env.reset(new TestSupport::TestEnvironment());
    // Written before the first page is built, since the province box is expected to have entries
    // as soon as a page exists.
    QVERIFY(XmlProvinceData().SaveProvinceXml());
    m_site.reset(new Sim::SimSite(GateAndHallSite(2)));
    m_resources = m_site->Resources();
    m_db.reset(new CFaceDataBaseManager());
    QCOMPARE(m_db->InitCandidateDB(), 0);
    m_face = m_env->WorkDir() + "/face.jpg";
    QImage face(60, 80, QImage::Format_RGB32);
    face.fill(QColor(200, 160, 120));
    QVERIFY(face.save(m_face));
    // 31 matches on Gate camera 0 and one on Hall camera 1, within the last days; one on Hall
    // camera 0 a month ago; 32 is newest.
    const QDateTime now = QDateTime::currentDateTime();
    // Larger numbers are newer: row 0 is 3600 + 60 * 31 = 5460 seconds old and row 30 is 3660. Row
    // 3 gets a name that a spreadsheet could read as a formula.
    for (int i = 0; i < 31; ++i)
        insert(i, kGate, 0, now.addSecs(-3600 - 60 * (31 - i)), i == 3 ? "=cmd|calc" : "Person");
    insert(31, kHall, 0, now.addDays(-30), "Old");
    insert(32, kHall, 1, now.addSecs(-60), "Hall person");
}

void tst_RecognitionSearchWnd::init()
{
    ZtGUI::ZtMessageBox::SetScriptedAnswers({});
    ZtGUI::ZtMessageBox::ClearShownBoxes();
    ZtGUI::ZtFileDialog::SetScriptedChoices({});
    ZtGUI::ZtFileDialog::ClearRequests();
    Notices()->ClearNotifications();
}

void tst_RecognitionSearchWnd::cleanupTestCase()
{
    ZtGUI::ZtMessageBox::ClearScript();
    ZtGUI::ZtFileDialog::ClearScript();
    // The database and the site go before the environment, the reverse of the order they were made
    // in.
    m_db.reset();
    m_site.reset();
    m_env.reset();
}

void tst_RecognitionSearchWnd::insert(int i, int64_t device, int channel, const QDateTime& time,
                                      const char* name)
{
    CandidateRecord c;
    c.EVENTID = QStringLiteral("ev%1").arg(i, 2, 10, QChar('0')).toStdString();
    c.DEVICE_CODE = device;
    c.DEVICE_CHANNEL = channel;
    c.CANDIDATE_TIME = time.toString("yyyy-MM-dd hh:mm:ss").toStdString();
    // The similarity doubles as a row number in the reports: 92 is row 32 and 90 is row 30.
    c.CANDIDATE_SIMILATY = 60 + i;
    c.CANDIDATE_NAME = ToLocal8Bit(QString::fromUtf8(name)).toStdString();
    c.CANDIDATE_AGE = 30;
    c.CANDIDATE_SEX = 1;
    c.CANDIDATE_CARDTYPE = 1;
    c.CANDIDATE_PROVINCE = "Zhejiang";
    c.CANDIDATE_CITY = "Hangzhou";
    c.DETECT_PICPATH = QFile::encodeName(m_face).toStdString();
    c.CANDIDATE_PICPATH = QFile::encodeName(m_face).toStdString();
    c.CANDIDATE_GROUPNAME = "VIP";
    QCOMPARE(m_db->InsertCandidate(&c, 0), 0);
}

std::unique_ptr<CRecognitionSearchWnd> tst_RecognitionSearchWnd::makePage()
{
    std::unique_ptr<CRecognitionSearchWnd> page(new CRecognitionSearchWnd(nullptr, m_db.get()));
    page->SetResourceManager(&m_resources);
    page->resize(1600, 900);
    return page;
}

/// Ticks the tree nodes (device id, -1) or (device id, channel number) and confirms.
void tst_RecognitionSearchWnd::choose(CRecognitionSearchWnd& page,
                                      const QList<QPair<int64_t, int>>& nodes)
{
    QuarnComponent::GroupTreeCtrl* tree = page.Chooser()->TreeCtrl();
    for (const auto& node : nodes) {
        QStandardItem* item = tree->Model()->GetItem(GroupTreeModel::DeviceNode, node.first);
        // A failing QVERIFY returns from choose only; the calling test goes on with fewer ticks
        // but is already marked as failed.
        QVERIFY(item);
        // -1 keeps the device node itself, which stands for all its channels. Otherwise the
        // channel number is used as the row below the device, which holds as long as the channels
        // are listed from 0 upward.
        if (node.second >= 0)
            item = item->child(node.second);
        tree->TreeView()->model()->setData(tree->IndexOf(item), Qt::Checked, Qt::CheckStateRole);
    }
    page.Chooser()->Form().btnOK->click();
}

// The view is never shown here, and it still lays out six columns: five rows of six make the 30
// cards.
void tst_RecognitionSearchWnd::gridShowsThirtyCardsAPage()
{
    CContrastPicListView view(&m_resources);
    QSignalSpy perPage(&view, &CContrastPicListView::sgnPerPageNumberChange);
    QSignalSpy counts(&view, &CContrastPicListView::sgnItemsCheckNumNotify);
    view.SetData(matches(31));
    view.Refresh();
    QCOMPARE(view.Cards().size(), 30);
    QCOMPARE(perPage.value(0).value(0).toInt(), 30);
    QList<QPointF> positions;
    for (CFaceRecogPicItem* card : view.Cards())
        positions << card->pos();
    QVERIFY(positions.contains(QPointF(16, 0)));
    // The last cell of a full page is column 5 of row 4, at (16 + 1305, 684) = (1321, 684).
    QVERIFY(positions.contains(QPointF(16 + 5 * 261, 4 * 171)));
    QVERIFY(counts.isEmpty());
    view.Cards()[0]->setSelected(true);
    view.Cards()[5]->setSelected(true);
    // The signal carries the selected and then the unselected cards of the page: 2 of 30 leaves
    // 28.
    QCOMPARE(counts.last(), (QVariantList{2, 28}));

    view.ShowPage(2);
    QCOMPARE(view.Cards().size(), 1);
    QCOMPARE(view.Cards()[0]->pos(), QPointF(16, 0));
    // Page 2 starts at index 30, so it holds just the last of the 31 matches.
    QCOMPARE(view.Cards()[0]->GetRecogInfo().EVENTID, std::string("ev30"));
    view.ShowPage(0);
    QCOMPARE(view.Cards().size(), 1); // nothing laid out: the cards stay
    view.SetData({});
    view.Refresh();
    QVERIFY(view.Cards().isEmpty());
}

void tst_RecognitionSearchWnd::gridClickTogglesLaterAndDoubleClickOpensTheDetail()
{
    CContrastPicListView view(&m_resources);
    view.resize(1600, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetData(matches(3));
    view.Refresh();
    CFaceRecogPicItem* card = view.Cards().last(); // the first placed, at (16, 0)
    QCOMPARE(card->pos(), QPointF(16, 0));
    const QPoint at = view.mapFromScene(QPointF(60, 60));

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at);
    // A click waits for kClickDelayMs before it toggles, so that a double click can still cancel
    // it.
    QVERIFY(!card->isSelected()); // not yet
    QTRY_VERIFY(card->isSelected());

    // A press on empty space toggles nothing.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(5, 800)));
    QTest::qWait(CContrastPicListScene::kClickDelayMs + 100);
    QVERIFY(card->isSelected());

    QString opened;
    // The detail dialog is modal and blocks the mouseDClick below until it closes. This handler is
    // queued beforehand and runs inside an event loop, where it waits for the dialog and then
    // rejects it.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto* dialog = qobject_cast<CCandidateDetailDlg*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        opened = dialog->metaObject()->className();
        dialog->reject();
    });
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(opened, QStringLiteral("Orlenta::CCandidateDetailDlg"));
    QTest::qWait(CContrastPicListScene::kClickDelayMs + 100);
    QVERIFY(card->isSelected()); // the double click cancelled the pending toggle
}

// The click starts the delayed toggle and Refresh then replaces the cards, so the toggle has to
// notice that its card no longer exists. Neither the new card at the same place nor any other may
// end up selected.
void tst_RecognitionSearchWnd::gridClickOnACardARelayoutRemovedChangesNothing()
{
    CContrastPicListView view(&m_resources);
    view.resize(1600, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetData(matches(2));
    view.Refresh();
    const QPoint at = view.mapFromScene(QPointF(60, 60));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    view.Refresh(); // the pressed card is gone before its toggle
    QTest::qWait(CContrastPicListScene::kClickDelayMs + 100);
    for (CFaceRecogPicItem* card : view.Cards())
        QVERIFY(!card->isSelected());
}

// The widths agree with n columns needing 16 + 261 * n: three need 799 and four 1060, so 1000
// gives three. Below one card there is still one column, and 2400 has room for nine but stays at
// the limit of six.
void tst_RecognitionSearchWnd::gridColumnsFollowTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("narrower than one card") << 200 << 1;
    QTest::newRow("two cards") << 600 << 2;
    QTest::newRow("three cards") << 900 << 3;
    QTest::newRow("the page's grid at 1194") << 1000 << 3;
    QTest::newRow("four cards") << 1100 << 4;
    QTest::newRow("five cards") << 1400 << 5;
    QTest::newRow("all six") << 1600 << 6;
    QTest::newRow("wide") << 2400 << 6;
}

// A page keeps its 30 cards in slice order, row by row; every card lies whole inside the view.
void tst_RecognitionSearchWnd::gridColumnsFollowTheWidth()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    CContrastPicListView view(&m_resources);
    // Without a frame the viewport is not narrowed by a border, so the widths in the table apply
    // to the cards themselves.
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(width, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetData(matches(31));
    view.Refresh();
    QCOMPARE(view.Columns(), columns);
    const QList<CFaceRecogPicItem*> cards = view.Cards();
    QCOMPARE(cards.size(), 30);
    for (CFaceRecogPicItem* card : cards) {
        const int i = QString::fromStdString(card->GetRecogInfo().EVENTID).mid(2).toInt();
        // With three columns, card 7 is in column 7 % 3 = 1 and row 7 / 3 = 2, at (16 + 261, 342)
        // = (277, 342).
        QCOMPARE(card->pos(), QPointF(16 + 261 * (i % columns), 171 * (i / columns)));
        // The card with its texts, which reach past its frame, where the width holds one.
        const QRectF whole =
            card->mapRectToScene(card->boundingRect() | card->childrenBoundingRect());
        // A view narrower than one cell cannot show a whole card, so the check is left out there.
        QVERIFY(width < 261 || view.mapFromScene(whole.topRight()).x() < view.viewport()->width());
    }
    // Taller grids scroll down to the last row's bottom.
    QRectF placed;
    for (CFaceRecogPicItem* card : cards)
        placed |= card->mapRectToScene(card->boundingRect());
    QVERIFY(columns == 6 || view.sceneRect().contains(placed));

    // Paging keeps the arrangement: page 2 holds the one card left, at the top left.
    view.ShowPage(2);
    QCOMPARE(view.Cards().size(), 1);
    QCOMPARE(view.Cards()[0]->pos(), QPointF(16, 0));

    // Resizing lays the shown page out again in the columns the new width holds; the selected
    // cards stay selected, and the counts follow.
    view.ShowPage(1);
    QSignalSpy counts(&view, &CContrastPicListView::sgnItemsCheckNumNotify);
    for (CFaceRecogPicItem* card : view.Cards())
        if (card->GetRecogInfo().EVENTID == "ev1" || card->GetRecogInfo().EVENTID == "ev29")
            card->setSelected(true);
    // Views that start at 1600 or more shrink to 600 and the others grow to 1600, so the number of
    // columns changes in each data row.
    view.resize(width >= 1600 ? 600 : 1600, 700);
    QTRY_COMPARE(view.Columns(), width >= 1600 ? 2 : 6);
    QCOMPARE(view.Cards().size(), 30);
    QStringList selected;
    // The cards are fetched again because a new layout replaces them; pointers from before the
    // resize must not be used.
    for (CFaceRecogPicItem* card : view.Cards()) {
        const int i = QString::fromStdString(card->GetRecogInfo().EVENTID).mid(2).toInt();
        QCOMPARE(card->pos(), QPointF(16 + 261 * (i % view.Columns()), 171 * (i / view.Columns())));
        if (card->isSelected())
            selected << QString::number(i);
    }
    selected.sort();
    QCOMPARE(selected, (QStringList{"1", "29"}));
    QCOMPARE(counts.size(), 4); // two selections before the resize, the same two after it
    QCOMPARE(counts.last(), (QVariantList{2, 28}));
}

void tst_RecognitionSearchWnd::searchNeedsChosenChannels()
{
    auto page = makePage();
    QVERIFY(!page->Form().pBntSearch->isEnabled());
    choose(*page, {});
    QVERIFY(!page->Form().pBntSearch->isEnabled());
    choose(*page, {{kGate, -1}});
    QVERIFY(page->Form().pBntSearch->isEnabled());
    QVERIFY(page->Chooser()->isHidden());

    // Without a resource list there are no devices to choose from, so the page makes no chooser
    // and the search stays off.
    CRecognitionSearchWnd bare(nullptr, m_db.get());
    bare.SetResourceManager(nullptr);
    QVERIFY(!bare.Chooser());
    QVERIFY(!bare.Form().pBntSearch->isEnabled());
}

void tst_RecognitionSearchWnd::searchListsStoredMatchesNewestFirstAndPages()
{
    auto page = makePage();
    page->show();
    // All of Gate gives 31 rows and Hall camera 1 one more, which makes the 32.
    choose(*page, {{kGate, -1}, {kHall, 1}});
    page->Form().pBntSearch->click();
    const auto& results = page->Results();
    QCOMPARE(int(results.size()), 32); // the month-old match lies outside the 7 days
    QCOMPARE(results[0].EVENTID, std::string("ev32"));
    // ev32 is one minute old and ev30 just over an hour; ev31 on Hall camera 0 is missing between
    // them.
    QCOMPARE(results[1].EVENTID, std::string("ev30"));
    QCOMPARE(page->ResultView()->Cards().size(), 30);
    QCOMPARE(page->Form().wgtPageCom->GetTotalCount(), 32);
    // Waits, as the page size may reach the bar only after the click has returned.
    QTRY_COMPARE(page->Form().wgtPageCom->GetPerPage(), 30);

    page->OnChangePage(2, 30);
    QCOMPARE(page->ResultView()->Cards().size(), 2);

    // Matches "Hall person" alone, as case is ignored, and a new search begins at page 1 again.
    page->Form().edtName->setText("hall");
    page->Form().pBntSearch->click();
    QCOMPARE(int(page->Results().size()), 1);
    QCOMPARE(page->Form().wgtPageCom->GetCurrentPage(), 1);
}

void tst_RecognitionSearchWnd::provinceChoiceFillsTheCities()
{
    auto page = makePage();
    QCOMPARE(page->Form().CmbProvince->currentIndex(), 0);
    QCOMPARE(page->Form().CmbCities->count(), 0);
    // Any real province would do; its cities get numbers from 1 as item data, so the first entry
    // carries 1.
    page->Form().CmbProvince->setCurrentIndex(3);
    QVERIFY(page->Form().CmbCities->count() > 1);
    QCOMPARE(page->Form().CmbCities->itemData(0).toInt(), 1);
    QCOMPARE(page->Form().CmbCities->currentIndex(), 0);
    page->Form().CmbProvince->setCurrentIndex(0);
    QCOMPARE(page->Form().CmbCities->count(), 0);
}

void tst_RecognitionSearchWnd::allBoxFollowsAndDrivesTheCards()
{
    auto page = makePage();
    choose(*page, {{kGate, -1}});
    page->Form().pBntSearch->click();
    // Gate has 31 matches, so the box works on a full page of 30 and not on the match left for
    // page 2.
    const QList<CFaceRecogPicItem*> cards = page->ResultView()->Cards();
    QCOMPARE(cards.size(), 30);
    cards[0]->setSelected(true);
    cards[1]->setSelected(true);
    QCOMPARE(page->Form().checkBox->checkState(), Qt::PartiallyChecked);
    page->Form().checkBox->setCheckState(Qt::Checked);
    for (CFaceRecogPicItem* card : cards)
        QVERIFY(card->isSelected());
    page->Form().checkBox->setCheckState(Qt::Unchecked);
    for (CFaceRecogPicItem* card : cards)
        QVERIFY(!card->isSelected());
    cards[2]->setSelected(true);
    QCOMPARE(page->Form().checkBox->checkState(), Qt::PartiallyChecked);
    // A click that leaves the box partly ticked ticks it, and every card with it.
    page->OnCheckStateChanged(Qt::PartiallyChecked);
    QCOMPARE(page->Form().checkBox->checkState(), Qt::Checked);
    for (CFaceRecogPicItem* card : cards)
        QVERIFY(card->isSelected());
}

void tst_RecognitionSearchWnd::resetKeepsNameAndResults()
{
    auto page = makePage();
    choose(*page, {{kGate, -1}});
    page->Form().edtName->setText("Person");
    // The stored rows all have sex 1, so finding 30 of them shows that entry 2 of this box stands
    // for that value.
    page->Form().CmbSex->setCurrentIndex(2);
    page->Form().pBntSearch->click();
    // Gate has 31 rows; ev03 is left out because its name does not contain "Person".
    QCOMPARE(int(page->Results().size()), 30);
    page->Form().pushButton_2->click();
    // Reset empties the grid and the bar, while Results still holds the last search and the chosen
    // channels keep the button enabled.
    QVERIFY(page->ResultView()->Cards().isEmpty());
    QCOMPARE(page->Form().wgtPageCom->GetTotalCount(), 0);
    QCOMPARE(page->Form().CmbSex->currentIndex(), 0);
    QCOMPARE(page->Form().wgtAge->GetEndAge(), 200);
    QCOMPARE(page->Form().edtName->text(), QStringLiteral("Person"));
    QCOMPARE(int(page->Results().size()), 30);
    QVERIFY(page->Form().pBntSearch->isEnabled());
}

void tst_RecognitionSearchWnd::exportWithoutSelectionAsksForOne()
{
    auto page = makePage();
    page->Form().pBntExport->click();
    const auto boxes = ZtGUI::ZtMessageBox::ShownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Prompt"));
    QCOMPARE(boxes[0].text, QStringLiteral("Please select at least one person info item!"));
    QVERIFY(ZtGUI::ZtFileDialog::Requests().isEmpty());
}

void tst_RecognitionSearchWnd::exportAllReportReadsBack()
{
    // The report is read back through this program, so without it the test is skipped and not
    // failed.
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        QSKIP("no spreadsheet program (soffice) installed");
    // Chosen under the old workbook name, written as the workbook it is; kept beside the
    // screenshots.
    QTemporaryDir dir;
    const QString chosen = TestSupport::OutputDir() + "/recognition-search-report.xls";
    const QString file = chosen + "x";
    // The output folder outlives a run, and a report left there would bring up the question about
    // replacing it.
    QFile::remove(file);
    auto page = makePage();
    choose(*page, {{kGate, -1}, {kHall, 1}});
    page->Form().pBntSearch->click();
    // Ticks the 30 cards of the first page; the report still has to hold all 32 matches, whatever
    // the page shows.
    page->Form().checkBox->setCheckState(Qt::Checked);
    m_site->DeviceManager()->RemoveDevice(kHall); // its channel name is gone from the report
    ZtGUI::ZtFileDialog::SetScriptedChoices({chosen});
    page->Form().pBntExportAll->click();

    const auto requests = ZtGUI::ZtFileDialog::Requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].caption, QStringLiteral("Save as..."));
    QCOMPARE(requests[0].proposed, QStringLiteral("FaceCandidate"));
    QCOMPARE(requests[0].filter, QStringLiteral("EXCEL files (*.xlsx);;XML files (*.xml)"));
    QVERIFY(!QFile::exists(chosen));
    const auto told = Notices()->Notifications();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].text, QStringLiteral("Export candidate data info successful!"));
    QCOMPARE(told[0].file, file);
    QCOMPARE(page->Form().checkBox->checkState(), Qt::Unchecked);
    for (CFaceRecogPicItem* card : page->ResultView()->Cards())
        QVERIFY(card->isSelected()); // the cards keep their selection

    // Rows 0 and 1 are the title and the headings, so result k is rows[k + 2]. Result 0 is ev32
    // and result k from 1 on is ev(31 - k), which puts ev03 with its formula name at result 28, in
    // rows[30].
    const QList<QStringList> rows = TestSupport::ReadSpreadsheetBack(file, dir.path());
    QCOMPARE(rows.size(), 2 + 32);
    QVERIFY(rows[0].value(0).startsWith("Candidate Data Info("));
    QCOMPARE(rows[1], (QStringList{"Channel:", "Time:", "Name", "Group Name", "Simility",
                                   "Detect Capture:", "Candidate Picture:"}));
    const QString link = QUrl::fromLocalFile(m_face).toString();
    // The first cell is empty because Hall was removed before the export; 92 is 60 + 32.
    QCOMPARE(rows[2], (QStringList{"", QString::fromStdString(page->Results()[0].CANDIDATE_TIME),
                                   "Hall person", "VIP", "92", link, link}));
    QCOMPARE(rows[3].value(0), QStringLiteral("Gate cam 0"));
    QCOMPARE(rows[3].value(4), QStringLiteral("90"));
    // The name that looks like a formula stays its text.
    QCOMPARE(rows[2 + 32 - 4].value(2), QStringLiteral("=cmd|calc"));
    // The page goes first because it is registered with the site. The new site has Hall again for
    // the tests that follow.
    page.reset();
    m_site.reset(new Sim::SimSite(GateAndHallSite(2)));
    m_resources = m_site->Resources();
}

void tst_RecognitionSearchWnd::exportCancelledOrUnwritableWritesNothing()
{
    QTemporaryDir dir;
    auto page = makePage();
    choose(*page, {{kGate, 0}});
    page->Form().pBntSearch->click();
    // The first click gets no file name and the second a path in a folder that does not exist.
    // Both end quietly, with neither a notice nor a box.
    ZtGUI::ZtFileDialog::SetScriptedChoices({"", dir.path() + "/missing/r.xlsx"});
    page->Form().pBntExportAll->click();
    page->Form().pBntExportAll->click();
    QCOMPARE(ZtGUI::ZtFileDialog::Requests().size(), 2);
    QVERIFY(Notices()->Notifications().isEmpty());
    QVERIFY(ZtGUI::ZtMessageBox::ShownBoxes().isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void tst_RecognitionSearchWnd::exportUnderTheOldNameAsksBeforeReplacing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("no") << int(ZtGUI::ZtMessageBox::No) << false;
    // 0 is what a box closed without either button answers, and it has to count as no.
    QTest::newRow("closed") << 0 << false;
    QTest::newRow("yes") << int(ZtGUI::ZtMessageBox::Yes) << true;
}

void tst_RecognitionSearchWnd::exportUnderTheOldNameAsksBeforeReplacing()
{
    // "r.xls" is written as "r.xlsx": the dialog asked about the name typed, so the page asks
    // about the file it would replace.
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString file = dir.path() + "/r.xlsx";
    // Known content in the file to be replaced, so that reading it back tells whether the export
    // wrote over it.
    QFile earlier(file);
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier report") > 0);
    earlier.close();
    auto page = makePage();
    choose(*page, {{kGate, 0}});
    page->Form().pBntSearch->click();
    ZtGUI::ZtFileDialog::SetScriptedChoices({dir.path() + "/r.xls"});
    ZtGUI::ZtMessageBox::SetScriptedAnswers({answer});
    page->Form().pBntExportAll->click();

    const auto boxes = ZtGUI::ZtMessageBox::ShownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("r.xlsx already exists.\nDo you want to replace it?"));
    QCOMPARE(boxes[0].buttons, int(ZtGUI::ZtMessageBox::Yes | ZtGUI::ZtMessageBox::No));
    QCOMPARE(Notices()->Notifications().size(), replaced ? 1 : 0);
    QCOMPARE(TestSupport::ReadFile(file) == "earlier report", !replaced);
    QVERIFY(!QFile::exists(dir.path() + "/r.xls"));
}

void tst_RecognitionSearchWnd::exportTakesTheSelectedCardsInViewOrder()
{
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        QSKIP("no spreadsheet program (soffice) installed");
    QTemporaryDir dir;
    const QString file = dir.path() + "/selected.xml";
    auto page = makePage();
    choose(*page, {{kGate, -1}});
    page->Form().pBntSearch->click();
    const QList<CFaceRecogPicItem*> cards = page->ResultView()->Cards();
    // Selected in reverse, so that a report in click order would fail.
    cards[4]->setSelected(true);
    cards[1]->setSelected(true);
    ZtGUI::ZtFileDialog::SetScriptedChoices({file});
    page->Form().pBntExport->click();
    const QList<QStringList> rows = TestSupport::ReadSpreadsheetBack(file, dir.path());
    QCOMPARE(rows.size(), 2 + 2);
    QCOMPARE(rows[2].value(4), QString::number(cards[1]->GetRecogInfo().CANDIDATE_SIMILATY));
    QCOMPARE(rows[3].value(4), QString::number(cards[4]->GetRecogInfo().CANDIDATE_SIMILATY));
    QCOMPARE(rows[2].value(1), QString::fromStdString(cards[1]->GetRecogInfo().CANDIDATE_TIME));
}

void tst_RecognitionSearchWnd::chooserOpensBesideTheDeviceButton()
{
    auto page = makePage();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->Form().btnDevice->click();
    CFaceRecognitionTree* chooser = page->Chooser();
    QVERIFY(chooser->isVisible());
    // The chooser is placed in screen coordinates, so the button's corner is mapped to them first.
    const QPoint button = page->mapToGlobal(page->Form().btnDevice->mapTo(page.get(), QPoint()));
    // The chooser's corner lies 20 right of and 20 below the lower right corner of the button: a
    // button of 100 by 30 at (10, 10) puts it at (130, 60). It is 40 taller than the result list,
    // whose height the tree takes.
    QCOMPARE(chooser->geometry(), QRect(button.x() + page->Form().btnDevice->width() + 20,
                                        button.y() + page->Form().btnDevice->height() + 20, 220,
                                        page->Form().wgtContrastList->height() + 40));
    QCOMPARE(chooser->TreeCtrl()->height(), page->Form().wgtContrastList->height());
    QCOMPARE(page->ResultView()->size(), page->Form().wgtContrastList->size());
    choose(*page, {{kHall, -1}});
    QVERIFY(chooser->isHidden());
}

void tst_RecognitionSearchWnd::pageRegistersWithThePlatformAndTheDevicesWhileItLives()
{
    Sim::SimHalvikIntelligent* intelligent = m_site->HalvikSdk()->Intelligent();
    // Other registrations may exist, so the test compares with the number found at the start.
    const int before = intelligent->CallbackCount();
    QList<qlonglong> told;
    QObject receiver;
    {
        auto page = makePage();
        QCOMPARE(intelligent->CallbackCount(), before + 1);
        // A queued connection runs the lambda in the event loop of the receiver's thread, so the
        // list is filled on the test's thread whichever thread sends the signal.
        connect(
            page.get(), &CRecognitionSearchWnd::SignalUpdateDev, &receiver,
            [&](qlonglong id) { told << id; }, Qt::QueuedConnection);
        m_site->DeviceManager()->SetDeviceOnline(kHall, true); // no change
        m_site->DeviceManager()->SetDeviceOnline(kHall, false);
        m_site->DeviceManager()->SetDeviceChannels(kGate, {});
        m_site->DeviceManager()->RemoveDevice(kGate);
        // First the device manager finishes its notifications, then QTRY_COMPARE runs the event
        // loop that delivers the queued signals.
        m_site->DeviceManager()->WaitForNotifications();
        QTRY_COMPARE(told, (QList<qlonglong>{kHall, kGate}));
    }
    QCOMPARE(intelligent->CallbackCount(), before);
    // The page is gone from the observers: a later change reaches nobody.
    m_site->DeviceManager()->SetDeviceOnline(kHall, true);
    m_site->DeviceManager()->WaitForNotifications();
    m_site.reset(new Sim::SimSite(GateAndHallSite(2)));
    m_resources = m_site->Resources();
}

void tst_RecognitionSearchWnd::laterResourceListReplacesChooserGridAndObserver()
{
    // Two sites of its own, so the shared one stays as it is. The page is declared after them and
    // is therefore destroyed first, while both still exist.
    Sim::SimSite first(GateAndHallSite(2));
    Sim::SimSite second(GateAndHallSite(2));
    ResourceManagerList firstList = first.Resources();
    ResourceManagerList secondList = second.Resources();
    QList<qlonglong> told;
    QObject receiver;
    CRecognitionSearchWnd page(nullptr, m_db.get());
    connect(
        &page, &CRecognitionSearchWnd::SignalUpdateDev, &receiver,
        [&](qlonglong id) { told << id; }, Qt::QueuedConnection);
    page.SetResourceManager(&firstList);
    // A QPointer turns null when its object is deleted, so the two checks below show that the old
    // chooser and grid are really gone and not just hidden.
    const QPointer<CFaceRecognitionTree> firstChooser = page.Chooser();
    const QPointer<CContrastPicListView> firstGrid = page.ResultView();

    page.SetResourceManager(&secondList);
    QVERIFY(!firstChooser);
    QVERIFY(!firstGrid);
    QVERIFY(page.Chooser() && page.ResultView());
    QCOMPARE(page.Form().wgtContrastList->findChildren<CContrastPicListView*>().size(), 1);

    // Only the second site's devices reach the page, once each.
    first.DeviceManager()->RemoveDevice(kHall);
    first.DeviceManager()->WaitForNotifications();
    // The first site lost Hall and this one loses Gate, so an id of Hall in the list would point
    // to an observer left on the first site.
    second.DeviceManager()->RemoveDevice(kGate);
    second.DeviceManager()->WaitForNotifications();
    QTRY_COMPARE(told, QList<qlonglong>{kGate});
    // QTRY_COMPARE stops at the first match; running the queue once more would bring up a second
    // report of Gate.
    QCoreApplication::processEvents();
    QCOMPARE(told, QList<qlonglong>{kGate});
}

QTEST_MAIN(tst_RecognitionSearchWnd)
#include "tst_RecognitionSearchWnd.moc"
