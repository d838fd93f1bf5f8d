#pragma once

#include <QStyledItemDelegate>

namespace Orlenta {

/// Edits a library name in its table cell: a centred line edit that takes only the characters of
/// a library name and at most 64 bytes of the devices' local 8-bit text. A blank text puts the old
/// name back; a changed one is written to the model and reported.
class GroupInfoTableModelItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kMaxNameBytes = 64;

    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void SignalEditFinished(int row, const QString& newText, const QString& oldText) const;
};

} // namespace Orlenta
