#include "Common/CCardPicture.h"
#include "Common/FaceData_info.h"
#include "Common/FaceEventMetaTypes.h"
#include "Common/LocalText.h"
#include "Common/RecogInfo_e.h"
#include "FaceEventViews/CFaceCandidatePics.h"
#include "FaceEventViews/CFaceCaptureItem.h"
#include "FaceEventViews/CFaceDetectPicScene.h"
#include "FaceEventViews/CFaceDetectPicView.h"
#include "FaceEventViews/CFaceRecogPicItem.h"
#include "FaceEventViews/CGraphicsLayout.h"
#include "FaceEventViews/FaceDetailRequest.h"
#include "TestEnvironment.h"

#include <UICommonMdl/CommonFun.h>

#include <QGraphicsRectItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSemaphore>
#include <QThreadPool>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>

Q_DECLARE_METATYPE(std::string)

using Orlenta::CFaceDetectPicScene;
using Orlenta::CFaceDetectPicView;
using Orlenta::CFaceRecogPicItem;
using Orlenta::FaceDetailRequest;

namespace {

FaceData_info captureRecord(const std::string& eventId, const std::string& face,
                            const std::string& scene)
{
    FaceData_info record;
    record.EVENTID = eventId;
    record.DETECT_PICPATH = face;
    record.DETECT_GLOBALPICPATH = scene;
    record.EVENTTYPE = 0;
    return record;
}

RecogInfo_e recogInfo(const std::string& eventId)
{
    RecogInfo_e info;
    info.EVENTID = eventId;
    info.CANDIDATE_GROUPNAME = "Visitors";
    return info;
}

// A face-like test picture: a coloured head on a darker background.
QString drawFace(const QString& path, const QColor& skin, int seed)
{
    QImage image(102, 133, QImage::Format_RGB32);
    image.fill(skin.darker(300));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(skin.darker(160));
    painter.drawRoundedRect(QRectF(6, 96, 90, 50), 30, 30);
    painter.setBrush(skin);
    painter.drawEllipse(QRectF(26, 22, 50, 64));
    painter.setBrush(QColor(40, 30, 25));
    painter.drawChord(QRectF(24, 16, 54, 40), 0, 180 * 16);
    painter.drawEllipse(QRectF(38, 48, 6 + seed % 2, 5));
    painter.drawEllipse(QRectF(58, 48, 6, 5));
    painter.setPen(QPen(QColor(120, 50, 50), 2));
    painter.drawArc(QRectF(42, 60 + seed % 3, 18, 10), 200 * 16, 140 * 16);
    painter.end();
    image.save(path, "PNG");
    return path;
}

/// The cards of a list in its scene (the layout's own holder items aside).
int cardsIn(const QGraphicsScene* scene)
{
    const QList<QGraphicsItem*> items = scene->items();
    return int(std::count_if(items.begin(), items.end(), [](const QGraphicsItem* item) {
        return item->data(Orlenta::FaceCardKindRole).isValid();
    }));
}

struct PressedDetail
{
    int captureCount = 0;
    int candidateCount = 0;
    std::string eventId;
    FaceData_info record;
    ResourceManagerList* resources = nullptr;
    QWidget* parent = nullptr;
};

} // namespace

class tst_FacePicList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        RegisterFaceEventMetaTypes();
        m_env.reset(new TestSupport::TestEnvironment);
        UICommonMdl::CommonFun::SetCurrentSkin(QStringLiteral("DustyBlue"));
        QVERIFY(m_env->WriteConfigFile("SystemConfig.ini",
                                       "[NormalConfig]\nAgeValid=true\nSexValid=true\n"
                                       "ExpressValid=true\nGlassValid=true\n"));
    }

    void detailRequest_data();
    void detailRequest();
    void newestOnTop();
    void addingRules();
    void keepsAtMost1001Cards();
    void orderHoldsAcrossTheLimit();
    void newestCardShownWhole_data();
    void newestCardShownWhole();
    void startsAgainAfterClearing();
    void bottomAlignment();
    void pressOpensDetail_data();
    void pressOpensDetail();
    void repaintsWhatChanged();
    void screenshot();

private:
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
};

