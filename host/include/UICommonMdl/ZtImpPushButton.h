#pragma once

#include <QPushButton>

namespace UICommonMdl {

/// The common module's prominent push button (the accent-coloured button of a form): a
/// QPushButton the host style sheet addresses by its class name, with the pointing-hand cursor.
class ZtImpPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ZtImpPushButton(QWidget* parent = nullptr);
    explicit ZtImpPushButton(const QString& text, QWidget* parent = nullptr);
};

} // namespace UICommonMdl
