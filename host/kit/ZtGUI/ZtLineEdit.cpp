/*
 * Both constructors pass their arguments straight on to QLineEdit.
 */
#include <ZtGUI/ZtLineEdit.h>

namespace ZtGUI {

ZtLineEdit::ZtLineEdit(QWidget* parent) : QLineEdit(parent) {}

ZtLineEdit::ZtLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

} // namespace ZtGUI