void tst_FacePicList::detailRequest_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<FaceData_info>("record");
    QTest::addColumn<bool>("pressChild");
    QTest::addColumn<int>("dialog");

    const FaceData_info full = captureRecord("1", "f.jpg", "s.jpg");
    QTest::newRow("capture card") << 0 << full << false << int(FaceDetailRequest::CaptureDetail);
    QTest::newRow("capture card without face picture")
        << 0 << captureRecord("1", "", "s.jpg") << false << int(FaceDetailRequest::None);
    QTest::newRow("capture card without scene picture")
        << 0 << captureRecord("1", "f.jpg", "") << false << int(FaceDetailRequest::None);
    QTest::newRow("item without record")
        << -1 << FaceData_info() << false << int(FaceDetailRequest::None);
    QTest::newRow("recognition card")
        << 1 << FaceData_info() << false << int(FaceDetailRequest::CandidateDetail);
    QTest::newRow("child of a recognition card")
        << 1 << FaceData_info() << true << int(FaceDetailRequest::CandidateDetail);
    QTest::newRow("child of a capture card")
        << 0 << full << true << int(FaceDetailRequest::CaptureDetail);
    QTest::newRow("unknown kind") << 7 << full << false << int(FaceDetailRequest::None);
}

void tst_FacePicList::detailRequest()
{
    QFETCH(int, kind);
    QFETCH(FaceData_info, record);
    QFETCH(bool, pressChild);
    QGraphicsRectItem card(0, 0, 10, 10);
    card.setData(Orlenta::FaceCardEventIdRole, QStringLiteral("31420240101000000"));
    if (kind >= 0)
        card.setData(Orlenta::FaceCardKindRole, kind);
    if (kind == 0 || kind == 7)
        card.setData(Orlenta::FaceCardRecordRole, QVariant::fromValue(record));
    auto* child = new QGraphicsSimpleTextItem(QStringLiteral("x"), &card);

    const FaceDetailRequest request =
        FaceDetailRequest::ForItem(pressChild ? static_cast<QGraphicsItem*>(child) : &card);
    QTEST(int(request.dialog), "dialog");
    if (request.dialog != FaceDetailRequest::None)
        QCOMPARE(request.eventId, std::string("31420240101000000"));
    if (request.dialog == FaceDetailRequest::CaptureDetail)
        QCOMPARE(request.record.DETECT_PICPATH, record.DETECT_PICPATH);
    QCOMPARE(int(FaceDetailRequest::ForItem(nullptr).dialog), int(FaceDetailRequest::None));
}

void tst_FacePicList::newestOnTop()
{
    CFaceDetectPicView view;
    view.resize(240, 500);
    view.InitScene();
    CGraphicsLayout layout(0, &view);
    QCOMPARE(view.alignment(), Qt::AlignTop);
    const int left = layout.LeftOffset();
    const int top = layout.TopOffset();
    const int spacing = layout.Spacing();

    QList<CFaceCaptureItem*> cards;
    for (int i = 0; i < 3; ++i) {
        cards << new CFaceCaptureItem(QString(), captureRecord(std::to_string(i), "", ""));
        QCOMPARE(layout.AppendItem(cards.last()), i);
    }
    QCOMPARE(cards[2]->scenePos(), QPointF(view.viewport()->rect().x() + left, top));
    QCOMPARE(cards[1]->scenePos(), QPointF(left, top + 165 + spacing));
    QCOMPARE(cards[0]->scenePos(), QPointF(left, top + 2 * (165 + spacing)));
    const QRectF sceneRect = view.scene()->sceneRect();
    QCOMPARE(sceneRect.width(), qreal(view.viewport()->width()));
    QCOMPARE(sceneRect.height(), qreal(top + 3 * (165 + spacing)));
    QCOMPARE(layout.Items(), (QList<QGraphicsItem*>{cards[0], cards[1], cards[2]}));
    QCOMPARE(layout.ItemAtPoint(QPointF(left + 10, top + 10)), cards[2]);
    QCOMPARE(layout.ItemAtPoint(QPointF(left + 10, top + 170 + spacing)), cards[1]);
    QVERIFY(!layout.ItemAtPoint(QPointF(left + 230, top + 10)));
}

