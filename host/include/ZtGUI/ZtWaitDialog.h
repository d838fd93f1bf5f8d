#pragma once

#include <ZtGUI/ZtDialog.h>

class QLabel;

namespace ZtGUI {

/// The host's wait dialog: a small modal box with a busy indicator, shown while a module waits for
/// the platform. It closes only through OnStopWaitImmediately (or done()); the operator cannot
/// dismiss it. It tells the watcher (ZtWaitDialogWatcher) when it shows and hides.
class ZtWaitDialog : public ZtDialog
{
    Q_OBJECT
public:
    explicit ZtWaitDialog(QWidget* parent = nullptr);
    ~ZtWaitDialog() override;

    void SetText(const QString& text);

public slots:
    /// Closes the dialog; exec() answers QDialog::Accepted.
    void OnStopWaitImmediately();
    /// Ignored: the wait ends when the waiting code says so.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* m_text = nullptr;
};

} // namespace ZtGUI
