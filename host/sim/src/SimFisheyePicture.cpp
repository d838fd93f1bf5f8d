#include <Sim/SimFisheyePicture.h>
#include <Sim/SimRenderSurface.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Sim {
namespace {

using PointMap = std::function<QPointF(const QPointF&)>;

const int kBayColumns = 4;
const int kBayRows = 3;
const int kEdgeSteps = 16; ///< points per side of a shape bent into the lens
/// The paint of the bay lines and letters: warm, so that its blends never match the caption.
const QColor kMarkingColour(255, 248, 225);

QRect span(const QRect& area, double x1, double y1, double x2, double y2)
{
    const int left = area.left() + int(area.width() * x1);
    const int top = area.top() + int(area.height() * y1);
    const int right = area.left() + int(area.width() * x2);
    const int bottom = area.top() + int(area.height() * y2);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QVector<SimFisheyePicture::Pane> panes(const QVector<QRect>& rects, const QVector<int>& kinds)
{
    QVector<SimFisheyePicture::Pane> out;
    for (int i = 0; i < rects.size(); ++i)
        out.append({rects.at(i), kinds.value(i)});
    return out;
}

QVector<QRect> grid(const QRect& area, double x0, double y0, double x1, double y1, int columns,
                    int rows)
{
    QVector<QRect> rects;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double w = (x1 - x0) / columns;
            const double h = (y1 - y0) / rows;
            rects << span(area, x0 + column * w, y0 + row * h, x0 + (column + 1) * w,
                          y0 + (row + 1) * h);
        }
    }
    return rects;
}

/// A rectangle of the source picture as a closed polygon through map, each side divided into
/// steps so that a bent map bends them too.
QPolygonF mappedRect(const QRectF& rect, const PointMap& map, int steps = kEdgeSteps)
{
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(),
                               rect.bottomLeft(), rect.topLeft()};
    QPolygonF polygon;
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < steps; ++i) {
            const double t = double(i) / steps;
            polygon << map(corners[side] + (corners[side + 1] - corners[side]) * t);
        }
    }
    return polygon;
}

/// The car park scene in source coordinates, drawn through map: the floor, twelve bays with
/// their letters and a shadow band that moves with the frames (a running picture is seen to run).
void paintScene(QPainter* painter, const PointMap& map, qint64 frames)
{
    const QSize picture = SimRenderSurface::PictureSize();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(58, 62, 70));
    painter->drawPolygon(mappedRect(QRectF(QPointF(0, 0), picture), map));

    const double bayWidth = double(picture.width()) / kBayColumns;
    const double bayHeight = double(picture.height()) / kBayRows;
    QFont font = painter->font();
    font.setBold(true);
    for (int bay = 0; bay < kBayColumns * kBayRows; ++bay) {
        const QRectF cell((bay % kBayColumns) * bayWidth, (bay / kBayColumns) * bayHeight, bayWidth,
                          bayHeight);
        const QRectF rect = cell.adjusted(12, 12, -12, -12);
        painter->setPen(QPen(kMarkingColour, 2));
        painter->setBrush(QColor::fromHsv((bay * 150) % 360, 150, 185));
        painter->drawPolygon(mappedRect(rect, map));
        // The letter keeps upright at the size the map gives the bay's centre.
        const QPointF centre = map(rect.center());
        const double scale = std::min(QLineF(centre, map(rect.center() + QPointF(1, 0))).length(),
                                      QLineF(centre, map(rect.center() + QPointF(0, 1))).length());
        font.setPixelSize(std::max(6, int(rect.height() * 0.55 * scale)));
        painter->setFont(font);
        painter->setPen(kMarkingColour);
        const QRectF box(centre - QPointF(font.pixelSize(), font.pixelSize()),
                         QSizeF(2 * font.pixelSize(), 2 * font.pixelSize()));
        painter->drawText(box, Qt::AlignCenter, QString(QChar('A' + bay)));
    }

    const int bandWidth = picture.width() / 12;
    const int x = int((frames * 6) % (picture.width() + bandWidth)) - bandWidth;
    const QRectF band = QRectF(x, 0, bandWidth, picture.height()) & QRectF(QPointF(0, 0), picture);
    if (!band.isEmpty()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 70));
        painter->drawPolygon(mappedRect(band, map));
    }
    painter->restore();
}

/// The fisheye picture itself: the whole scene bent into the lens circle of a square of side
/// pixels, black around it. Every pane of a layout is taken from it.
QImage roundPicture(int side, qint64 frames)
{
    QImage round(side, side, QImage::Format_RGB32);
    round.fill(Qt::black);
    QPainter painter(&round);
    paintScene(
        &painter,
        [side](const QPointF& source) { return SimFisheyePicture::LensPoint(source) * side; },
        frames);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 222, 0, 160), std::max(2, side / 200)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(round.rect()).adjusted(1, 1, -1, -1));
    return round;
}