void tst_FacePicList::addingRules()
{
    CGraphicsLayout noScene(1, nullptr);
    QGraphicsRectItem loose(0, 0, 10, 10);
    QCOMPARE(noScene.AppendItem(&loose), -1);

    CFaceDetectPicView view;
    CGraphicsLayout beforeScene(1, &view);
    QCOMPARE(view.alignment(), Qt::AlignBottom);
    QCOMPARE(beforeScene.AppendItem(&loose), -1);
    QCOMPARE(beforeScene.Count(), 0);

    view.InitScene();
    CGraphicsLayout layout(0, &view);
    QCOMPARE(layout.AppendItem(nullptr), -1);
    auto* first = new CFaceCaptureItem(QString(), captureRecord("a", "", ""));
    auto* second = new CFaceCaptureItem(QString(), captureRecord("b", "", ""));
    QCOMPARE(layout.AppendItem(first), 0);
    QCOMPARE(layout.AppendItem(second), 1);
    QCOMPARE(layout.AppendItem(first), 0);
    QCOMPARE(layout.Count(), 2);
    QCOMPARE(layout.ItemAt(1), second);
    QVERIFY(!layout.ItemAt(2));
    QVERIFY(!layout.ItemAt(-1));
    QCOMPARE(layout.InsertItem(0, &loose), -1);
    QCOMPARE(layout.RemoveItem(first), -1);
    QCOMPARE(layout.Count(), 2);

    layout.Clear();
    QCOMPARE(layout.Count(), 0);
    QCOMPARE(layout.IndexOf(first), -1);
    QCOMPARE(cardsIn(view.scene()), 2);
}

void tst_FacePicList::keepsAtMost1001Cards()
{
    CFaceDetectPicView view;
    view.resize(240, 500);
    view.InitScene();
    CGraphicsLayout layout(0, &view);
    QList<QPointer<CFaceCaptureItem>> cards;
    for (int i = 0; i < 1002; ++i) {
        cards << new CFaceCaptureItem(QString(), captureRecord(std::to_string(i), "", ""));
        QCOMPARE(layout.AppendItem(cards.last()), std::min(i, 1000));
    }
    // The dropped card left the scene at once and is freed by the event loop.
    QVERIFY(cards.first() && !cards.first()->scene());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(cards.first().isNull());
    QVERIFY(!cards.at(1).isNull());
    QCOMPARE(layout.Count(), 1001);
    QCOMPARE(cardsIn(view.scene()), 1001);
    QCOMPARE(layout.ItemAt(0), cards.at(1).data());
    QCOMPARE(cards.last()->scenePos().y(), qreal(layout.TopOffset()));
    QCOMPARE(cards.at(1)->scenePos().y(), layout.TopOffset() + 1000.0 * (165 + layout.Spacing()));
}

void tst_FacePicList::orderHoldsAcrossTheLimit()
{
    // Cards of different heights: each sits its newer neighbour's height and the spacing below
    // that neighbour, also after the oldest ones were dropped.
    CFaceDetectPicView view;
    view.resize(240, 500);
    view.InitScene();
    CGraphicsLayout layout(0, &view);
    const qreal heights[] = {50, 30, 40, 165};
    for (int i = 0; i < CGraphicsLayout::kMaxItems + 70; ++i) {
        auto* card = new QGraphicsRectItem(0, 0, 80, heights[i % 4]);
        card->setPen(Qt::NoPen);
        card->setData(Orlenta::FaceCardKindRole, i);
        QCOMPARE(layout.AppendItem(card), std::min(i, CGraphicsLayout::kMaxItems - 1));
    }
    QCOMPARE(layout.Count(), CGraphicsLayout::kMaxItems);
    QCOMPARE(cardsIn(view.scene()), CGraphicsLayout::kMaxItems);
    QCOMPARE(layout.ItemAt(0)->data(Orlenta::FaceCardKindRole).toInt(), 70);
    QGraphicsItem* newer = layout.ItemAt(layout.Count() - 1);
    QCOMPARE(newer->scenePos(), QPointF(layout.LeftOffset(), layout.TopOffset()));
    for (int i = layout.Count() - 2; i >= 0; --i) {
        QGraphicsItem* item = layout.ItemAt(i);
        const qreal expected =
            newer->scenePos().y() + newer->boundingRect().height() + layout.Spacing();
        QCOMPARE(item->scenePos(), QPointF(layout.LeftOffset(), expected));
        newer = item;
    }
    QCOMPARE(layout.ItemAtPoint(QPointF(layout.LeftOffset() + 5, layout.TopOffset() + 5)),
             layout.ItemAt(layout.Count() - 1));
}

void tst_FacePicList::newestCardShownWhole_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("scrolledDown");
    QTest::newRow("short list") << 2 << false;
    QTest::newRow("long list at the top") << 20 << false;
    QTest::newRow("operator scrolled down") << 20 << true;
    QTest::newRow("full list, scrolled down") << CGraphicsLayout::kMaxItems << true;
}

