#pragma once

#include <QRect>
#include <QString>
#include <QVector>

class QPainter;

namespace Sim {

/// How the simulated render lays out a fisheye camera's picture in the in-cell layouts 0 to 14:
/// the panes of each layout with the kind of view each shows (1 a dewarped view, 4 the whole
/// round picture, 0 a plain view), and the painting of the synthetic picture into them.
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
    /// Paints the synthetic picture of a camera in the layout's panes.
    static void Paint(QPainter* painter, const QRect& area, int mode, const QString& cameraName,
                      double time, qint64 frames);
};

} // namespace Sim
