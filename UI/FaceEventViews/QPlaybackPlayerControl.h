#pragma once

#include <QWidget>

namespace Orlenta {

/// The thin progress bar over the bottom edge of the record player: shows the play position
/// (0 to 1) and lets the operator drag it. It follows its parent's size and visibility.
class QPlaybackPlayerControl : public QWidget
{
    Q_OBJECT
public:
    explicit QPlaybackPlayerControl(QWidget* parent = nullptr);

    float Value() const { return m_value; }
    bool IsDragging() const { return m_dragging; }

    /// The position of a mouse x on a bar width pixels wide: 0 when the bar is narrower than one
    /// pixel or x < 1, 1 when x >= width, else x / width.
    static float PosToValue(int x, int width);

    static constexpr int kHeight = 10;

public slots:
    /// -1 for a value outside 0..1, and while the operator drags unless the bar's own signals
    /// call it; else shows the value and answers 0.
    int SetValue(float value);

signals:
    void SignalStart(float value);
    void SignalValueChanged(float value);
    void SignalEnd(float value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    float m_value = 0;
    bool m_hovered = false;
    bool m_dragging = false;
};

} // namespace Orlenta