void tst_FacePicList::newestCardShownWhole()
{
    QFETCH(int, before);
    QFETCH(bool, scrolledDown);
    CFaceDetectPicView view;
    view.resize(260, 500);
    view.InitScene();
    CGraphicsLayout layout(0, &view);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (int i = 0; i < before; ++i)
        layout.AppendItem(
            new CFaceCaptureItem(QString(), captureRecord(std::to_string(i), "", "")));
    QCoreApplication::processEvents();
    if (scrolledDown)
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());

    // As the live preview does on every card.
    auto* newest = new CFaceCaptureItem(QString(), captureRecord("new", "", ""));
    layout.AppendItem(newest);
    view.centerOn(0, 0);
    QCoreApplication::processEvents();
    const QRect shown = view.mapFromScene(newest->sceneBoundingRect()).boundingRect();
    QVERIFY2(view.viewport()->rect().contains(shown), "the newest card is shown whole");
    QCOMPARE(shown.top(), layout.TopOffset());
    QVERIFY(!view.horizontalScrollBar()->isVisible());
}

void tst_FacePicList::startsAgainAfterClearing()
{
    CFaceDetectPicView view;
    view.resize(240, 500);
    view.InitScene();
    CGraphicsLayout layout(0, &view);
    auto* older = new CFaceCaptureItem(QString(), captureRecord("a", "", ""));
    auto* newer = new CFaceCaptureItem(QString(), captureRecord("b", "", ""));
    layout.AppendItem(older);
    layout.AppendItem(newer);
    const QPointF olderAt = older->scenePos();
    const QPointF newerAt = newer->scenePos();

    // Forgotten cards stay where they are; the next card starts the list again at the top.
    layout.Clear();
    auto* next = new CFaceCaptureItem(QString(), captureRecord("c", "", ""));
    QCOMPARE(layout.AppendItem(next), 0);
    QCOMPARE(next->scenePos(), newerAt);
    QCOMPARE(older->scenePos(), olderAt);
    QCOMPARE(layout.Items(), QList<QGraphicsItem*>{next});

    // A cleared scene took the listed cards with it, also those of a full list: the list
    // starts again.
    for (int i = layout.Count(); i < CGraphicsLayout::kMaxItems; ++i)
        layout.AppendItem(new QGraphicsRectItem(0, 0, 80, 40));
    view.scene()->clear();
    auto* afterClear = new CFaceCaptureItem(QString(), captureRecord("d", "", ""));
    QCOMPARE(layout.AppendItem(afterClear), 0);
    QCOMPARE(layout.Count(), 1);
    QCOMPARE(afterClear->scene(), view.scene());
    QCOMPARE(afterClear->scenePos(), newerAt);
}

void tst_FacePicList::bottomAlignment()
{
    CFaceDetectPicView view;
    view.resize(240, 600);
    view.InitScene();
    CGraphicsLayout layout(1, &view);
    auto* older = new CFaceCaptureItem(QString(), captureRecord("a", "", ""));
    auto* newer = new CFaceCaptureItem(QString(), captureRecord("b", "", ""));
    layout.AppendItem(older);
    layout.AppendItem(newer);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const int viewportHeight = view.viewport()->height();
    const QPoint newerTop = view.mapFromScene(newer->scenePos());
    const QPoint olderBottom = view.mapFromScene(older->scenePos() + QPointF(0, 165));
    QVERIFY2(newerTop.y() > viewportHeight - 2 * 171 - 10, "the short list sits at the bottom");
    QVERIFY(olderBottom.y() <= viewportHeight);
    QVERIFY(newerTop.y() < view.mapFromScene(older->scenePos()).y());
}

void tst_FacePicList::pressOpensDetail_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("captures");
    QTest::addColumn<int>("candidates");
    QTest::addColumn<std::string>("eventId");

    // Cards laid out newest first: recognition card (top), capture card without a scene picture,
    // capture card with both pictures (bottom).
    QTest::newRow("capture card") << QPointF(60, 4 + 2 * 171 + 60) << 1 << 0 << std::string("100");
    QTest::newRow("capture card without scene picture")
        << QPointF(60, 4 + 171 + 60) << 0 << 0 << std::string();
    QTest::newRow("recognition card") << QPointF(60, 60) << 0 << 1 << std::string("300");
    QTest::newRow("library name on a recognition card")
        << QPointF(4 + 24, 4 + 150) << 0 << 1 << std::string("300");
    QTest::newRow("empty space") << QPointF(60, 4 + 3 * 171 + 40) << 0 << 0 << std::string();
}

