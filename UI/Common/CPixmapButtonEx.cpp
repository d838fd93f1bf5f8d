#include "Common/CPixmapButtonEx.h"

#include "Common/CPixmapStrip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

const int kFullStrip = 5;
const int kStripWithoutChecked = 4;
const QColor kDisabledTextColor(177, 177, 177);

void replaceIfLoaded(const QString& path, QPixmap* target)
{
    if (path.isEmpty())
        return;
    QPixmap pixmap;
    if (pixmap.load(path))
        *target = pixmap;
}

} // namespace

CPixmapButtonEx::CPixmapButtonEx(QWidget* parent) : QPushButton(parent)
{
    init();
}

CPixmapButtonEx::CPixmapButtonEx(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    init();
}

CPixmapButtonEx::CPixmapButtonEx(const QString& stripPath, const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    init();
    LoadPixmapStrip(stripPath, kFullStrip);
}

void CPixmapButtonEx::init()
{
    setFocusPolicy(Qt::ClickFocus);
}

void CPixmapButtonEx::LoadPixmapStrip(const QString& path, int frameCount)
{
    if (loadStrip(path, frameCount, &m_primary))
        update();
}

void CPixmapButtonEx::LoadAlternateStrip(const QString& path)
{
    if (loadStrip(path, kFullStrip, &m_alternate))
        update();
}

bool CPixmapButtonEx::loadStrip(const QString& path, int frameCount, PixmapSet* set)
{
    if (path.isEmpty() || (frameCount != kFullStrip && frameCount != kStripWithoutChecked))
        return false;
    QPixmap strip;
    if (!strip.load(path))
        return false;
    const QVector<QPixmap> frames = CPixmapStrip::CutFrames(strip, frameCount);
    set->normal = frames.at(0);
    set->hover = frames.at(1);
    set->pressed = frames.at(2);
    set->disabled = frames.at(3);
    set->checked = frameCount == kFullStrip ? frames.at(4) : frames.at(1);
    return true;
}

void CPixmapButtonEx::LoadPixmapFiles(const QString& normal, const QString& hover,
                                      const QString& pressed, const QString& disabled,
                                      const QString& checked)
{
    replaceIfLoaded(normal, &m_primary.normal);
    replaceIfLoaded(hover, &m_primary.hover);
    replaceIfLoaded(pressed, &m_primary.pressed);
    replaceIfLoaded(disabled, &m_primary.disabled);
    replaceIfLoaded(checked, &m_primary.checked);
    update();
}

bool CPixmapButtonEx::SetPixmaps(const QPixmap& normal, const QPixmap& hover,
                                 const QPixmap& pressed, const QPixmap& disabled,
                                 const QPixmap& checked)
{
    m_primary.checked = checked;
    return SetPixmaps(normal, hover, pressed, disabled);
}

bool CPixmapButtonEx::SetPixmaps(const QPixmap& normal, const QPixmap& hover,
                                 const QPixmap& pressed, const QPixmap& disabled)
{
    m_primary.disabled = disabled;
    return SetPixmaps(normal, hover, pressed);
}

bool CPixmapButtonEx::SetPixmaps(const QPixmap& normal, const QPixmap& hover,
                                 const QPixmap& pressed)
{
    m_primary.normal = normal;
    m_primary.hover = hover;
    m_primary.pressed = pressed;
    update();
    return true;
}

void CPixmapButtonEx::SetAlternatePixmaps(const QPixmap& normal, const QPixmap& hover,
                                          const QPixmap& pressed, const QPixmap& disabled,
                                          const QPixmap& checked)
{
    m_alternate.checked = checked;
    SetAlternatePixmaps(normal, hover, pressed, disabled);
}

void CPixmapButtonEx::SetAlternatePixmaps(const QPixmap& normal, const QPixmap& hover,
                                          const QPixmap& pressed, const QPixmap& disabled)
{
    m_alternate.disabled = disabled;
    SetAlternatePixmaps(normal, hover, pressed);
}

void CPixmapButtonEx::SetAlternatePixmaps(const QPixmap& normal, const QPixmap& hover,
                                          const QPixmap& pressed)
{
    m_alternate.normal = normal;
    m_alternate.hover = hover;
    m_alternate.pressed = pressed;
}

