#pragma once

#include <QPixmap>
#include <QSize>
#include <QVector>

/// Picture arithmetic of the skinned pixmap button: cutting a horizontal strip into frames and
/// fitting a picture to a new size without blurring its border.
class CPixmapStrip
{
public:
    /// frameCount frames of equal width (strip width / frameCount, a remainder at the right edge
    /// is ignored), full height, left to right. Empty for a null strip or a count below 1.
    static QVector<QPixmap> CutFrames(const QPixmap& strip, int frameCount);

    /// source stretched to size (at least as large in both directions): the four quarters are
    /// kept unscaled in the corners, the bands between them repeat the row or column next to the
    /// centre and the middle takes the colour of the pixel next to the centre.
    static QPixmap Stretch(const QPixmap& source, const QSize& size);

    /// source cut down to size (at most as large in both directions) from its four corners.
    static QPixmap CropCorners(const QPixmap& source, const QSize& size);
};