void tst_FacePicList::pressOpensDetail()
{
    QFETCH(QPointF, point);
    ResourceManagerList resources;
    CFaceDetectPicView view;
    view.resize(240, 700);
    view.SetResourceManager(&resources);
    view.InitScene();
    CFaceDetectPicScene* scene = view.GetScene();
    QVERIFY(scene);
    QCOMPARE(scene->parent(), &view);
    QCOMPARE(scene->GetResourceManager(), &resources);
    CGraphicsLayout layout(0, &view);
    auto* full = new CFaceCaptureItem(QString(), captureRecord("100", "f.jpg", "s.jpg"));
    layout.AppendItem(full);
    layout.AppendItem(new CFaceCaptureItem(QString(), captureRecord("200", "f.jpg", "")));
    auto* recog = new CFaceRecogPicItem(recogInfo("300"));
    layout.AppendItem(recog);

    // Record the requests in place of opening the modal dialogs.
    disconnect(scene, &CFaceDetectPicScene::sgnCaptureDetailRequested, nullptr, nullptr);
    disconnect(scene, &CFaceDetectPicScene::sgnCandidateDetailRequested, nullptr, nullptr);
    PressedDetail pressed;
    connect(scene, &CFaceDetectPicScene::sgnCaptureDetailRequested,
            [&pressed](ResourceManagerList* list, const std::string& eventId,
                       const FaceData_info& record, QWidget* parent) {
                ++pressed.captureCount;
                pressed.resources = list;
                pressed.eventId = eventId;
                pressed.record = record;
                pressed.parent = parent;
            });
    connect(scene, &CFaceDetectPicScene::sgnCandidateDetailRequested,
            [&pressed](ResourceManagerList* list, const std::string& eventId, QWidget* parent) {
                ++pressed.candidateCount;
                pressed.resources = list;
                pressed.eventId = eventId;
                pressed.parent = parent;
            });
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(point));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(point));

    QTEST(pressed.captureCount, "captures");
    QTEST(pressed.candidateCount, "candidates");
    QTEST(pressed.eventId, "eventId");
    if (pressed.captureCount + pressed.candidateCount > 0) {
        QCOMPARE(pressed.resources, &resources);
        QCOMPARE(pressed.parent, view.viewport());
    }
    if (pressed.captureCount)
        QCOMPARE(pressed.record.DETECT_GLOBALPICPATH, std::string("s.jpg"));
    // Pressing never selects a card of these lists.
    QVERIFY(!recog->isSelected());
    QVERIFY(!full->isSelected());
    QVERIFY(scene->selectedItems().isEmpty());
}

namespace {

/// The regions a widget was asked to paint.
class PaintRecorder : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
    QList<QRegion> regions;
};

} // namespace

void tst_FacePicList::repaintsWhatChanged()
{
    const QString face = m_env->WorkDir() + "/repainted.png";
    QImage picture(40, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(face));
    ResourceManagerList resources;
    CFaceDetectPicView view;
    view.resize(240, 250);
    // A bar that comes and goes would repaint the whole list by itself.
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.SetResourceManager(&resources);
    view.InitScene();
    CGraphicsLayout layout(0, &view);
    layout.AppendItem(new CFaceCaptureItem(QString(), captureRecord("1", "", "")));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    PaintRecorder recorder;
    view.viewport()->installEventFilter(&recorder);

    // The pool is kept busy so that the new card's picture comes after its first paint.
    QThreadPool* pool = CCardPicture::DecodePool();
    QSemaphore held;
    for (int i = 0; i < pool->maxThreadCount(); ++i)
        pool->start([&held] { held.acquire(); });

    // A new card is painted, and the one it pushed down with it.
    auto* card = new CFaceCaptureItem(QString(), captureRecord("2", face.toStdString(), ""));
    layout.AppendItem(card);
    QTRY_VERIFY(!recorder.regions.isEmpty());
    const QRect shown = view.mapFromScene(card->sceneBoundingRect()).boundingRect();
    QVERIFY(recorder.regions.last().contains(shown));

    // Its picture repaints that card alone.
    recorder.regions.clear();
    held.release(pool->maxThreadCount());
    pool->waitForDone();
    QTRY_VERIFY(!recorder.regions.isEmpty());
    QVERIFY(shown.adjusted(-2, -2, 2, 2).contains(recorder.regions.last().boundingRect()));
    const QRect pictureRect =
        view.mapFromScene(card->mapRectToScene(QRectF(9, 10, 102, 133))).boundingRect();
    QCOMPARE(view.viewport()->grab().toImage().pixelColor(pictureRect.center()), QColor(Qt::red));

    // What a scroll brings into view is painted at once.
    recorder.regions.clear();
    QVERIFY(view.verticalScrollBar()->maximum() > 0);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    QTRY_VERIFY(!recorder.regions.isEmpty());
}

