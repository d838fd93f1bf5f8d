#include "ConfigManager/FaceDBParts/QNoFocusItemDelegateEx.h"

void QNoFocusItemDelegateEx::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem unfocused(option);
    unfocused.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, unfocused, index);
}
