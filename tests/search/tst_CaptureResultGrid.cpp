/*
 * Drives the capture result grid with made-up records and checks what the user would see: card
 * positions, tick counts, painted text and the detail dialog. One shown view, built once in
 * initTestCase, serves all tests but the column test, which builds its own for each width. Each
 * test therefore starts with SetData, which replaces the cards left by the test before. Event
 * processing follows where the grid may lay the records out a second time, and only then are card
 * pointers collected.
 */
#include "Search/CCaptureSearchListScene.h"
#include "Search/CCaptureSearchListView.h"
#include "Search/CDetectFaceSearchItem.h"

#include "Common/PersonGraphicsTextItem.h"
#include "FaceEventViews/CCaptureDetailDlg.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace Orlenta;

namespace {

// Makes records whose index decides what a card has to show. Odd indexes get age 37 and even ones
// 0; the similarity runs 85, -1, 0 by index modulo 3; index 4 alone is a stranger. So record 1 has
// age 37 and similarity -1, and record 2 has 0 for both. The tests pick cards by these indexes, so
// a changed pattern changes their expectations.
std::vector<FaceData_info> records(int count, const QString& face)
{
    std::vector<FaceData_info> out;
    for (int i = 0; i < count; ++i) {
        FaceData_info r;
        r.DEVICE_CODE = 7;
        r.DEVICE_CHANNEL = 1;
        r.EVENTID = "7-" + std::to_string(i);
        r.CHANNELNAME = "Gate " + std::to_string(i);
        // The padding keeps the seconds at two digits, 04 for index 4, which holds for counts up
        // to 60.
        r.DETECTTIME = "2026-12-28 10:00:" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        r.DETECT_PICPATH = face.toStdString();
        r.AGE = i % 2 ? 37 : 0;
        r.SEARCH_CODE = i % 3 == 0 ? 85 : (i % 3 == 1 ? -1 : 0);
        r.STRANGER = i == 4;
        r.FACE_EXPRESS = "8+10";
        out.push_back(r);
    }
    return out;
}

// Collects the text of a card's direct text children. With visibleOnly false, hidden items count
// too, so a missing string proves that no item holds it at all. Callers use contains on the list,
// which compares whole strings: "0" does not match inside "2026-12-28 10:00:01".
QStringList texts(CDetectFaceSearchItem* card, bool visibleOnly)
{
    QStringList out;
    for (QGraphicsItem* child : card->childItems()) {
        auto* text = dynamic_cast<PersonGraphicsTextItem*>(child);
        if (text && (!visibleOnly || text->isVisible()))
            out << text->toPlainText();
    }
    return out;
}

} // namespace

// The members are destroyed in reverse order, so the view goes before the environment that holds
// the working folder with its face picture.
class tst_CaptureResultGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void laysOutAtMostTwentyCards_data();
    void laysOutAtMostTwentyCards();
    void columnsFollowTheWidth_data();
    void columnsFollowTheWidth();
    void cardShowsAgeSimilarityAndStranger();
    void clicksTickCardsAndCountThem();
    void doubleClickOpensTheDetailDialog();

private:
    QPoint centreOf(CDetectFaceSearchItem* card) const;
    void doubleClick(const QPoint& at);

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    QString m_face;
    std::unique_ptr<CCaptureSearchListView> m_view;
};

void tst_CaptureResultGrid::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>(true);
    QImage face(114, 142, QImage::Format_RGB32);
    face.fill(QColor(200, 160, 120));
    m_face = m_env->WorkDir() + QStringLiteral("/face.jpg");
    QVERIFY(face.save(m_face));
    // The view is built after the environment and has to be exposed before the tests send mouse
    // events to it. At 1500 wide it holds four columns, the last ending at 30 + 365 * 3 + 335 =
    // 1460.
    m_view = std::make_unique<CCaptureSearchListView>(nullptr);
    m_view->resize(1500, 960);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_CaptureResultGrid::laysOutAtMostTwentyCards_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("shown");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one short row") << 3 << 3;
    QTest::newRow("full page") << 20 << 20;
    // The 21st record gets no card, as a page holds at most 20.
    QTest::newRow("one too many") << 21 << 20;
}