void tst_FacePicList::screenshot()
{
    const QColor skins[] = {QColor(224, 172, 140), QColor(198, 134, 96),  QColor(241, 194, 160),
                            QColor(141, 85, 54),   QColor(230, 180, 150), QColor(170, 110, 80)};
    const char* const channels[] = {"Lobby",       "Gate 3 entrance, north side",
                                    "Car park B2", "Reception",
                                    "Stairs east", "Loading bay"};
    QWidget window;
    window.setStyleSheet(QStringLiteral("background: rgb(28, 31, 34);"));
    auto* row = new QHBoxLayout(&window);
    auto* captures = new CFaceDetectPicView(&window);
    auto* recognitions = new CFaceDetectPicView(&window);
    for (CFaceDetectPicView* view : {captures, recognitions}) {
        view->setFixedSize(236, 700);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->InitScene();
        row->addWidget(view);
    }
    CGraphicsLayout captureLayout(0, captures);
    CGraphicsLayout recognitionLayout(0, recognitions);
    // Cards arrive once the lists are on screen, as in the live preview.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString dir = m_env->WorkDir();
    for (int i = 0; i < 6; ++i) {
        FaceData_info record = captureRecord(std::to_string(i), "", "scene.jpg");
        record.DETECT_PICPATH =
            drawFace(dir + QStringLiteral("/face%1.png").arg(i), skins[i], i).toStdString();
        record.SEX = 1 + i % 2;
        record.AGE = 22 + 7 * i;
        record.CHANNELNAME = channels[i];
        record.DETECTTIME =
            QStringLiteral("2024-03-0%1 10:1%2:3%3").arg(1 + i % 3).arg(i).arg(i).toStdString();
        const int codes[][2] = {{2, 10}, {8, 1}, {9, 14}, {5, 10}, {11, 0}, {0, 0}};
        record.EXPRESS_CODES[0] = codes[i][0];
        record.EXPRESS_CODES[1] = codes[i][1];
        record.EXPRESS_COUNT = codes[i][0] ? (codes[i][1] ? 2 : 1) : 0;
        record.STRANGER = i % 3 == 1;
        captureLayout.AppendItem(new CFaceCaptureItem(QString(), record));

        RecogInfo_e info;
        info.EVENTID = std::to_string(100 + i);
        info.DETECT_PICPATH = record.DETECT_PICPATH;
        info.CANDIDATE_PICPATH =
            drawFace(dir + QStringLiteral("/candidate%1.png").arg(i), skins[i].lighter(110), i + 1)
                .toStdString();
        info.CANDIDATE_NAME = Orlenta::ToLocal8Bit(i % 2 ? QStringLiteral("Zhang San")
                                                         : QStringLiteral("Wang Xiaoming"))
                                  .toStdString();
        info.CANDIDATE_GROUPNAME =
            Orlenta::ToLocal8Bit(i % 2 ? QStringLiteral("Staff")
                                       : QStringLiteral("Visitors of the east wing"))
                .toStdString();
        info.CANDIDATE_SIMILATY = 100 - 9 * i;
        info.CANDIDATE_TIME = record.DETECTTIME;
        auto* card = new CFaceRecogPicItem(info);
        card->SetCheckBoxVisible(i % 2 == 0);
        recognitionLayout.AppendItem(card);
        card->setSelected(i == 2);
    }
    // The cards' pictures are in; the first paint of a text item cuts its text, so the picture
    // shows the paint after it.
    CCardPicture::DecodePool()->waitForDone();
    QCoreApplication::sendPostedEvents();
    window.grab();
    const QPixmap shot = window.grab();
    QVERIFY(!shot.isNull());
    const QString file = TestSupport::OutputDir() + "/eventviews-face-cards.png";
    QVERIFY(shot.save(file, "PNG"));
    qInfo("screenshot: %s", qPrintable(file));
}

QTEST_MAIN(tst_FacePicList)
#include "tst_FacePicList.moc"
