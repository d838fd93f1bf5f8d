#pragma once

#include <QSpinBox>

namespace ZtGUI {

/// The kit's spin box: a QSpinBox that the host style sheet addresses by its class name; the
/// mouse wheel changes it only while it has the focus, so scrolling a form does not.
class ZtSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit ZtSpinBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace ZtGUI
