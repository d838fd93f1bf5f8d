#include "ConfigManager/FaceDBParts/GroupInfoTableModelItemDelegate.h"

#include "ConfigManager/FaceDBParts/LibraryNameValidator.h"

#include <UICommonMdl/CommonFun.h>

#include <QLineEdit>

namespace Orlenta {

QWidget* GroupInfoTableModelItemDelegate::createEditor(QWidget* parent,
                                                       const QStyleOptionViewItem& /*option*/,
                                                       const QModelIndex& /*index*/) const
{
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignCenter);
    edit->setValidator(new LibraryNameValidator(edit));
    connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        const QString cut =
            UICommonMdl::CommonFun::GetLocal8BitValidByteLenString(text, kMaxNameBytes);
        if (cut == text)
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(cut);
        edit->setCursorPosition(qMin(cursor, cut.size()));
    });
    return edit;
}

void GroupInfoTableModelItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void GroupInfoTableModelItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                   const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    const QString oldText = index.data(Qt::DisplayRole).toString();
    const QString newText = edit->text().trimmed();
    if (newText.isEmpty() || newText == oldText) {
        edit->setText(oldText);
        return;
    }
    model->setData(index, newText, Qt::EditRole);
    emit SignalEditFinished(index.row(), newText, oldText);
}

void GroupInfoTableModelItemDelegate::updateEditorGeometry(QWidget* editor,
                                                           const QStyleOptionViewItem& option,
                                                           const QModelIndex& /*index*/) const
{
    editor->setGeometry(option.rect);
}

} // namespace Orlenta
