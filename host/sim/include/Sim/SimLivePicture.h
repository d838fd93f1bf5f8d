#pragma once

#include <QSize>
#include <QString>

class QPainter;

namespace Sim {

/// The live picture of a plain camera: a room that depends on the camera's name, with a dark
/// ceiling band in the render's background colour, and two people walking through it, one step
/// a frame. Rooms are drawn once per camera and kept; any thread may paint.
class SimLivePicture
{
public:
    /// Paints the picture over (0, 0, size) of painter's coordinates.
    static void Paint(QPainter* painter, const QSize& size, const QString& cameraName,
                      qint64 frames);
};

} // namespace Sim