/// A dewarped view: each pixel of the pane looks up where its point of the flat part source lies
/// in the round picture (a plain nearest-pixel remap).
QImage dewarpedView(const QImage& round, const QSize& pane, const QRect& source)
{
    QImage view(pane, QImage::Format_RGB32);
    const int side = round.width();
    const auto clampPixel = [side](double fraction) {
        return std::clamp(int(fraction * side), 0, side - 1);
    };
    for (int y = 0; y < pane.height(); ++y) {
        const double sourceY = source.top() + (y + 0.5) * source.height() / pane.height();
        auto* line = reinterpret_cast<QRgb*>(view.scanLine(y));
        for (int x = 0; x < pane.width(); ++x) {
            const double sourceX = source.left() + (x + 0.5) * source.width() / pane.width();
            const QPointF lens = SimFisheyePicture::LensPoint(QPointF(sourceX, sourceY));
            line[x] = reinterpret_cast<const QRgb*>(
                round.constScanLine(clampPixel(lens.y())))[clampPixel(lens.x())];
        }
    }
    return view;
}

/// The round picture's side for a layout: fine enough for its largest pane.
int roundSide(const QVector<SimFisheyePicture::Pane>& list)
{
    int largest = 0;
    for (const SimFisheyePicture::Pane& pane : list)
        largest = std::max({largest, pane.rect.width(), pane.rect.height()});
    return std::clamp(2 * largest, 256, 1024);
}

/// The pixel size of a pane's texts.
int labelSize(const QRect& pane)
{
    return std::clamp(pane.height() / 14, 9, 22);
}

/// One line of the caption on a dark backing, elided to width.
void paintCaptionLine(QPainter* painter, const QPoint& at, int width, const QString& text,
                      Qt::Alignment vertical)
{
    const QFontMetrics metrics(painter->font());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, width);
    if (shown.isEmpty())
        return;
    const QSize size(metrics.horizontalAdvance(shown) + 4, metrics.height());
    const QRect box(vertical == Qt::AlignTop ? at : at - QPoint(0, size.height()), size);
    painter->fillRect(box, QColor(0, 0, 0, 150));
    painter->drawText(box, Qt::AlignCenter, shown);
}

/// The camera's name at the top and the time and frame count at the bottom of the pane, both
/// inside it, beside the pane's own label; the font shrinks until the time line fits.
void paintCaption(QPainter* painter, const QRect& pane, const QString& label,
                  const QString& cameraName, double time, qint64 frames)
{
    painter->save();
    painter->setClipRect(pane);
    const int margin = std::max(3, pane.height() / 50);
    const QRect inner = pane.adjusted(margin, margin, -margin, -margin);
    const QString timeLine =
        QStringLiteral("%1  frame %2").arg(SimRenderSurface::TimeText(time)).arg(frames);
    QFont font = painter->font();
    font.setPixelSize(labelSize(pane));
    while (font.pixelSize() > 7 &&
           QFontMetrics(font).horizontalAdvance(timeLine) + 4 > inner.width())
        font.setPixelSize(font.pixelSize() - 1);
    painter->setFont(font);
    const int labelWidth = QFontMetrics(font).horizontalAdvance(label) + 2 * margin;
    painter->setPen(SimFisheyePicture::CaptionColor());
    paintCaptionLine(painter, inner.topLeft(), inner.width() - labelWidth - 4, cameraName,
                     Qt::AlignTop);
    paintCaptionLine(painter, inner.bottomLeft() + QPoint(0, 1), inner.width() - 4, timeLine,
                     Qt::AlignBottom);
    painter->restore();
}

/// The pane that carries the caption: the whole round picture, else the first.
int captionPane(const QVector<SimFisheyePicture::Pane>& list)
{
    const auto whole =
        std::find_if(list.begin(), list.end(),
                     [](const SimFisheyePicture::Pane& pane) { return pane.kind == 4; });
    return whole == list.end() ? 0 : int(whole - list.begin());
}

} // namespace

double SimFisheyePicture::Ratio(int mode)
{
    switch (mode) {
    case 2:
        return 13.0 / 18.0;
    case 6:
    case 7:
    case 8:
        return 11.0 / 30.0;
    case 9:
        return 13.0 / 36.0;
    case 10:
    case 11:
        return 1.0 / 3.0;
    default:
        return 0.5;
    }
}

