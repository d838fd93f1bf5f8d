#pragma once

#include <Pelm/OverlayRecords.h>

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace Sim {

/// What one port shows in one drawing pass.
struct SimFrame
{
    bool active = false; ///< false: the port shows nothing (black)
    QString cameraName;
    double time = 0; ///< seconds since 1970-01-01 UTC
    qint64 frames = 0;
    bool paused = false;
    QRect region;         ///< the part of the picture shown, in picture pixels; empty: all of it
    int fisheyeMode = -1; ///< the in-cell fisheye layout; -1 the plain picture
    std::vector<Pelm::OverlayShape> shapes; ///< the overlay's shapes, in window pixels

    /// The same picture: a window that shows one need not be drawn again.
    bool SameAs(const SimFrame& other) const;
};

/// Draws frames of the simulated render into images, on any thread: the plain picture of a camera
/// (its room drawn once per size and reused), a fisheye layout, and the overlay's shapes over them.
class SimFramePainter
{
public:
    /// The frame at size; a null image for a frame that shows nothing or an empty size.
    static QImage Draw(const SimFrame& frame, const QSize& size);
    /// Paints the plain synthetic picture over (0, 0, pictureSize) of painter's coordinates.
    static void PaintPicture(QPainter* painter, const QSize& pictureSize, const QString& cameraName,
                             double time, qint64 frames, bool paused);
};

} // namespace Sim
