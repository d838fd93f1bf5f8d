#pragma once

#include <QImage>
#include <QSize>

#include <mutex>

namespace Sim {

/// Where the render threads leave a window's newest finished picture and where they learn the
/// size to draw it at: the window writes its size on the GUI thread, a render thread publishes
/// each finished image, the window's paint takes the newest. Any thread.
class SimFrameSlot
{
public:
    void SetSize(const QSize& size)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_size = size;
    }
    QSize Size() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_size;
    }
    /// A null image: the window shows nothing (black).
    void Publish(const QImage& image)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_image = image;
        m_dirty = true;
    }
    /// Calls show with the newest image under the slot's lock: the image is not replaced, and so
    /// not freed, while it is shown.
    template <typename Show> void ShowImage(Show show) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        show(m_image);
    }
    /// True once after each Publish: the window has a new picture to show.
    bool TakeDirty()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const bool dirty = m_dirty;
        m_dirty = false;
        return dirty;
    }

private:
    mutable std::mutex m_mutex;
    QSize m_size;
    QImage m_image;
    bool m_dirty = false;
};

} // namespace Sim
