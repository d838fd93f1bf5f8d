#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;

namespace Sim {

/// How the simulated render lays out a fisheye camera's picture in the in-cell layouts 0 to 14:
/// the panes of each layout with the kind of view each shows (1 a dewarped view, 4 the whole
/// round picture, 0 a plain view), and the painting of the synthetic scene into them. The whole
/// picture goes where the engine draws the outlines of the other views: the pane of view kind 4,
/// or in the layouts of plain views the first pane (the centre one of the 3 x 3 layout). The scene
/// is a car park level of twelve bays, each in its own colour and marked by a letter. The fisheye
/// picture is drawn once a frame: all of the scene bent into the lens circle. Every pane is taken
/// from it: the round picture stretched over its pane, a dewarped view remapped from it (each pixel
/// of the flat part that ViewSource names looked up through LensPoint), a plain view the box around
/// the same part as the lens bends it, cut out and stretched over its pane.
class SimFisheyePicture
{
public:
    struct Pane
    {
        QRect rect;
        int kind = 0;
    };

    /// The render's own split ratio of a layout (the share of the first row or column).
    static double Ratio(int mode);
    /// The panes of mode in area, in sub-picture order; one whole pane for modes outside 0..14.
    static QVector<Pane> Panes(int mode, const QRect& area);
    /// The part of the source picture that dewarped view sub shows.
    static QRect ViewSource(int sub);
    /// Where a point of the source picture lies in the round picture, as fractions (0 to 1) of the
    /// pane that shows it: the picture's edge runs along the lens circle.
    static QPointF LensPoint(const QPointF& source);
    /// The edge of a rectangle of the source picture as the lens bends it (LensPoint), a closed
    /// run of pointsPerSide points a side.
    static QPolygonF LensOutline(const QRectF& source, int pointsPerSide);
    /// The pane that carries the camera's name and time: the first one with the whole picture,
    /// else the first.
    static int CaptionPane(int mode);
    /// The colour of the camera's name and time (no other part of the picture uses it).
    static QColor CaptionColor();
    /// Paints the camera's picture in the layout's panes.
    static void Paint(QPainter* painter, const QRect& area, int mode, const QString& cameraName,
                      double time, qint64 frames);
};

} // namespace Sim
