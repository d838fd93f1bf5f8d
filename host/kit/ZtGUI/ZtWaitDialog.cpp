/*
 * A modal, frameless box with a text and a busy bar for the time of a wait. It tells the
 * ZtWaitDialogWatcher singleton when it appears and disappears. The user cannot dismiss it;
 * OnStopWaitImmediately closes it.
 */
#include <ZtGUI/ZtWaitDialog.h>
#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace ZtGUI {

ZtWaitDialog::ZtWaitDialog(QWidget* parent) : ZtDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ZtWaitDialog"));
    setModal(true);
    SetCloseAnimaEnable(false);
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(tr("Please wait..."));
    m_text->setAlignment(Qt::AlignCenter);
    auto* busy = new QProgressBar;
    // An empty range turns the progress bar into a busy indicator without a percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedHeight(8);
    layout->addWidget(m_text);
    layout->addWidget(busy);
    setFixedSize(220, 80);
}

ZtWaitDialog::~ZtWaitDialog()
{
    // A hide during the base class destructors no longer reaches this class's hideEvent, so the
    // dialog signs off here. If it was hidden before, the watcher finds nothing to remove and
    // sends no signal.
    ZtSingleton<ZtWaitDialogWatcher>::Instance()->DialogHidden(this);
}

void ZtWaitDialog::SetText(const QString& text)
{
    m_text->setText(text);
}

void ZtWaitDialog::OnStopWaitImmediately()
{
    done(QDialog::Accepted);
}

// Escape and a window close request both end up here in QDialog, so doing nothing keeps the box
// open. done() does not pass through here.
void ZtWaitDialog::reject() {}

void ZtWaitDialog::showEvent(QShowEvent* event)
{
    ZtDialog::showEvent(event);
    ZtSingleton<ZtWaitDialogWatcher>::Instance()->DialogShown(this);
}

void ZtWaitDialog::hideEvent(QHideEvent* event)
{
    ZtDialog::hideEvent(event);
    ZtSingleton<ZtWaitDialogWatcher>::Instance()->DialogHidden(this);
}

} // namespace ZtGUI