QVector<SimFisheyePicture::Pane> SimFisheyePicture::Panes(int mode, const QRect& area)
{
    const double r = Ratio(mode);
    switch (mode) {
    case 2:
        return panes({span(area, 0, 0, 1, r), span(area, 0, r, 1, 1)}, {1, 4});
    case 3:
        return panes({span(area, 0, 0, 1, r), span(area, 0, r, 1, 1)}, {4, 4});
    case 4:
        return panes(grid(area, 0, 0, 1, 1, 2, 2), {4, 0, 0, 0});
    case 13:
        return panes(grid(area, 0, 0, 1, 1, 2, 2), {0, 0, 0, 0});
    case 5:
        return panes(grid(area, 0, 0, 1, 1, 2, 2), {4, 1, 1, 1});
    case 14:
        return panes(grid(area, 0, 0, 1, 1, 2, 2), {1, 1, 1, 1});
    case 6:
        return panes(QVector<QRect>{span(area, 0, 0, r, 1)} + grid(area, r, 0, 1, 1, 2, 1),
                     {4, 0, 0});
    case 7:
    case 8:
        return panes(QVector<QRect>{span(area, 0, 0, r, 1)} + grid(area, r, 0, 1, 1, 2, 2),
                     mode == 7 ? QVector<int>{4, 0, 0, 0, 0} : QVector<int>{4, 1, 1, 1, 1});
    case 9:
        return panes(grid(area, 0, 0, 1, 2 * r, 3, 2) + QVector<QRect>{span(area, 0, 2 * r, 1, 1)},
                     {1, 1, 1, 1, 1, 1, 4});
    case 10:
        return panes(grid(area, 0, 0, 1, 1, 3, 3), {0, 0, 0, 0, 4, 0, 0, 0, 0});
    case 11:
        return panes(grid(area, 0, 0, 1, 1, 3, 3), {1, 1, 1, 1, 4, 1, 1, 1, 1});
    case 12:
        return panes(grid(area, 0, 0, 1, 1, 2, 1), {0, 0});
    default:
        return panes({area}, {4});
    }
}

QRect SimFisheyePicture::ViewSource(int sub)
{
    const QSize picture = SimRenderSurface::PictureSize();
    const int w = picture.width() * 3 / 8;
    const int h = picture.height() * 3 / 8;
    return QRect((sub * 331) % (picture.width() - w), (sub * 197) % (picture.height() - h), w, h);
}

QPointF SimFisheyePicture::LensPoint(const QPointF& source)
{
    // The square-to-disc mapping: the centre stays, the picture's edge becomes the circle.
    const QSize picture = SimRenderSurface::PictureSize();
    const double u = std::clamp(2 * source.x() / picture.width() - 1, -1.0, 1.0);
    const double v = std::clamp(2 * source.y() / picture.height() - 1, -1.0, 1.0);
    const double x = u * std::sqrt(1 - v * v / 2);
    const double y = v * std::sqrt(1 - u * u / 2);
    return QPointF((x + 1) / 2, (y + 1) / 2);
}

QPolygonF SimFisheyePicture::LensOutline(const QRectF& source, int pointsPerSide)
{
    return mappedRect(source, &SimFisheyePicture::LensPoint, pointsPerSide);
}

int SimFisheyePicture::CaptionPane(int mode)
{
    return captionPane(Panes(mode, QRect(0, 0, 100, 100)));
}

QColor SimFisheyePicture::CaptionColor()
{
    return QColor(230, 230, 230);
}

void SimFisheyePicture::Paint(QPainter* painter, const QRect& area, int mode,
                              const QString& cameraName, double time, qint64 frames)
{
    painter->fillRect(area, Qt::black);
    const QVector<Pane> list = Panes(mode, area);
    const int side = roundSide(list);
    const QImage round = roundPicture(side, frames);
    for (int sub = 0; sub < list.size(); ++sub) {
        const Pane& pane = list.at(sub);
        if (pane.rect.isEmpty())
            continue;
        if (pane.kind == 4) {
            painter->drawImage(pane.rect, round);
        } else if (pane.kind == 1) {
            painter->drawImage(pane.rect.topLeft(),
                               dewarpedView(round, pane.rect.size(), ViewSource(sub)));
        } else {
            // A plain view: the box around the bent part, cut out of the round picture.
            const QRectF box = LensOutline(ViewSource(sub), kEdgeSteps).boundingRect();
            painter->drawImage(pane.rect, round,
                               QRectF(box.topLeft() * side, box.bottomRight() * side));
        }
    }
    const int captioned = captionPane(list);
    for (int sub = 0; sub < list.size(); ++sub) {
        const Pane& pane = list.at(sub);
        const QString label =
            QStringLiteral("%1 %2").arg(pane.kind == 4 ? "fisheye" : "view").arg(sub);
        painter->setPen(QColor(0x77, 0x77, 0x77));
        painter->drawRect(pane.rect.adjusted(0, 0, -1, -1));
        painter->save();
        painter->setClipRect(pane.rect);
        QFont font = painter->font();
        font.setPixelSize(labelSize(pane.rect));
        painter->setFont(font);
        painter->setPen(QColor(255, 222, 0));
        painter->drawText(pane.rect.adjusted(4, 4, -4, -4), Qt::AlignRight | Qt::AlignTop, label);
        painter->restore();
        if (sub == captioned)
            paintCaption(painter, pane.rect, label, cameraName, time, frames);
    }
}

} // namespace Sim
