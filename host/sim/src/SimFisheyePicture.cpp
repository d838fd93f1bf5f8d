#include <Sim/SimFisheyePicture.h>
#include <Sim/SimRenderSurface.h>

#include <QPainter>

#include <algorithm>

namespace Sim {
namespace {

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

void paintSource(QPainter* painter, const QRect& pane, const QRect& source,
                 const QString& cameraName, double time, qint64 frames)
{
    painter->save();
    painter->setClipRect(pane, Qt::IntersectClip);
    painter->setViewport(pane);
    painter->setWindow(source);
    SimRenderSurface::PaintPicture(painter, SimRenderSurface::PictureSize(), cameraName, time,
                                   frames, false);
    painter->restore();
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
    case 13:
        return panes(grid(area, 0, 0, 1, 1, 2, 2), {0, 0, 0, 0});
    case 5:
        return panes(grid(area, 0, 0, 1, 1, 2, 2), {4, 1, 1, 1});
    case 14:
        return panes(grid(area, 0, 0, 1, 1, 2, 2), {1, 1, 1, 1});
    case 6:
        return panes(QVector<QRect>{span(area, 0, 0, r, 1)} + grid(area, r, 0, 1, 1, 2, 1),
                     {0, 0, 0});
    case 7:
    case 8:
        return panes(QVector<QRect>{span(area, 0, 0, r, 1)} + grid(area, r, 0, 1, 1, 2, 2),
                     mode == 7 ? QVector<int>{0, 0, 0, 0, 0} : QVector<int>{4, 1, 1, 1, 1});
    case 9:
        return panes(grid(area, 0, 0, 1, 2 * r, 3, 2) + QVector<QRect>{span(area, 0, 2 * r, 1, 1)},
                     {1, 1, 1, 1, 1, 1, 4});
    case 10:
        return panes(grid(area, 0, 0, 1, 1, 3, 3), QVector<int>(9, 0));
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

void SimFisheyePicture::Paint(QPainter* painter, const QRect& area, int mode,
                              const QString& cameraName, double time, qint64 frames)
{
    painter->fillRect(area, Qt::black);
    const QVector<Pane> list = Panes(mode, area);
    for (int sub = 0; sub < list.size(); ++sub) {
        const Pane& pane = list.at(sub);
        if (pane.kind == 4) {
            // The whole picture, fitted into the pane, under the ring of the lens.
            const QSize fitted =
                SimRenderSurface::PictureSize().scaled(pane.rect.size(), Qt::KeepAspectRatio);
            const QRect target(pane.rect.center() - QPoint(fitted.width() / 2, fitted.height() / 2),
                               fitted);
            paintSource(painter, target, QRect(QPoint(0, 0), SimRenderSurface::PictureSize()),
                        cameraName, time, frames);
            painter->save();
            painter->setClipRect(target);
            painter->setPen(QPen(QColor(255, 222, 0, 160), 2));
            painter->drawEllipse(target.center(), target.height() / 2 - 2, target.height() / 2 - 2);
            painter->restore();
        } else {
            paintSource(painter, pane.rect, ViewSource(sub), cameraName, time, frames);
        }
        painter->setPen(QColor(0x77, 0x77, 0x77));
        painter->drawRect(pane.rect.adjusted(0, 0, -1, -1));
        painter->setPen(QColor(255, 222, 0));
        painter->drawText(
            pane.rect.adjusted(4, 4, -4, -4), Qt::AlignRight | Qt::AlignTop,
            QStringLiteral("%1 %2").arg(pane.kind == 4 ? "fisheye" : "view").arg(sub));
    }
}

} // namespace Sim
