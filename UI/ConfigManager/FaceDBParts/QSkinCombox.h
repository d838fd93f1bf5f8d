#pragma once

#include <ZtGUI/ZtComboBox.h>

/// A combo box that follows the mouse (normal, hover, pressed) and widens its popup to the
/// longest entry.
class QSkinCombox : public ZtGUI::ZtComboBox
{
    Q_OBJECT
public:
    enum MouseState
    {
        StateNormal = 0,
        StateHover = 1,
        StatePressed = 2,
    };

    explicit QSkinCombox(QWidget* parent = nullptr);
    int GetMouseState() const { return m_state; }

    void showPopup() override;
    void hidePopup() override;

signals:
    void sgnMouseLeave();
    void sgnMousePress();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setState(int state);
    bool popupActive() const;
    int m_state = StateNormal;
};
