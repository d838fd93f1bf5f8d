#include "Common/CPixmapStrip.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// drawImage reads a zero width or height as "to the edge"; an empty part must draw nothing.
void blit(QPainter& painter, int x, int y, const QImage& image, int sx, int sy, int w, int h)
{
    if (w > 0 && h > 0)
        painter.drawImage(x, y, image, sx, sy, w, h);
}

} // namespace

QVector<QPixmap> CPixmapStrip::CutFrames(const QPixmap& strip, int frameCount)
{
    QVector<QPixmap> frames;
    if (strip.isNull() || frameCount < 1)
        return frames;
    const int frameWidth = strip.width() / frameCount;
    for (int i = 0; i < frameCount; ++i)
        frames.append(strip.copy(i * frameWidth, 0, frameWidth, strip.height()));
    return frames;
}

QPixmap CPixmapStrip::Stretch(const QPixmap& source, const QSize& size)
{
    const QImage s = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int sw = s.width();
    const int sh = s.height();
    const int w = size.width();
    const int h = size.height();
    const int cx = sw / 2;
    const int cy = sh / 2;
    // The row and column next to the centre; a one-pixel picture has no pixel before its centre.
    const int edgeX = std::max(cx - 1, 0);
    const int edgeY = std::max(cy - 1, 0);
    const int rightX = w - (sw - cx);
    const int bottomY = h - (sh - cy);

    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_Source);

    blit(painter, 0, 0, s, 0, 0, cx, cy);
    blit(painter, rightX, 0, s, cx, 0, sw - cx, cy);
    blit(painter, 0, bottomY, s, 0, cy, cx, sh - cy);
    blit(painter, rightX, bottomY, s, cx, cy, sw - cx, sh - cy);

    // Bands: each pixel column (row) of a band is a copy of the source's edge column (row).
    for (int x = cx; x < rightX; ++x) {
        blit(painter, x, 0, s, edgeX, 0, 1, cy);
        blit(painter, x, bottomY, s, edgeX, cy, 1, sh - cy);
    }
    for (int y = cy; y < bottomY; ++y) {
        blit(painter, 0, y, s, 0, edgeY, cx, 1);
        blit(painter, rightX, y, s, cx, edgeY, sw - cx, 1);
    }
    if (rightX > cx && bottomY > cy && !s.isNull())
        painter.fillRect(cx, cy, rightX - cx, bottomY - cy, s.pixelColor(edgeX, edgeY));
    painter.end();
    return QPixmap::fromImage(out);
}

QPixmap CPixmapStrip::CropCorners(const QPixmap& source, const QSize& size)
{
    const QImage s = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int sw = s.width();
    const int sh = s.height();
    const int w = size.width();
    const int h = size.height();
    const int hw = w / 2;
    const int hh = h / 2;

    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    blit(painter, 0, 0, s, 0, 0, hw, hh);
    blit(painter, hw, 0, s, sw - (w - hw), 0, w - hw, hh);
    blit(painter, 0, hh, s, 0, sh - (h - hh), hw, h - hh);
    blit(painter, hw, hh, s, sw - (w - hw), sh - (h - hh), w - hw, h - hh);
    painter.end();
    return QPixmap::fromImage(out);
}
