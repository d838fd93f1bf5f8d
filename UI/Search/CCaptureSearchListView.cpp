#include "Search/CCaptureSearchListView.h"

#include "Search/CCaptureSearchListScene.h"
#include "Search/CDetectFaceSearchItem.h"

#include <UICommonMdl/CommonFun.h>

namespace Orlenta {
namespace {

const int kColumns = 4;
const int kRows = 5;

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
    m_pageSize = 20;
    emit sgnPerPageNumberChange(20);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const size_t index = size_t(kColumns * r + c);
            if (index >= m_records.size())
                break;
            auto* card = new CDetectFaceSearchItem(m_resources, &m_records[index]);
            card->setGeometry(0, 0, 335, 165);
            card->setPos(30 + 365 * c, 15 + 185 * r);
            connect(card, &CDetectFaceSearchItem::sgnItemSelected, this,
                    &CCaptureSearchListView::OnItemCheckedStateNotify);
            m_scene->addItem(card);
        }
    }
    m_laying = false;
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
    setSceneRect(0, 0, 1490, 935);
}

} // namespace Orlenta
