#include <UICommonMdl/ZtLineEditEx.h>

#include <QStyle>

namespace UICommonMdl {

ZtLineEditEx::ZtLineEditEx(QWidget* parent) : QLineEdit(parent)
{
    setProperty("errorHint", false);
}

void ZtLineEditEx::SetErrorHint(bool on, const QString& text)
{
    m_errorHint = on;
    m_errorText = on ? text : QString();
    setProperty("errorHint", on);
    setToolTip(m_errorText);
    // A dynamic property reaches the style sheet only once the widget is polished again.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

} // namespace UICommonMdl
