#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

namespace Sim {

/// The live picture of a plain camera: a room that depends on the camera's name, with a dark
/// ceiling band in the render's background colour, and two people walking through it, one step
/// a frame. Rooms are drawn once per camera, and once per size they are shown at, and kept; any
/// thread may paint.
class SimLivePicture
{
public:
    /// Paints the picture over (0, 0, size) of painter's coordinates.
    static void Paint(QPainter* painter, const QSize& size, const QString& cameraName,
                      qint64 frames);
    /// The room without its people at size (a copy of the kept one: paint on it freely).
    static QImage Room(const QString& cameraName, const QSize& size);
    /// The people of frame over (0, 0, size) of painter's coordinates.
    static void PaintPeople(QPainter* painter, const QSize& size, const QString& cameraName,
                            qint64 frames);
};

} // namespace Sim
