#include "Search/CDetectFacePicWgt.h"

#include "Search/CDetectFacePicItem.h"
#include "Search/CDetectFacePicScene.h"

#include <UICommonMdl/CommonFun.h>

#include <QGraphicsView>
#include <QScrollBar>

namespace Orlenta {

CDetectFacePicWgt::CDetectFacePicWgt(QWidget* parent)
    : QWidget(parent), m_view(new QGraphicsView(this)), m_scene(new CDetectFacePicScene(this))
{
    m_scene->setBackgroundBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    m_view->setScene(m_scene);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setAlignment(Qt::AlignLeft);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->horizontalScrollBar()->setFixedHeight(5);
    connect(m_scene, &CDetectFacePicScene::signalPicSelect, this,
            &CDetectFacePicWgt::signalPicSelect);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
}

void CDetectFacePicWgt::AddPic(const QString& path)
{
    const int n = GetPicCount();
    const int row = n / 3;
    const int column = n % 3;
    auto* item = new CDetectFacePicItem(path);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    const int x = 55 * column + 5 * (column + 1);
    m_view->setSceneRect(0, 0, x, 300);
    const int y = 69 * (row + 1) - 60;
    item->setPos(x, y);
    m_scene->addItem(item);
}

void CDetectFacePicWgt::Clear()
{
    const QSignalBlocker blocker(m_scene);
    m_scene->clear();
}

QString CDetectFacePicWgt::GetSelectedPicPath() const
{
    for (QGraphicsItem* item : m_scene->items(Qt::AscendingOrder)) {
        auto* crop = dynamic_cast<CDetectFacePicItem*>(item);
        if (crop && crop->isSelected())
            return crop->GetPicPath();
    }
    return QString();
}

int CDetectFacePicWgt::GetPicCount() const
{
    return m_scene->items().size();
}

void CDetectFacePicWgt::SetViewSize(int w, int h)
{
    m_view->setGeometry(0, 0, w, h);
}

void CDetectFacePicWgt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect contents = contentsRect();
    m_scene->setSceneRect(0, 0, contents.width(), contents.height());
}

} // namespace Orlenta