void tst_CaptureResultGrid::laysOutAtMostTwentyCards()
{
    QFETCH(int, given);
    QFETCH(int, shown);
    QSignalSpy counts(m_view.get(), &CCaptureSearchListView::sgnItemsCheckedStateNotify);
    m_view->SetData(records(given, m_face));
    QCoreApplication::processEvents(); // the scene's growth lays the same records out again
    const QList<CDetectFaceSearchItem*> cards = m_view->Cards();
    QCOMPARE(cards.size(), shown);
    // Laying out cards must not send the tick count signal; it is kept for changes of the ticks.
    QCOMPARE(counts.count(), 0);
    for (int i = 0; i < cards.size(); ++i) {
        // Cards are 335 by 165 with gaps of 30 and 20, hence the steps of 365 and 185. Card 5 sits
        // in column 1 of row 1, at (395, 200).
        QCOMPARE(cards[i]->pos(), QPointF(30 + 365 * (i % 4), 15 + 185 * (i / 4)));
        QCOMPARE(cards[i]->size(), QSizeF(335, 165));
        QCOMPARE(cards[i]->data(1).toString(), QStringLiteral("7-%1").arg(i));
        QVERIFY(!cards[i]->IsChecked());
    }
}

void tst_CaptureResultGrid::columnsFollowTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("narrower than one card") << 200 << 1;
    QTest::newRow("two cards") << 800 << 2;
    // Two cards end at 30 + 365 + 335 = 730 and a third would end at 1095, so 800 and 960 both
    // give two columns.
    QTest::newRow("the capture page's") << 960 << 2;
    QTest::newRow("three cards") << 1200 << 3;
    // A fifth card would end at 1825 and fit into 2400, so this row shows that the columns stop at
    // four.
    QTest::newRow("wide") << 2400 << 4;
}

// Every card of a page lies whole inside the view's width; the rows follow the columns.
void tst_CaptureResultGrid::columnsFollowTheWidth()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    CCaptureSearchListView view(nullptr);
    view.resize(width, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetData(records(20, m_face));
    QCOMPARE(view.Columns(), columns);
    const QList<CDetectFaceSearchItem*> cards = view.Cards();
    QCOMPARE(cards.size(), 20);
    for (int i = 0; i < cards.size(); ++i)
        QCOMPARE(cards[i]->pos(), QPointF(30 + 365 * (i % columns), 15 + 185 * (i / columns)));
    // With one column at width 200 the card ends at 365, beyond the viewport, so the check applies
    // from two columns on.
    if (columns > 1)
        QVERIFY(view.mapFromScene(cards[columns - 1]->sceneBoundingRect().topRight()).x() <
                view.viewport()->width());

    // Widening the view lays the page out again in more columns.
    view.resize(2400, 700);
    QTRY_COMPARE(view.Columns(), 4);
    QCOMPARE(view.Cards().size(), 20);
    QCOMPARE(view.Cards()[3]->pos(), QPointF(30 + 365 * 3, 15));
}

void tst_CaptureResultGrid::cardShowsAgeSimilarityAndStranger()
{
    m_view->SetData(records(5, m_face));
    QCoreApplication::processEvents();
    const QList<CDetectFaceSearchItem*> cards = m_view->Cards();
    QVERIFY(!m_view->grab().isNull());                              // paints every card
    QVERIFY(!texts(cards[0], false).contains(QStringLiteral("0"))); // age 0: no age text
    QVERIFY(texts(cards[1], false).contains(QStringLiteral("37")));
    QVERIFY(texts(cards[0], true).contains(QStringLiteral("85%")));
    QVERIFY(!texts(cards[1], true).contains(QStringLiteral("-1%")));
    QVERIFY(!texts(cards[2], true).contains(QStringLiteral("0%")));
    // The detection time reads whole (the channel name stays within its own width).
    QVERIFY(texts(cards[1], true).contains(QStringLiteral("2026-12-28 10:00:01")));
    // The stranger band lies over the lower part of the face picture.
    auto render = [](CDetectFaceSearchItem* card) {
        QImage image(335, 165, QImage::Format_RGB32);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        card->paint(&painter, &option, nullptr);
        return image;
    };
    const QImage plain = render(cards[3]);
    const QImage stranger = render(cards[4]);
    // Both cards show the same face picture, so a point above the band must match while one inside
    // the band differs.
    QCOMPARE(plain.pixelColor(60, 60), stranger.pixelColor(60, 60));
    QVERIFY(plain.pixelColor(20, 140) != stranger.pixelColor(20, 140));
}

