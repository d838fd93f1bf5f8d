/*
 * Shows a tree view as a flat table whose cells can hold clickable pictures, and keeps a check box
 * in the header in step with the checks of column 0. layoutButtons alone decides where the
 * pictures lie: the delegate paints from it and the view uses it for hit tests and tool tips, so a
 * picture and its click area agree. The mouse handlers store the hovered and pressed cell and
 * role, and PixmapState turns them into the picture to paint. A press and a release on the same
 * picture end in SignalPixmapClicked.
 */
#include <ZtGUI/ZtTableView.h>

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <utility>
#include <vector>

namespace ZtGUI {
namespace {

const int kPixmapSpacing = 6;
// Room above and below the tallest part of a row (text, check box or operation picture).
const int kRowPadding = 5;

using ButtonRects = std::vector<std::pair<int, QRect>>;

/// The buttons of a cell, left to right, placed in the cell's rectangle.
ButtonRects layoutButtons(const QModelIndex& index, const QRect& cell, Qt::LayoutDirection dir)
{
    ButtonRects rects;
    std::vector<std::pair<int, QSize>> sizes;
    int width = 0;
    int height = 0;
    // A role without a pixmap value, or with a null normal picture, takes no room, so the later
    // buttons close the gap. The normal picture sets the size for all states.
    for (int role = struTreeViewData::PixmapRole1; role <= struTreeViewData::PixmapRole5; ++role) {
        const QVariant value = index.data(role);
        if (!value.canConvert<ItemPixmapValue>())
            continue;
        const QPixmap normal = value.value<ItemPixmapValue>().ForState(ItemPixmapValue::Normal);
        if (normal.isNull())
            continue;
        // Pixmap sizes are in device pixels: a picture 48 wide at ratio 2 takes up 24 in the
        // layout.
        const QSize size = normal.size() / normal.devicePixelRatio();
        // Spacing goes only between buttons: two pictures 16 wide need 16 + 6 + 16 = 38.
        width += (sizes.empty() ? 0 : kPixmapSpacing) + size.width();
        height = qMax(height, size.height());
        sizes.push_back({role, size});
    }
    if (sizes.empty())
        return rects;
    const QVariant align = index.data(struTreeViewData::PixmapAlignmentRole);
    const Qt::Alignment alignment =
        align.isValid() ? Qt::Alignment(align.toInt()) : Qt::Alignment(Qt::AlignCenter);
    // The buttons are aligned as one block. The layout direction mirrors the place of the block,
    // but the order inside it stays left to right.
    const QRect group = QStyle::alignedRect(dir, alignment, QSize(width, height), cell);
    int x = group.left();
    for (const auto& entry : sizes) {
        const QSize& size = entry.second;
        // Lower buttons are centred in the block: in a block 24 high, a button 16 high starts 4
        // below the top.
        rects.push_back(
            {entry.first, QRect(QPoint(x, group.top() + (height - size.height()) / 2), size)});
        x += size.width() + kPixmapSpacing;
    }
    return rects;
}

// Paints the pictures of a cell over its normal content and makes the row high enough for them.
// The view is both its parent and its source for the hovered and pressed state.
class PixmapDelegate : public QStyledItemDelegate
{
public:
    explicit PixmapDelegate(ZtTableView* view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The base class goes first, as its background and selection would cover the pictures.
        QStyledItemDelegate::paint(painter, option, index);
        for (const auto& button : layoutButtons(index, option.rect, option.direction)) {
            const ItemPixmapValue value = index.data(button.first).value<ItemPixmapValue>();
            painter->drawPixmap(button.second,
                                value.ForState(m_view->PixmapState(index, button.first)));
        }
    }

