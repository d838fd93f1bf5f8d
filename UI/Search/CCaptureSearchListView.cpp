#include "Search/CCaptureSearchListView.h"

#include "Search/CCaptureSearchListScene.h"
#include "Search/CDetectFaceSearchItem.h"

#include <UICommonMdl/CommonFun.h>

#include <QScrollBar>

#include <algorithm>

namespace Orlenta {
namespace {

const int kMaxColumns = 4;
const int kPageSize = 20;
const int kLeft = 30;
const int kTop = 15;
const int kCardWidth = 335;
const int kCardHeight = 165;
const int kColumnStep = 365;
const int kRowStep = 185;

} // namespace

CCaptureSearchListView::CCaptureSearchListView(ResourceManagerList* resources, QWidget* parent)
    : QGraphicsView(parent), m_resources(resources), m_scene(new CCaptureSearchListScene(this))
{
    setScene(m_scene);
    connect(m_scene, &QGraphicsScene::sceneRectChanged, this,
            &CCaptureSearchListView::OnSceneRectChanged);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
}

void CCaptureSearchListView::SetData(const std::vector<FaceData_info>& records, bool flag)
{
    m_records = records;
    m_flag = flag;
    OnSceneRectChanged(QRectF());
}

void CCaptureSearchListView::Refresh()
{
    OnSceneRectChanged(QRectF());
}

void CCaptureSearchListView::Clear()
{
    for (QGraphicsItem* item : m_scene->items()) {
        auto* card = dynamic_cast<CDetectFaceSearchItem*>(item);
        if (!card || card->parentItem())
            continue;
        m_scene->removeItem(card);
        // A card whose detail dialog is open is still running its double click.
        if (card->IsDialogRunning())
            card->DeleteWhenDialogCloses();
        else
            delete card;
    }
}

QList<CDetectFaceSearchItem*> CCaptureSearchListView::Cards() const
{
    QList<CDetectFaceSearchItem*> cards;
    for (QGraphicsItem* item : m_scene->items(Qt::AscendingOrder)) {
        auto* card = dynamic_cast<CDetectFaceSearchItem*>(item);
        if (card && !card->parentItem())
            cards.append(card);
    }
    return cards;
}

void CCaptureSearchListView::OnSceneRectChanged(const QRectF&)
{
    // Adding cards grows the scene, which calls this again; that layout would be the same.
    if (m_laying)
        return;
    m_laying = true;
    Clear();
    m_pageSize = kPageSize;
    emit sgnPerPageNumberChange(kPageSize);
    m_columns = ColumnsFor(CardsWidth());
    const int count = std::min<int>(kPageSize, int(m_records.size()));
    for (int index = 0; index < count; ++index)
        PlaceCard(index);
    UpdateSceneRect();
    m_laying = false;
}

void CCaptureSearchListView::AddCard(const FaceData_info& record)
{
    if (int(m_records.size()) >= kPageSize)
        return;
    m_records.push_back(record);
    m_laying = true;
    PlaceCard(int(m_records.size()) - 1);
    m_laying = false;
}

void CCaptureSearchListView::PlaceCard(int index)
{
    auto* card = new CDetectFaceSearchItem(m_resources, &m_records[size_t(index)]);
    card->setGeometry(0, 0, kCardWidth, kCardHeight);
    card->setPos(kLeft + kColumnStep * (index % m_columns), kTop + kRowStep * (index / m_columns));
    connect(card, &CDetectFaceSearchItem::sgnItemSelected, this,
            &CCaptureSearchListView::OnItemCheckedStateNotify);
    m_scene->addItem(card);
}

int CCaptureSearchListView::ColumnsFor(int width)
{
    // A column takes its card and the gap before it; the first gap is the left margin.
    return std::clamp(width / kColumnStep, 1, kMaxColumns);
}

int CCaptureSearchListView::CardsWidth() const
{
    return contentsRect().width() - verticalScrollBar()->sizeHint().width();
}

void CCaptureSearchListView::UpdateSceneRect()
{
    // With all four columns this is (0, 0, 1490, 935): five rows and the margins.
    const int rows = std::max(5, (kPageSize + m_columns - 1) / m_columns);
    const QRectF rect(0, 0, kLeft + kColumnStep * m_columns, kRowStep * rows + 10);
    // The scene keeps this rectangle too, so that a card added later does not grow it into
    // another layout of every card.
    m_scene->setSceneRect(rect);
    setSceneRect(rect);
}

void CCaptureSearchListView::OnItemCheckedStateNotify(bool)
{
    int checked = 0;
    int unchecked = 0;
    for (CDetectFaceSearchItem* card : Cards())
        ++(card->IsChecked() ? checked : unchecked);
    emit sgnItemsCheckedStateNotify(checked, unchecked);
}

void CCaptureSearchListView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (ColumnsFor(CardsWidth()) != m_columns)
        Refresh();
    else
        UpdateSceneRect();
}

} // namespace Orlenta
