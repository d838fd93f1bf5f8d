#pragma once

#include <QStyledItemDelegate>

/// The standard delegate without the focus frame.
class QNoFocusItemDelegateEx : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
