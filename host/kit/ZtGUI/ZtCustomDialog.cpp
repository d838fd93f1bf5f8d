/*
 * Builds a frameless dialog from a title bar, a central widget and an optional row of OK and
 * Cancel buttons. The window title is the single source of the title text, and the label follows
 * it by signal. OK and Cancel clicks are only forwarded as signals, while the close button rejects
 * the dialog. As there is no system frame, an event filter on the title bar lets the user drag the
 * window.
 */
#include <ZtGUI/ZtCustomDialog.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ZtGUI {

// The two int arguments are bit masks of this class: one picks the buttons, the other the close
// button. The Qt window flags are fixed in the base call.
ZtCustomDialog::ZtCustomDialog(int buttons, QWidget* parent, int flags)
    : ZtDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ZtCustomDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("ZtDialogTitleBar"));
    m_titleBar->setFixedHeight(kTitleBarHeight);
    m_titleBar->setAutoFillBackground(true);
    // The filter sends the title bar's mouse events to eventFilter below, which recognises them by
    // comparing with m_titleBar.
    m_titleBar->installEventFilter(this);
    auto* titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setContentsMargins(10, 0, 4, 0);
    m_title = new QLabel(m_titleBar);
    m_title->setObjectName(QStringLiteral("ZtDialogTitle"));
    titleLayout->addWidget(m_title, 1);
    if (flags & CloseButtonHint) {
        m_close = new QToolButton(m_titleBar);
        m_close->setObjectName(QStringLiteral("ZtDialogCloseButton"));
        m_close->setText(QStringLiteral("\u00d7"));
        m_close->setAutoRaise(true);
        m_close->setFocusPolicy(Qt::NoFocus);
        connect(m_close, &QToolButton::clicked, this, [this] { OnCloseBtmClicked(); });
        titleLayout->addWidget(m_close);
    }
    layout->addWidget(m_titleBar);
    // Connected to the window title, so a plain setWindowTitle call updates the label as well as
    // SetTitle does.
    connect(this, &QWidget::windowTitleChanged, m_title, &QLabel::setText);

    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("ZtDialogCentralWidget"));
    layout->addWidget(m_central, 1);

    // Without either button the row is not created, and the central widget reaches the bottom
    // edge.
    if (buttons & (Ok | Cancel)) {
        auto* row = new QWidget(this);
        row->setObjectName(QStringLiteral("ZtDialogButtonRow"));
        row->setFixedHeight(kButtonRowHeight);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(10, 6, 10, 10);
        rowLayout->addStretch(1);
        if (buttons & Ok) {
            m_ok = new QPushButton(tr("OK"), row);
            m_ok->setObjectName(QStringLiteral("ZtDialogOkButton"));
            // The default button is the one that Enter triggers in a QDialog.
            m_ok->setDefault(true);
            connect(m_ok, &QPushButton::clicked, this, &ZtCustomDialog::SignalOkButtonClicked);
            rowLayout->addWidget(m_ok);
        }
        if (buttons & Cancel) {
            m_cancel = new QPushButton(tr("Cancel"), row);
            m_cancel->setObjectName(QStringLiteral("ZtDialogCancelButton"));
            // Without this, Cancel would become the default button on getting focus, and Enter
            // would trigger it instead of OK.
            m_cancel->setAutoDefault(false);
            connect(m_cancel, &QPushButton::clicked, this,
                    &ZtCustomDialog::SignalCancelButtonClicked);
            rowLayout->addWidget(m_cancel);
        }
        layout->addWidget(row);
    }
}

void ZtCustomDialog::SetTitle(const QString& title)
{
    setWindowTitle(title);
}

QString ZtCustomDialog::GetTitle() const
{
    return windowTitle();
}

void ZtCustomDialog::OnCloseBtmClicked()
{
    // QDialog::reject ends in done(), which ZtDialog overrides, so the close button also gets the
    // fade when it is enabled.
    reject();
}

QPushButton* ZtCustomDialog::GetButton(StandardButton button) const
{
    switch (button) {
    case Ok:
        return m_ok;
    case Cancel:
        return m_cancel;
    case NoButton:
        break;
    }
    return nullptr;
}

void ZtCustomDialog::SetButtonText(StandardButton button, const QString& text)
{
    // GetButton returns null for NoButton, and the call then has no effect; SetButtonEnabled works
    // the same way.
    if (QPushButton* b = GetButton(button))
        b->setText(text);
}

void ZtCustomDialog::SetButtonEnabled(StandardButton button, bool enabled)
{
    if (QPushButton* b = GetButton(button))
        b->setEnabled(enabled);
}

bool ZtCustomDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The frame is the kit's own: the title bar moves the dialog.
    if (watched == m_titleBar) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_dragging = true;
                // Keeps the distance from the frame corner to the pointer. With the frame at (100,
                // 80) and a press at (130, 90) the offset is (30, 10); moving the pointer to (200,
                // 150) puts the frame at (170, 140), so the window does not jump to the pointer.
                m_dragOffset = mouse->globalPos() - frameGeometry().topLeft();
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_dragging)
                move(static_cast<QMouseEvent*>(event)->globalPos() - m_dragOffset);
            break;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            break;
        default:
            break;
        }
    }
    // The events are watched, not consumed: the base class decides, and the title bar still gets
    // its normal handling.
    return ZtDialog::eventFilter(watched, event);
}

} // namespace ZtGUI
