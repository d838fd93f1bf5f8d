#include "ConfigManager/FaceDBParts/QCmbSizeDelegate.h"

namespace {
constexpr int kRowHeight = 20;
}

QSize QCmbSizeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
}