void CPixmapButtonEx::SetPrimaryPixmapSet(bool primary)
{
    if (primary == m_primarySelected || m_alternate.normal.isNull())
        return;
    m_primarySelected = primary;
    update();
}

void CPixmapButtonEx::FitToPixmap()
{
    if (!m_primary.normal.isNull())
        resize(m_primary.normal.size());
}

QPixmap CPixmapButtonEx::CurrentPixmap() const
{
    const PixmapSet& set = m_primarySelected ? m_primary : m_alternate;
    if (!isEnabled())
        return set.disabled;
    switch (m_state) {
    case PixmapButtonHover:
        return set.hover;
    case PixmapButtonPressed:
        return set.pressed;
    case PixmapButtonChecked:
        return set.checked;
    case PixmapButtonNormal:
        break;
    }
    return set.normal;
}

void CPixmapButtonEx::paintEvent(QPaintEvent* event)
{
    const QPixmap pixmap = CurrentPixmap();
    if (pixmap.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), pixmap);
    const QString label = text();
    if (label.isEmpty())
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    const int textWidth = metrics.horizontalAdvance(label) + 1;
    const int textHeight = metrics.height() + 1;
    const QRect textRect((width() - textWidth) / 2, (height() - textHeight) / 2, textWidth,
                         textHeight);
    if (!isEnabled())
        painter.setPen(kDisabledTextColor);
    else
        painter.setPen(m_state == PixmapButtonNormal ? m_normalTextColor : m_otherTextColor);
    painter.drawText(textRect, Qt::AlignCenter, label);
}

void CPixmapButtonEx::mousePressEvent(QMouseEvent* event)
{
    setState(PixmapButtonPressed);
    if (event->button() == Qt::RightButton)
        emit sgnRightClicked(event);
    else
        emit sgnLeftClicked(event);
    QPushButton::mousePressEvent(event);
}

void CPixmapButtonEx::mouseReleaseEvent(QMouseEvent* event)
{
    setState(m_checked ? PixmapButtonChecked : PixmapButtonHover);
    emit sgnReleased();
    QPushButton::mouseReleaseEvent(event);
}

void CPixmapButtonEx::mouseMoveEvent(QMouseEvent* event)
{
    // The base class is left out on purpose: the pressed look must not follow the pointer.
    if (event->buttons() & Qt::LeftButton)
        emit sgnMove(event);
}

void CPixmapButtonEx::enterEvent(QEvent* event)
{
    if (m_keepCheckedOnEnter && m_state == PixmapButtonChecked) {
        QPushButton::enterEvent(event);
        return;
    }
    setState(PixmapButtonHover);
    emit sgnEnter();
    QPushButton::enterEvent(event);
}

void CPixmapButtonEx::leaveEvent(QEvent* event)
{
    setState(m_checked ? PixmapButtonChecked : PixmapButtonNormal);
    emit sgnLeave();
    QPushButton::leaveEvent(event);
}

void CPixmapButtonEx::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    // The pictures of a strip are equally large; a button given only its normal picture is
    // measured by that one.
    const QPixmap& measured = m_primary.hover.isNull() ? m_primary.normal : m_primary.hover;
    const QSize reference = measured.size();
    const QSize size = event->size();
    // A zero size would leave nothing to fit back from later.
    if (measured.isNull() || size == reference || size.isEmpty())
        return;
    QPixmap (*fit)(const QPixmap&, const QSize&) = nullptr;
    if (size.width() >= reference.width() && size.height() >= reference.height())
        fit = &CPixmapStrip::Stretch;
    else if (size.width() <= reference.width() && size.height() <= reference.height())
        fit = &CPixmapStrip::CropCorners;
    else
        return;
    for (QPixmap* pixmap : {&m_primary.hover, &m_primary.pressed, &m_primary.normal,
                            &m_primary.disabled, &m_primary.checked}) {
        if (!pixmap->isNull())
            *pixmap = fit(*pixmap, size);
    }
}

void CPixmapButtonEx::setState(PixmapButtonState state)
{
    if (m_state == state)
        return;
    m_state = state;
    update();
}
