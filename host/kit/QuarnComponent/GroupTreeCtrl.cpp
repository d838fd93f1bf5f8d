#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnComponent/GroupTreeFilter.h>
#include <QuarnModel/GroupTreeModel.h>

#include <QStandardItem>
#include <QTreeView>

namespace QuarnComponent {

using QuarnModel::GroupTreeModel;

GroupTreeCtrl::GroupTreeCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GroupTreeCtrl"));
    m_filter = new GroupTreeFilter(this);
    m_view = new QTreeView(this);
    m_view->setHeaderHidden(true);
    m_view->setModel(m_filter);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setDragDropMode(QAbstractItemView::NoDragDrop);
    connect(m_view, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { emit SignalClicked(index, 1); });
    connect(m_view, &QTreeView::doubleClicked, this, &GroupTreeCtrl::SignalDblClicked);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = m_view->indexAt(pos);
        if (index.isValid())
            emit SignalClicked(index, 2);
    });
}

GroupTreeCtrl::~GroupTreeCtrl() = default;

void GroupTreeCtrl::SetDeviceManager(QuarnLogic::IDeviceManager* deviceManager)
{
    m_deviceManager = deviceManager;
}

void GroupTreeCtrl::SetModel(GroupTreeModel* model)
{
    m_filter->ClearChecks();
    m_filter->setSourceModel(model);
    m_view->expandToDepth(0);
}

GroupTreeModel* GroupTreeCtrl::Model() const
{
    return qobject_cast<GroupTreeModel*>(m_filter->sourceModel());
}

void GroupTreeCtrl::SetDragDropMode(int mode)
{
    m_view->setDragEnabled(mode == 1);
    m_view->setDragDropMode(mode == 1 ? QAbstractItemView::DragOnly
                                      : QAbstractItemView::NoDragDrop);
}

void GroupTreeCtrl::AddDeviceBlackList(int deviceType)
{
    m_filter->AddDeviceBlackList(deviceType);
}

void GroupTreeCtrl::HideNodeEmap(bool hide)
{
    m_filter->SetHideEmap(hide);
}

void GroupTreeCtrl::EnableCheckBox(bool enable)
{
    m_filter->SetCheckable(enable);
    m_view->expandToDepth(0);
}

QStandardItem* GroupTreeCtrl::GetItem(const QModelIndex& viewIndex) const
{
    GroupTreeModel* model = Model();
    if (!model || viewIndex.model() != m_filter)
        return nullptr;
    return model->itemFromIndex(m_filter->mapToSource(viewIndex));
}

QModelIndex GroupTreeCtrl::IndexOf(QStandardItem* item) const
{
    if (!item || item->model() != Model())
        return QModelIndex();
    return m_filter->mapFromSource(item->index());
}

void GroupTreeCtrl::UpdateSelectedState(QStandardItem* item, bool checked)
{
    if (!item || item->model() != Model() || !m_filter->IsCheckable())
        return;
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    QList<QStandardItem*> pending{item};
    while (!pending.isEmpty()) {
        QStandardItem* current = pending.takeLast();
        m_filter->SetCheckState(current->index(), state);
        for (int row = 0; row < current->rowCount(); ++row) {
            if (m_filter->IsShown(current->child(row)->index()))
                pending.append(current->child(row));
        }
    }
    for (QStandardItem* parent = item->parent(); parent; parent = parent->parent()) {
        int shown = 0;
        int ticked = 0;
        bool partly = false;
        for (int row = 0; row < parent->rowCount(); ++row) {
            const QModelIndex child = parent->child(row)->index();
            if (!m_filter->IsShown(child))
                continue;
            ++shown;
            const Qt::CheckState s = m_filter->CheckState(child);
            ticked += s == Qt::Checked;
            partly = partly || s == Qt::PartiallyChecked;
        }
        Qt::CheckState parentState = Qt::Unchecked;
        if (shown > 0 && ticked == shown)
            parentState = Qt::Checked;
        else if (ticked > 0 || partly)
            parentState = Qt::PartiallyChecked;
        m_filter->SetCheckState(parent->index(), parentState);
    }
}

QList<QStandardItem*> GroupTreeCtrl::GetAllCheckedItem() const
{
    QList<QStandardItem*> out;
    if (GroupTreeModel* model = Model())
        CollectChecked(model->invisibleRootItem(), &out);
    return out;
}

void GroupTreeCtrl::CollectChecked(QStandardItem* item, QList<QStandardItem*>* out) const
{
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* child = item->child(row);
        const QModelIndex index = child->index();
        if (!m_filter->IsShown(index))
            continue;
        const int type = child->data(GroupTreeModel::NodeTypeRole).toInt();
        const Qt::CheckState state = m_filter->CheckState(index);
        // A fully ticked recorder (device type 1) stands for its channels; any other device
        // hands over its ticked channels, as those are what a chooser takes of it.
        const bool standsForChannels = type == GroupTreeModel::DeviceNode &&
                                       child->data(GroupTreeModel::DeviceTypeRole).toInt() == 1;
        if (state == Qt::Checked && (standsForChannels || type == GroupTreeModel::ChannelNode)) {
            out->append(child);
            continue;
        }
        if (state != Qt::Unchecked || type == GroupTreeModel::GroupNode)
            CollectChecked(child, out);
    }
}

void GroupTreeCtrl::ClearChecked()
{
    m_filter->ClearChecks();
}

void GroupTreeCtrl::SelectItem(QStandardItem* item)
{
    const QModelIndex index = IndexOf(item);
    if (!index.isValid())
        return;
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
}

void GroupTreeCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_view->setGeometry(rect());
}

void GroupTreeCtrl::OnUserChecked(const QModelIndex& viewIndex, bool checked)
{
    emit SignalChecked(viewIndex, checked);
}

} // namespace QuarnComponent
