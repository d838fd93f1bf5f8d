#pragma once

#include <QAbstractButton>

namespace ZtGUI {

/// The kit's on/off switch: a checkable button drawn as a track with a knob (on: knob right, track
/// in the accent colour). toggled(bool) tells the change.
class ZtSwitchButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ZtSwitchButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ZtGUI
