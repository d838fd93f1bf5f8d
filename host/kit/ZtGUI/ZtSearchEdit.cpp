/*
 * A line edit with a search icon at its trailing end; a click on the icon and the Return key both
 * run Search, which emits the current text, even when it is empty.
 */
#include <ZtGUI/ZtSearchEdit.h>

#include <QAction>
#include <QStyle>

namespace ZtGUI {

ZtSearchEdit::ZtSearchEdit(QWidget* parent) : QLineEdit(parent)
{
    QAction* search = addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                QLineEdit::TrailingPosition);
    connect(search, &QAction::triggered, this, &ZtSearchEdit::Search);
    connect(this, &QLineEdit::returnPressed, this, &ZtSearchEdit::Search);
}

void ZtSearchEdit::ClearTextContent()
{
    clear();
}

void ZtSearchEdit::Search()
{
    QString keyword = text();
    emit SignalSearchBtnClicked(keyword);
}

} // namespace ZtGUI
