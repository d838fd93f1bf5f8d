#include "ConfigManager/FaceDBParts/QSkinCombox.h"

#include "ConfigManager/FaceDBParts/QCmbSizeDelegate.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace {
constexpr int kTextMargin = 10;
}

QSkinCombox::QSkinCombox(QWidget* parent) : ZtGUI::ZtComboBox(parent)
{
    setItemDelegate(new QCmbSizeDelegate(this));
}

void QSkinCombox::setState(int state)
{
    if (m_state == state)
        return;
    m_state = state;
    update();
}

bool QSkinCombox::popupActive() const
{
    return view() && view()->window()->isActiveWindow() && view()->isVisible();
}

void QSkinCombox::enterEvent(QEvent* event)
{
    if (!popupActive())
        setState(StateHover);
    ZtGUI::ZtComboBox::enterEvent(event);
}

void QSkinCombox::leaveEvent(QEvent* event)
{
    if (!popupActive())
        setState(StateNormal);
    ZtGUI::ZtComboBox::leaveEvent(event);
    emit sgnMouseLeave();
}

void QSkinCombox::mousePressEvent(QMouseEvent* event)
{
    setState(StatePressed);
    ZtGUI::ZtComboBox::mousePressEvent(event);
    emit sgnMousePress();
}

void QSkinCombox::showPopup()
{
    setState(StatePressed);
    int needed = width();
    const QFontMetrics metrics(font());
    for (int i = 0; i < count(); ++i) {
        const QString text = itemText(i);
        if (!text.isEmpty())
            needed = qMax(needed, metrics.horizontalAdvance(text) + kTextMargin);
    }
    if (needed > width() && view()) {
        const Qt::ScrollBarPolicy policy = view()->verticalScrollBarPolicy();
        const bool scrollBar = policy != Qt::ScrollBarAlwaysOff && count() > maxVisibleItems();
        view()->setFixedWidth(needed + (scrollBar ? kTextMargin : 0));
    }
    ZtGUI::ZtComboBox::showPopup();
}

void QSkinCombox::hidePopup()
{
    ZtGUI::ZtComboBox::hidePopup();
    setState(StateNormal);
}
