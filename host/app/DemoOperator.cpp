#include "DemoOperator.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnModel/GroupTreeModel.h>

#include <QTreeView>

namespace DemoOperator {
namespace {

void collectCameras(QAbstractItemModel* model, const QModelIndex& parent, int count,
                    QList<QModelIndex>* out)
{
    for (int row = 0; row < model->rowCount(parent) && out->size() < count; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(QuarnModel::GroupTreeModel::NodeTypeRole).toInt() ==
            QuarnModel::GroupTreeModel::ChannelNode)
            out->append(index);
        collectCameras(model, index, count, out);
    }
}

} // namespace

int OpenCameras(QWidget* frame, int count)
{
    auto* tree = frame ? frame->findChild<QuarnComponent::GroupTreeCtrl*>() : nullptr;
    if (!tree || count <= 0)
        return 0;
    QTreeView* view = tree->TreeView();
    QList<QModelIndex> cameras;
    collectCameras(view->model(), QModelIndex(), count, &cameras);
    for (const QModelIndex& index : cameras) {
        view->setCurrentIndex(index);
        emit view->doubleClicked(index);
    }
    return cameras.size();
}

} // namespace DemoOperator
