#pragma once

#include <ZtGUI/ZtDialog.h>

class QLabel;
class QPushButton;
class QToolButton;

namespace ZtGUI {

/// The kit's framed dialog: a title bar with the window title (and a close control), a central
/// widget for the caller's form and, when asked for, a row of standard buttons. The standard
/// buttons only emit their signals; the dialog decides itself whether they accept or close it.
/// The layout never overrides a size the caller fixes with setFixedSize().
class ZtCustomDialog : public ZtDialog
{
    Q_OBJECT
public:
    enum StandardButton
    {
        NoButton = 0,
        Ok = 0x400,
        Cancel = 0x400000,
    };
    enum DialogFlag
    {
        /// The title bar carries a close control (OnCloseBtmClicked).
        CloseButtonHint = 0x1,
    };

    /// buttons: StandardButton flags; flags: DialogFlag flags.
    explicit ZtCustomDialog(int buttons = Ok | Cancel, QWidget* parent = nullptr,
                            int flags = CloseButtonHint);

    /// The caller's form goes here (give it a layout, or place children on it).
    QWidget* GetCentralWidget() const { return m_central; }

    /// The same as setWindowTitle(); the title bar follows the window title.
    void SetTitle(const QString& title);
    QString GetTitle() const;

    /// The standard button, or null when the dialog was built without it.
    QPushButton* GetButton(StandardButton button) const;
    void SetButtonText(StandardButton button, const QString& text);
    void SetButtonEnabled(StandardButton button, bool enabled);

    /// Heights of the title bar and of the button row.
    static constexpr int kTitleBarHeight = 30;
    static constexpr int kButtonRowHeight = 44;

signals:
    void SignalOkButtonClicked();
    void SignalCancelButtonClicked();

protected:
    /// The title bar's close control was pressed; rejects the dialog unless a dialog overrides it.
    virtual void OnCloseBtmClicked();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_titleBar = nullptr;
    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    QWidget* m_central = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

} // namespace ZtGUI
