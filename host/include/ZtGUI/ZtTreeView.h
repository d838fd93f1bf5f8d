#pragma once

#include <QTreeView>

namespace ZtGUI {

/// The kit's tree: a QTreeView that reports a click with the mouse button that made it.
class ZtTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit ZtTreeView(QWidget* parent = nullptr);

signals:
    /// button: the Qt::MouseButton value (2 for the right button).
    void SignalClicked(QModelIndex index, int button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace ZtGUI
