#pragma once

#include <QListWidget>

namespace ZtGUI {

/// A narrow vertical list of icons (the host's navigation tool list). A click on an item, or
/// selecting one with the keyboard, emits SignalClickedItem with its row.
class ZtToolListView : public QListWidget
{
    Q_OBJECT
public:
    explicit ZtToolListView(QWidget* parent = nullptr);

    /// Appends an item; answers its row.
    int AddItem(const QIcon& icon, const QString& text, const QString& toolTip);

    void SetCurrentIndex(int row);
    int CurrentIndex() const;

signals:
    void SignalClickedItem(int row);
};

} // namespace ZtGUI
