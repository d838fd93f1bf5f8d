#pragma once

#include <QStyledItemDelegate>

/// Combo popup rows of the standard width and 20 pixels high.
class QCmbSizeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
