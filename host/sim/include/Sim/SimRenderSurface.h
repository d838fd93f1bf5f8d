#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Sim {

class SimFrameSlot;

/// What a simulated render port paints into its window: a child that covers the window, follows
/// its size (also after the window moved to another parent) and lets the mouse through to it. The
/// render threads draw the port's frames at the size the surface tells its slot; the surface's
/// paint only shows the newest finished one (black while there is none). GUI thread only.
class SimRenderSurface : public QWidget
{
    Q_OBJECT
public:
    explicit SimRenderSurface(QWidget* window);

    /// Shared with the render threads.
    std::shared_ptr<SimFrameSlot> Slot() const { return m_slot; }

    /// The colour behind the picture (tests look for it).
    static QColor BackgroundColor();
    static QSize PictureSize();
    /// The time a frame shows, "yyyy-MM-dd hh:mm:ss" in local time, of seconds since the epoch.
    static QString TimeText(double time);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_window;
    std::shared_ptr<SimFrameSlot> m_slot;
};

} // namespace Sim
