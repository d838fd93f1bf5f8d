/*
 * Builds the visible picture area for each zoom level and steps between levels around the cursor.
 * ZoomStep relies on the levels and the current area already being filled in.
 */
#include "FaceDetectRealPlay/ZoomWndInfo.h"

namespace Orlenta {

std::map<int, QRect> BuildZoomLevels(int width, int height)
{
    std::map<int, QRect> levels;
    for (int i = 0; i <= 9; ++i) {
        // Level i shows (10 - i) tenths of each side, from the whole picture down to one tenth.
        const QRect rect(QPoint(0, 0), QPoint((10 - i) * width / 10, (10 - i) * height / 10));
        levels[i] = rect;
        // Tiny pictures stop shrinking between levels: width 5 gives 4 at levels 1 and 2, so the
        // map ends at 2.
        if (i >= 1 && rect.width() == levels[i - 1].width())
            break;
    }
    return levels;
}

bool ZoomStep(ZoomWndInfo* info, bool zoomIn, const QPoint& cursor, const QSize& window)
{
    const int last = info->levels.empty() ? 0 : info->levels.rbegin()->first;
    if (zoomIn && info->level >= last)
        return false;
    if (!zoomIn && info->level <= 0)
        return false;
    info->level += zoomIn ? 1 : -1;
    const QRect next = info->levels[info->level];
    // QRect's width includes both edges; minus 1 gives the distance between them.
    const int nw = next.width() - 1;
    const int nh = next.height() - 1;
    const int cw = info->current.width() - 1;
    const int ch = info->current.height() - 1;
    const double ww1 = window.width() > 1 ? window.width() - 1 : 1;
    const double wh1 = window.height() > 1 ? window.height() - 1 : 1;
    int left = info->current.left();
    int top = info->current.top();
    if (zoomIn) {
        // The cursor's relative position decides how the lost width is split, so the point under
        // it stays put. Going from 1920 to 1728 with the cursor halfway moves left from 0 to 96.
        left = int(left + cursor.x() * double(cw - nw) / ww1 + 0.5);
        top = int(top + cursor.y() * double(ch - nh) / wh1 + 0.5);
    } else {
        left = int(left - (cursor.x() * double(nw - cw) / ww1 - 0.5));
        top = int(top - (cursor.y() * double(nh - ch) / wh1 - 0.5));
    }
    int right = left + nw;
    int bottom = top + nh;
    // Only zooming out can cross the picture's border; the area is shifted back with its size
    // kept.
    if (!zoomIn) {
        const int width = info->pictureWidth;
        const int height = info->pictureHeight;
        if (left > 0 && right >= width) {
            right = width;
            left = width - nw;
        } else if (left <= 0) {
            left = 0;
            right = nw;
        }
        if (top > 0 && bottom >= height) {
            bottom = height;
            top = height - nh;
        } else if (top <= 0) {
            top = 0;
            bottom = nh;
        }
    }
    info->current = QRect(QPoint(left, top), QPoint(right, bottom));
    info->applied = info->current;
    if (cw > 0)
        info->scaleX = info->scaleX * nw / cw;
    if (ch > 0)
        info->scaleY = info->scaleY * nh / ch;
    // Resetting at the full picture drops rounding errors gathered by the repeated multiplication.
    if (info->level == 0) {
        info->scaleX = 1.0;
        info->scaleY = 1.0;
    }
    return true;
}

} // namespace Orlenta