    /// As high as the cell's text, check box and operation pictures, with room around them.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        int content = option.fontMetrics.height();
        if (index.flags() & Qt::ItemIsUserCheckable) {
            QStyleOptionButton probe;
            content =
                qMax(content, m_view->style()
                                  ->subElementRect(QStyle::SE_CheckBoxIndicator, &probe, m_view)
                                  .height());
        }
        // Only the heights are read here, so an empty cell rectangle will do.
        for (const auto& button : layoutButtons(index, QRect(), option.direction))
            content = qMax(content, button.second.height());
        // A picture 24 high asks for at least 24 + 2 * 5 = 34; a larger hint from the base class
        // wins.
        size.setHeight(qMax(size.height(), content + 2 * kRowPadding));
        return size;
    }

private:
    ZtTableView* m_view;
};

/// Draws the check box of column 0 when the model asks for it; a click on it checks every row.
class CheckHeader : public QHeaderView
{
public:
    explicit CheckHeader(ZtTableView* view) : QHeaderView(Qt::Horizontal, view), m_view(view)
    {
        // A header created directly has no clickable sections by default.
        setSectionsClickable(true);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override
    {
        // The base class may leave the painter changed, so its state is restored before the check
        // box is drawn.
        painter->save();
        QHeaderView::paintSection(painter, rect, section);
        painter->restore();
        if (section != 0 || !hasCheckBox())
            return;
        QStyleOptionButton box;
        box.rect = checkRect(rect);
        box.state = QStyle::State_Enabled | (checked() ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, this);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // A press anywhere in section 0 toggles, not just one on the box. It does not reach
        // QHeaderView, so it starts neither sorting nor resizing there.
        if (hasCheckBox() && logicalIndexAt(event->pos()) == 0) {
            m_view->SetAllChecked(!checked());
            event->accept();
            return;
        }
        QHeaderView::mousePressEvent(event);
    }

private:
    // The model tells whether there is a check box and whether it is checked; the header stores
    // neither. A change therefore needs only a write to the model and a repaint.
    bool hasCheckBox() const
    {
        return model() && model()
                              ->headerData(0, Qt::Horizontal, struTreeViewData::HeaderCheckBoxRole)
                              .toBool();
    }
    bool checked() const
    {
        return model() &&
               model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    // The box sits 4 pixels from the left edge of the section and is centred in its height: a
    // section from 0 to 29 has its centre at 14, so a box 14 high starts at 7.
    QRect checkRect(const QRect& section) const
    {
        QStyleOptionButton probe;
        const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &probe, this);
        return QRect(section.left() + 4, section.center().y() - indicator.height() / 2,
                     indicator.width(), indicator.height());
    }

    ZtTableView* m_view;
};

} // namespace

ZtTableView::ZtTableView(QWidget* parent) : QTreeView(parent)
{
    // SignalPixmapClicked carries this type, and a queued connection can deliver it only if it is
    // registered.
    qRegisterMetaType<struTreeViewData::ZtItemDataRole>("ZtGUI::struTreeViewData::ZtItemDataRole");
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // The view takes the height of the first row for all rows, so taller pictures further down do
    // not make their rows higher.
    setUniformRowHeights(true);
    // Without tracking, move events come only while a button is held down, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setHeader(new CheckHeader(this));
    setItemDelegate(new PixmapDelegate(this));
}

void ZtTableView::setModel(QAbstractItemModel* newModel)
{
    // Setting the same model again keeps the present connections.
    if (newModel == model())
        return;
    // The old model may live on, and its changes must no longer touch the header.
    for (const QMetaObject::Connection& connection : m_modelConnections)
        disconnect(connection);
    m_modelConnections.clear();
    QTreeView::setModel(newModel);
    if (!newModel)
        return;
    m_modelConnections = {
        connect(newModel, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex&, const QVector<int>& roles) {
                    // A changed range that includes column 0 starts there, so the top left index
                    // is enough. An empty role list means that any role may have changed.
                    if (topLeft.column() == 0 &&
                        (roles.isEmpty() || roles.contains(Qt::CheckStateRole)))
                        syncHeaderCheck();
                }),
        connect(newModel, &QAbstractItemModel::rowsInserted, this, &ZtTableView::syncHeaderCheck),
        connect(newModel, &QAbstractItemModel::rowsRemoved, this, &ZtTableView::syncHeaderCheck),
        connect(newModel, &QAbstractItemModel::modelReset, this, &ZtTableView::syncHeaderCheck),
    };
}

// The result is in viewport coordinates, and empty if the cell has no picture for this role.
QRect ZtTableView::PixmapRect(const QModelIndex& index, int role) const
{
    for (const auto& button : layoutButtons(index, visualRect(index), layoutDirection())) {
        if (button.first == role)
            return button.second;
    }
    return {};
}

// The order of the tests sets the priority: disabled beats pressed, and pressed beats hover. A
// disabled table shows all its pictures as disabled.
int ZtTableView::PixmapState(const QModelIndex& index, int role) const
{
    if (!(index.flags() & Qt::ItemIsEnabled) || !isEnabled())
        return ItemPixmapValue::Disabled;
    if (m_pressRole == role && m_pressIndex == index)
        return ItemPixmapValue::Pressed;
    if (m_hoverRole == role && m_hoverIndex == index)
        return ItemPixmapValue::Hover;
    return ItemPixmapValue::Normal;
}

void ZtTableView::SetAllChecked(bool checked)
{
    QAbstractItemModel* m = model();
    if (!m)
        return;
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    // Each setData can emit dataChanged, which would make syncHeaderCheck walk all rows again for
    // every row. The flag holds that back, and the header is written once after the loop.
    m_checkingAll = true;
    for (int row = 0; row < m->rowCount(); ++row) {
        const QModelIndex index = m->index(row, 0);
        if (index.flags() & Qt::ItemIsUserCheckable)
            m->setData(index, state, Qt::CheckStateRole);
    }
    m_checkingAll = false;
    m->setHeaderData(0, Qt::Horizontal, state, Qt::CheckStateRole);
    header()->viewport()->update();
}

