#pragma once

#include <ZtGUI/ItemPixmapValue.h>

#include <QPersistentModelIndex>
#include <QTreeView>

namespace ZtGUI {

/// The kit's table: a flat QTreeView whose cells may carry up to five buttons (the pixmap roles of
/// struTreeViewData, drawn by state, with tool tips) and whose column-0 header may carry a check
/// box (HeaderCheckBoxRole) that checks or unchecks every row. The header box follows the rows:
/// it is checked exactly while every checkable row is.
class ZtTableView : public QTreeView
{
    Q_OBJECT
public:
    explicit ZtTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    /// Where the button of that pixmap role is drawn in the viewport; empty when the cell has none.
    QRect PixmapRect(const QModelIndex& index, int role) const;
    /// The state a cell button is drawn in (ItemPixmapValue::State).
    int PixmapState(const QModelIndex& index, int role) const;
    /// Checks or unchecks every checkable row of column 0, as the header box does.
    void SetAllChecked(bool checked);

signals:
    /// A cell button was pressed and released (on an enabled item).
    void SignalPixmapClicked(QModelIndex index, ZtGUI::struTreeViewData::ZtItemDataRole role);

protected:
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int pixmapRoleAt(const QPoint& pos, QModelIndex* index) const;
    void setHover(const QModelIndex& index, int role);
    void syncHeaderCheck();

    QPersistentModelIndex m_hoverIndex;
    int m_hoverRole = 0;
    QPersistentModelIndex m_pressIndex;
    int m_pressRole = 0;
    bool m_checkingAll = false;
    QVector<QMetaObject::Connection> m_modelConnections;
};

} // namespace ZtGUI
