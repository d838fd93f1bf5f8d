#pragma once

#include <QRadioButton>

namespace ZtGUI {

/// The kit's radio button: a QRadioButton that the host style sheet addresses by its class name.
class ZtRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit ZtRadioButton(QWidget* parent = nullptr);
    explicit ZtRadioButton(const QString& text, QWidget* parent = nullptr);
};

} // namespace ZtGUI
