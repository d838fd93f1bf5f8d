#include "DemoOperator.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnModel/GroupTreeModel.h>
#include <ZtGUI/ZtToolListView.h>

#include <QTreeView>

#include <algorithm>

namespace DemoOperator {
namespace {

constexpr int kSplitLayouts = 12;

// The preview page by its class, its video grid by the object name its form gives it.
QWidget* previewPage(QWidget* frame)
{
    if (!frame)
        return nullptr;
    const QList<QWidget*> widgets = frame->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->inherits("Orlenta::CFaceDetectMainWnd"))
            return widget;
    }
    return nullptr;
}

QWidget* videoGrid(QWidget* frame)
{
    QWidget* page = previewPage(frame);
    return page ? page->findChild<QWidget*>(QStringLiteral("wgtPreview")) : nullptr;
}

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

bool ShowPage(QWidget* frame, int index)
{
    auto* list =
        frame ? frame->findChild<ZtGUI::ZtToolListView*>(QStringLiteral("menuList")) : nullptr;
    if (!list)
        return false;
    list->SetCurrentIndex(index);
    emit list->SignalClickedItem(index);
    return true;
}

int WindowCount(QWidget* frame)
{
    QWidget* grid = videoGrid(frame);
    int count = 0;
    if (!grid || !QMetaObject::invokeMethod(grid, "GetWndCount", Q_RETURN_ARG(int, count)))
        return 0;
    return count;
}

bool SetSplit(QWidget* frame, int index)
{
    QWidget* page = previewPage(frame);
    if (!page || index < 0 || index >= kSplitLayouts)
        return false;
    return QMetaObject::invokeMethod(page, "SetSplit", Q_ARG(int, index));
}

int OpenCameras(QWidget* frame, int count)
{
    auto* tree = frame ? frame->findChild<QuarnComponent::GroupTreeCtrl*>() : nullptr;
    count = std::min(count, WindowCount(frame));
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