// Gives a viewport point 60 right and 80 down inside the card. The result holds only for the
// current scroll position, so scroll the card into view before calling.
QPoint tst_CaptureResultGrid::centreOf(CDetectFaceSearchItem* card) const
{
    return m_view->mapFromScene(card->mapToScene(QPointF(60, 80)));
}

// As a mouse does it: press, release, the double-click press, release.
void tst_CaptureResultGrid::doubleClick(const QPoint& at)
{
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, at);
}

void tst_CaptureResultGrid::clicksTickCardsAndCountThem()
{
    m_view->SetData(records(20, m_face));
    QCoreApplication::processEvents();
    QSignalSpy counts(m_view.get(), &CCaptureSearchListView::sgnItemsCheckedStateNotify);
    QList<CDetectFaceSearchItem*> cards = m_view->Cards();
    for (int i : {0, 5, 9}) {
        m_view->ensureVisible(cards[i]);
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, centreOf(cards[i]));
    }
    QCOMPARE(counts.count(), 3);
    QCOMPARE(counts.last().at(0).toInt(), 3);
    // The signal carries the ticked count and then the unticked one: 3 + 17 make the 20 cards.
    QCOMPARE(counts.last().at(1).toInt(), 17);
    QVERIFY(cards[5]->IsChecked() && cards[5]->isSelected());
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, centreOf(cards[5]));
    QCOMPARE(counts.last().at(0).toInt(), 2);
    QVERIFY(!cards[5]->IsChecked());
    // Paint brings the tick in line with the selection.
    cards[7]->setSelected(true);
    // Grabbing forces a paint, and the tick is compared only after it because setSelected alone
    // does not promise it.
    m_view->grab();
    QVERIFY(cards[7]->IsChecked());
    // A layout starts every card unticked.
    m_view->Refresh();
    for (CDetectFaceSearchItem* card : m_view->Cards())
        QVERIFY(!card->IsChecked());
}

void tst_CaptureResultGrid::doubleClickOpensTheDetailDialog()
{
    std::vector<FaceData_info> shown = records(2, m_face);
    // Record 1 loses its face path and record 0 keeps it, so the two double clicks cover both
    // outcomes.
    shown[1].DETECT_PICPATH.clear();
    m_view->SetData(shown);
    QCoreApplication::processEvents();
    QList<CDetectFaceSearchItem*> cards = m_view->Cards();

    int dialogs = 0;
    bool cardStayedDuringDialog = false;
    // While the dialog runs, a new page arrives and the grid is laid out again.
    auto closeSoon = [&] {
        // The timer has to be started before the double click, since the modal dialog runs its own
        // event loop and the test gets no turn until it closes. The lambda refers to locals of
        // this function, so it must fire before the function returns.
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<CCaptureDetailDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++dialogs;
            // This replaces the cards, the double-clicked one included, while its dialog is still
            // open.
            m_view->SetData(records(3, m_face));
            cardStayedDuringDialog = true;
            dialog->reject();
        });
    };
    closeSoon();
    doubleClick(centreOf(cards[1]));
    // Waiting longer than the 50 ms timer makes sure it has fired and found no dialog.
    QTest::qWait(200);
    QCOMPARE(dialogs, 0); // no face picture: no dialog

    closeSoon();
    doubleClick(centreOf(cards[0]));
    QTRY_COMPARE(dialogs, 1);
    QVERIFY(cardStayedDuringDialog);
    QTRY_COMPARE(m_view->Cards().size(), 3);
}

QTEST_MAIN(tst_CaptureResultGrid)
#include "tst_CaptureResultGrid.moc"
