#pragma once

#include <QLineEdit>

namespace ZtGUI {

/// The kit's line edit: a QLineEdit that the host style sheet addresses by its class name.
class ZtLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ZtLineEdit(QWidget* parent = nullptr);
    explicit ZtLineEdit(const QString& text, QWidget* parent = nullptr);
};

} // namespace ZtGUI
