#pragma once

#include <QCheckBox>

namespace ZtGUI {

/// The kit's check box: a QCheckBox that the host style sheet addresses by its class name.
class ZtCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit ZtCheckBox(QWidget* parent = nullptr);
    explicit ZtCheckBox(const QString& text, QWidget* parent = nullptr);
};

} // namespace ZtGUI
