/*
 * A dialog that can fade out before it closes. done() starts the fade and keeps the result, and
 * OnFadeFinished hands it to QDialog::done, so callers get the answer only after the animation.
 */
#include <ZtGUI/ZtDialog.h>

#include <QPropertyAnimation>

namespace ZtGUI {

ZtDialog::ZtDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void ZtDialog::SetCloseAnimaEnable(bool enable)
{
    m_closeAnimation = enable;
}

void ZtDialog::done(int result)
{
    if (m_fade) {
        // Already fading out: the last answer wins.
        m_pendingResult = result;
        return;
    }
    // A hidden dialog has nothing to fade and closes at once.
    if (!m_closeAnimation || !isVisible()) {
        QDialog::done(result);
        return;
    }
    m_pendingResult = result;
    m_fade = new QPropertyAnimation(this, "windowOpacity", this);
    m_fade->setDuration(kCloseAnimationMs);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QPropertyAnimation::finished, this, &ZtDialog::OnFadeFinished);
    m_fade->start();
}

void ZtDialog::OnFadeFinished()
{
    // deleteLater, because this slot runs from the animation's own signal; the cleared pointer
    // lets a later done() start afresh.
    m_fade->deleteLater();
    m_fade = nullptr;
    QDialog::done(m_pendingResult);
    // A dialog shown again starts opaque.
    setWindowOpacity(1.0);
}

} // namespace ZtGUI
