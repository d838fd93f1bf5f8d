#include "PreviewMainWnd/SubPictureLayout.h"

namespace Orlenta {
namespace SubPictureLayout {
namespace {

QRect span(const QRect& s, double x1, double y1, double x2, double y2)
{
    return QRect(QPoint(s.left() + int(x1), s.top() + int(y1)),
                 QPoint(s.left() + int(x2), s.top() + int(y2)));
}

// Panes in a grid of columns x rows over the box (x, y, w, h) of the surface.
void grid(QVector<QRect>* out, const QRect& s, double x, double y, double w, double h, int cols,
          int rows)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            out->append(span(s, x + w * c / cols, y + h * r / rows, x + w * (c + 1) / cols,
                             y + h * (r + 1) / rows));
}

} // namespace

QMap<int, float> DefaultRatios()
{
    return {{0, 1.0f},        {1, 1.0f},       {2, 0.7222222f},   {3, 0.5f},
            {4, 0.5f},        {5, 0.5f},       {6, 0.36666667f},  {7, 0.36666667f},
            {8, 0.36666667f}, {9, 0.3611111f}, {10, 0.33333334f}, {11, 0.33333334f},
            {12, 0.5f},       {13, 0.5f},      {14, 0.5f}};
}

QVector<QRect> Panes(int mode, float ratio, const QRect& s)
{
    const double w = s.right() - s.left();
    const double h = s.bottom() - s.top();
    const double r = ratio;
    QVector<QRect> panes;
    switch (mode) {
    case 0:
    case 1:
        panes << span(s, 0, 0, w, h);
        break;
    case 2:
    case 3:
        panes << span(s, 0, 0, w, h * r) << span(s, 0, h * r, w, h);
        break;
    case 4:
    case 5:
    case 13:
    case 14:
        panes << span(s, 0, 0, w * r, h * r) << span(s, w * r, 0, w, h * r)
              << span(s, 0, h * r, w * r, h) << span(s, w * r, h * r, w, h);
        break;
    case 6: {
        const double rest = (w - w * r) / 2;
        panes << span(s, 0, 0, w * r, h) << span(s, w * r, 0, w * r + rest, h)
              << span(s, w * r + rest, 0, w, h);
        break;
    }
    case 7:
    case 8:
        panes << span(s, 0, 0, w * r, h);
        grid(&panes, s, w * r, 0, w - w * r, h, 2, 2);
        break;
    case 9:
        grid(&panes, s, 0, 0, w, 2 * h * r, 3, 2);
        panes << span(s, 0, 2 * h * r, w, h);
        break;
    case 10:
    case 11:
        grid(&panes, s, 0, 0, w, h, 3, 3);
        break;
    case 12:
        panes << span(s, 0, 0, w * r, h) << span(s, w * r, 0, w, h);
        break;
    default:
        break;
    }
    return panes;
}

int HitPane(int mode, float ratio, const QRect& surface, const QPoint& point)
{
    const QVector<QRect> panes = Panes(mode, ratio, surface);
    for (int i = 0; i < panes.size(); ++i)
        if (panes.at(i).contains(point))
            return i;
    return -1;
}

} // namespace SubPictureLayout
} // namespace Orlenta
