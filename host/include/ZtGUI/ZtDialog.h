#pragma once

#include <QDialog>

class QPropertyAnimation;

namespace ZtGUI {

/// The kit's dialog base: a dialog that fades out when it closes. Callers that close and reopen a
/// dialog quickly, or read its state right after closing, switch the fade off.
class ZtDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ZtDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    /// On (the default): done() hides the dialog only after a short fade. Off: at once.
    void SetCloseAnimaEnable(bool enable);
    bool IsCloseAnimaEnable() const { return m_closeAnimation; }

    /// The fade's length in milliseconds.
    static constexpr int kCloseAnimationMs = 160;

    void done(int result) override;

private:
    void OnFadeFinished();

    bool m_closeAnimation = true;
    QPropertyAnimation* m_fade = nullptr;
    int m_pendingResult = 0;
};

} // namespace ZtGUI