// Works out the header check from the top-level rows: with three checkable rows and two of them
// checked, the header is unchecked. A partially checked row counts as not checked.
void ZtTableView::syncHeaderCheck()
{
    QAbstractItemModel* m = model();
    if (m_checkingAll || !m ||
        !m->headerData(0, Qt::Horizontal, struTreeViewData::HeaderCheckBoxRole).toBool())
        return;
    int checkable = 0;
    bool all = true;
    for (int row = 0; row < m->rowCount(); ++row) {
        const QModelIndex index = m->index(row, 0);
        if (!(index.flags() & Qt::ItemIsUserCheckable))
            continue;
        ++checkable;
        all = all && index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    // The variable all stays true when no row is checkable, so the count is needed to leave the
    // header of such a table unchecked.
    const Qt::CheckState state = checkable > 0 && all ? Qt::Checked : Qt::Unchecked;
    // Writing only a real change avoids needless header signals and repaints.
    if (m->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() != state) {
        m->setHeaderData(0, Qt::Horizontal, state, Qt::CheckStateRole);
        header()->viewport()->update();
    }
}

// Returns 0 when there is no picture at the position, so 0 cannot serve as a picture role. The
// index is set to the cell there even without a picture, so callers must look at the role first.
int ZtTableView::pixmapRoleAt(const QPoint& pos, QModelIndex* index) const
{
    const QModelIndex at = indexAt(pos);
    if (index)
        *index = at;
    if (!at.isValid())
        return 0;
    for (const auto& button : layoutButtons(at, visualRect(at), layoutDirection())) {
        if (button.second.contains(pos))
            return button.first;
    }
    return 0;
}

void ZtTableView::setHover(const QModelIndex& index, int role)
{
    // Moves within one picture end here and cause no repaint.
    if (m_hoverIndex == index && m_hoverRole == role)
        return;
    m_hoverIndex = index;
    m_hoverRole = role;
    viewport()->update();
}

bool ZtTableView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        const QPoint pos = static_cast<QHelpEvent*>(event)->pos();
        QModelIndex index;
        if (const int role = pixmapRoleAt(pos, &index)) {
            // The tip of a picture is stored under the picture's role plus kToolTipOffset. If it
            // is empty, the base class shows the cell's own tip.
            const QString tip = index.data(role + struTreeViewData::kToolTipOffset).toString();
            if (!tip.isEmpty()) {
                // With the rectangle given, the tip goes away once the mouse leaves the picture.
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, viewport(),
                                   PixmapRect(index, role));
                return true;
            }
        }
        break;
    }
    case QEvent::Leave:
        // No move event follows once the mouse has left, so the last picture would stay
        // highlighted.
        setHover({}, 0);
        break;
    default:
        break;
    }
    return QTreeView::viewportEvent(event);
}

void ZtTableView::mouseMoveEvent(QMouseEvent* event)
{
    QModelIndex index;
    const int role = pixmapRoleAt(event->pos(), &index);
    // Away from the pictures the index is dropped, so moving from one plain cell to another is no
    // change for setHover.
    setHover(role ? index : QModelIndex(), role);
    QTreeView::mouseMoveEvent(event);
}

void ZtTableView::mousePressEvent(QMouseEvent* event)
{
    QModelIndex index;
    const int role = event->button() == Qt::LeftButton ? pixmapRoleAt(event->pos(), &index) : 0;
    // A disabled cell takes no press, so no click signal can follow. The base class gets the event
    // in any case and handles selection.
    if (role && (index.flags() & Qt::ItemIsEnabled)) {
        m_pressIndex = index;
        m_pressRole = role;
        viewport()->update();
    }
    QTreeView::mousePressEvent(event);
}

void ZtTableView::mouseReleaseEvent(QMouseEvent* event)
{
    // The press ends with this release wherever it happens, so the state is copied and cleared
    // before the base class runs and its signals reach other code.
    const QPersistentModelIndex pressed = m_pressIndex;
    const int pressedRole = m_pressRole;
    m_pressIndex = QModelIndex();
    m_pressRole = 0;
    QModelIndex index;
    const int role = pixmapRoleAt(event->pos(), &index);
    QTreeView::mouseReleaseEvent(event);
    if (pressedRole) {
        viewport()->update();
        // Releasing on another picture or cell cancels the click, as with an ordinary button.
        if (role == pressedRole && index == pressed)
            emit SignalPixmapClicked(index, struTreeViewData::ZtItemDataRole(role));
    }
}

} // namespace ZtGUI
