#pragma once

#include <QPushButton>

namespace ZtGUI {

/// The kit's push button: a QPushButton that the host style sheet addresses by its class name,
/// with the pointing-hand cursor of the host's buttons.
class ZtPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ZtPushButton(QWidget* parent = nullptr);
    explicit ZtPushButton(const QString& text, QWidget* parent = nullptr);
};

} // namespace ZtGUI
