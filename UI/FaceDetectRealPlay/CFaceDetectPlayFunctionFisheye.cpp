/*
 * Turns a fisheye picture into views, outlines them on the overlay and maps mouse positions back
 * to a view or to render units. SetFisheyeView asks the render for one view, hands its outline to
 * DrawFisheyeLayout and saves the returned values by mount, camera and mode, from where
 * RestoreFisheyeViews takes them. DrawFisheyeLayout gathers shapes view by view and sends them
 * when viewIndex reaches viewCount, so the last view of a layout has to be set last. On the way it
 * fills m_outlines for modes 12 to 14 and m_hitShapes for other multi-view modes, and
 * FisheyeHitTest answers from what was drawn last.
 */
#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"
#include "FaceDetectRealPlay/IVideoPlayDialog.h"
#include "FaceDetectRealPlay/OverlayShape.h"

#include <Pelm/IIvsOverlayService.h>
#include <Pelm/IRenderService.h>

#include <algorithm>
#include <cstring>

// Fisheye layouts: one fisheye camera shown in one window as several views.

namespace Orlenta {
namespace {

// Mounts run from 0 to 2 and index m_savedViews, so they are checked against this count before
// use.
const int kFisheyeMounts = 3;
// Indexed in two ways: by m_markedRegion - 8 in modes 12 to 14, and by outline number in
// DrawViewOutlines. Marked region 9 and outline 1 therefore share 0xFF0000.
const int kCornerColors[] = {0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00C6};

// Decides both when DrawFisheyeLayout stores m_hitShapes and when FisheyeHitTest reads them. The
// two must agree, or a click would be tested against shapes left by another mode.
bool isModeWithHitShapes(int mode)
{
    return (mode >= 4 && mode <= 8) || mode == 10 || mode == 11;
}

/// The mode whose sub-picture conversion a region uses.
int conversionModeOf(int region)
{
    // The ranges are tested in rising order and the first match wins, so each test needs only its
    // upper end: region 9 gives mode 4, region 16 gives 7, region 33 gives -1.
    if (region >= 1 && region <= 4)
        return 2;
    if (region <= 7)
        return 6;
    if (region <= 11)
        return 4;
    if (region <= 16)
        return 7;
    if (region <= 23)
        return 9;
    if (region <= 32)
        return 10;
    return -1;
}

/// The frame of a region inside its mode; modes 0 and 1 frame the whole surface.
QRect regionFrame(int mode, int region, int w, int h, float r)
{
    // A QRect made from two corners includes both, so this frame is w by h and starts one pixel in
    // from the top left.
    if (mode == 0 || mode == 1)
        return QRect(QPoint(1, 1), QPoint(w, h));
    const int sub = FisheyeLayout::SubPictureOfRegion(region);
    // Converting to a sub-picture and back tells whether the region belongs to this mode. If
    // another region comes back, the null rectangle makes the caller draw no frame.
    if (region == 0 || FisheyeLayout::RegionOfSubPicture(mode, sub) != region)
        return QRect();
    return FisheyeLayout::SubPictureFrame(mode, sub, w, h, r);
}

// A point counts as empty in two forms, (0, 0) and (-1, -1); the latter reads as 0xFFFF once
// unsigned. A mix such as (0, -1) is a real point.
bool isEmptyPoint(const int16_t* point)
{
    const uint16_t x = uint16_t(point[0]);
    const uint16_t y = uint16_t(point[1]);
    return (x == 0 && y == 0) || (x == 0xFFFF && y == 0xFFFF);
}

} // namespace

int CFaceDetectPlayFunction::focusedWnd() const
{
    if (!m_dialog)
        return -1;
    const WId focus = m_dialog->GetFocusWndHandle();
    for (const auto& entry : m_wndTable) {
        // A focus handle of 0 matches nothing, so a record without a window is not taken for the
        // focused one.
        if (focus != 0 && entry.second->window == focus)
            return entry.first;
    }
    return -1;
}

QSize CFaceDetectPlayFunction::playSize(int wnd) const
{
    // QSize() measures -1 by -1, not 0 by 0, so a caller that divides by the size has to test for
    // values of 0 and below.
    return m_dialog && record(wnd) ? m_dialog->GetWndPlayRect(wnd).size() : QSize();
}

float CFaceDetectPlayFunction::cellRatio(int wnd, int mode) const
{
    return m_dialog && record(wnd) ? m_dialog->GetWndRatio(wnd, mode) : 0.0f;
}

void CFaceDetectPlayFunction::SetOverlayRegions(int wnd)
{
    WndPlayInfo* info = record(wnd);
    if (!info || !m_overlay || (info->layoutA < 0 && info->subPictureKind == 0))
        return;
    const std::vector<OverlayShape> shapes{MakeOverlayShape(0, 2, 0, {QPoint(-1, -1)})};
    m_overlay->SetRegions(info->renderPort, &shapes, 0);
}

// The four value pointers are all required, and -1 is returned before the render is called if one
// is null. Otherwise the caller gets the render's own result, while drawing and saving below go
// ahead whatever it is.
int CFaceDetectPlayFunction::SetFisheyeView(int wnd, int mount, int mode, int region, int* a,
                                            int* b, int* c, int* d, int viewIndex, int viewCount,
                                            int extra)
{
    WndPlayInfo* info = record(wnd);
    if (!info || !m_render || !a || !b || !c || !d)
        return -1;
    const int port = info->renderPort;
    if (!m_render->IsFisheyePort(port))
        SetOverlayRegions(wnd);
    const int sub = SubPictureOfRegion(region);
    const int kind = ViewKindOf(mode, sub);
    int16_t outline[FisheyeLayout::kOutlinePoints * 2];
    // Filling with -1 makes an outline that the render leaves untouched read as empty points in
    // DrawFisheyeLayout.
    std::fill(std::begin(outline), std::end(outline), int16_t(-1));
    int values[5] = {0, 0, 0, 0, 0};
    const int result =
        m_render->SetFisheyeView(port, mount, mode, sub, kind, a, b, c, d, outline, 0, 0,
                                 &values[0], &values[1], &values[2], &values[3], &values[4]);
    // The zero checks also keep the divisions valid. In mode 2 or 9, b = 400 and d = 300 give a
    // ratio of 0.75; modes 6 to 8 use c over a instead. The stored ratio is what cellRatio later
    // reads for layout and hit tests.
    if ((result == 1 || mode == 3) && *a != 0 && *b != 0 && *c != 0 && *d != 0 && m_dialog) {
        if (mode == 2 || mode == 9)
            m_dialog->SetWndRatio(wnd, mode, float(*d) / float(*b));
        else if (mode >= 6 && mode <= 8)
            m_dialog->SetWndRatio(wnd, mode, float(*c) / float(*a));
    }
    if (IsDewarpedRegion(region))
        DrawFisheyeLayout(wnd, mode, region, outline, true, viewIndex, viewCount, extra, values[0],
                          values[1]);
    if (mount >= 0 && mount < kFisheyeMounts && sub >= 0 && sub < 9) {
        auto& views = m_savedViews[size_t(mount)][info->cameraId];
        // The saved state is read, changed for one sub-picture and put back, so the other views
        // saved for this mode keep their values.
        Pelm::FisheyeModeState state = views.value(mode, Pelm::FisheyeModeState{});
        Pelm::FisheyeModeState::View& view = state.views[sub];
        std::copy(values, values + 4, view.value);
        view.valid = 1;
        std::fill(std::begin(view.reserved), std::end(view.reserved), 0);
        // The first four values belong to the view, the fifth to the whole mode. It goes into slot
        // A for modes 4, 6, 7 and 10 and into slot B for the rest, and the slot not used is set to
        // 0.
        const bool inA = mode == 4 || mode == 6 || mode == 7 || mode == 10;
        state.modeValueA = inA ? values[4] : 0;
        state.modeValueB = inA ? 0 : values[4];
        state.valid = 1;
        views.insert(mode, state);
    }
    return result;
}

void CFaceDetectPlayFunction::RestoreFisheyeViews(int wnd, int mount, int mode)
{
    WndPlayInfo* info = record(wnd);
    if (!info)
        return;
    // A mode that was never saved gives a default state, and the render is still called with it.
    // The state is a local copy, so the saved views cannot change through the pointer.
    Pelm::FisheyeModeState state = SavedFisheyeViews(mount, info->cameraId, mode);
    const QRect desktop = m_dialog ? m_dialog->GetDesktopRect() : QRect();
    // The render needs the screen's size to lay the views out; without one it gets nothing.
    if (m_render && desktop.width() > 0 && desktop.height() > 0)
        m_render->RestoreFisheyeViews(info->renderPort, mount, mode, desktop.width(),
                                      desktop.height(), &state);
    SetOverlayRegions(wnd);
    ShowLinkMarkers(wnd, false);
}

bool CFaceDetectPlayFunction::HasSavedFisheyeViews() const
{
    return std::any_of(m_savedViews.begin(), m_savedViews.end(),
                       [](const auto& map) { return !map.isEmpty(); });
}

Pelm::FisheyeModeState
CFaceDetectPlayFunction::SavedFisheyeViews(int mount, const std::string& cameraId, int mode) const
{
    if (mount < 0 || mount >= kFisheyeMounts)
        return Pelm::FisheyeModeState{};
    // Both value calls fall back to defaults without adding an entry, so asking for an unknown
    // camera or mode does not make HasSavedFisheyeViews turn true.
    return m_savedViews[size_t(mount)].value(cameraId).value(mode, Pelm::FisheyeModeState{});
}

void CFaceDetectPlayFunction::DrawFisheyeLayout(int wnd, int mode, int region,
                                                const int16_t* outline, bool show, int viewIndex,
                                                int viewCount, int, int value1, int value2)
{
    WndPlayInfo* info = record(wnd);
    if (!info || !m_overlay || !m_dialog || region == 0)
        return;
    const int points = FisheyeLayout::kOutlinePoints;
    const bool plainMode = mode == 0 || mode == 1 || mode > 14 || mode < 0;
    // In these modes drawing goes on only if the outline is wholly empty; a single real point ends
    // the call.
    if (plainMode && outline) {
        for (int i = 0; i < points; ++i) {
            if (!isEmptyPoint(outline + 2 * i))
                return;
        }
    }
    const QSize size = playSize(wnd);
    const int w = size.width();
    const int h = size.height();
    const float r = cellRatio(wnd, mode);
    const int selectedRegion = RegionOfSubPicture(mode, m_selectedSubPicture);
    int configuredColor = FisheyeLayout::RegionColor(region);
    int selectedColor = FisheyeLayout::RegionColor(selectedRegion);
    // In these modes the marked region sets the colour: 9 gives 0xFF0000 for both the marked and
    // the selected frame, whereas 33 and 34 change only the marked one.
    if (mode >= 12 && mode <= 14) {
        if (m_markedRegion >= 8 && m_markedRegion <= 11)
            configuredColor = selectedColor = kCornerColors[m_markedRegion - 8];
        else if (m_markedRegion == 33 || m_markedRegion == 34)
            configuredColor = m_markedRegion == 33 ? 0x00FF00 : 0xFF0000;
    }

    QVector<QPoint> first, second;
    if (mode >= 12 && mode <= 14) {
        // Views count from 1 here and name a place of the outline table.
        if (outline && viewIndex >= 1 && viewIndex <= FisheyeLayout::kOutlineCount)
            std::memcpy(m_outlines[viewIndex - 1], outline, sizeof m_outlines[0]);
        // Clears the third and fourth places in one run, so that outlines left there by another
        // mode are not found by a later hit test.
        if (mode == 12)
            std::fill(&m_outlines[2][0], &m_outlines[3][0] + points * 2, int16_t(-1));
    } else if (mode == 10 || mode == 11) {
        first = FisheyeLayout::CentreMarker(w, h, r, value1, value2);
    } else if (outline && !plainMode) {
        FisheyeLayout::OutlinePolylines(mode, outline, w, h, r, &first, &second);
    }
    const int style = region == selectedRegion ? 3 : 2;
    // Each view adds exactly two shapes, even if one or both have no points. FisheyeHitTest counts
    // on these pairs when it takes the shape at 2 * view.
    const OverlayShape one = MakeOverlayShape(configuredColor, style, viewIndex, first);
    const OverlayShape two = MakeOverlayShape(configuredColor, style, viewIndex, second);
    // With viewCount 4, views 1 to 3 leave six shapes waiting and return; view 4 completes them to
    // eight, and the overlay gets the layout in one go.
    if (viewIndex < viewCount) {
        m_pendingShapes << one << two;
        return;
    }

    QVector<OverlayShape> shapes = m_pendingShapes;
    shapes << one << two;
    m_pendingShapes.clear();
    // Stored before frames and separators are appended, so the hit test sees nothing but the
    // pairs.
    if (isModeWithHitShapes(mode))
        m_hitShapes = shapes;
    const QRect marked = regionFrame(mode, m_markedRegion, w, h, r);
    if (!marked.isNull()) {
        // One view makes two shapes, so more than three means at least two views.
        const bool many = shapes.size() > 3 && !(mode >= 12 && mode <= 14);
        shapes << MakeOverlayShape(many ? 0x0000FF : configuredColor, 2, 10,
                                   FisheyeLayout::FramePoints(marked));
    }
    const QRect selected = regionFrame(mode, selectedRegion, w, h, r);
    if (!selected.isNull())
        shapes << MakeOverlayShape(selectedColor, 2, 100, FisheyeLayout::FramePoints(selected));
    for (const FisheyeLayout::Line& line : FisheyeLayout::SeparatorLines(mode, w, h, r))
        shapes << MakeOverlayShape(FisheyeLayout::kSeparatorColor, 1, 0,
                                   FisheyeLayout::LinePoints(line));
    const std::vector<OverlayShape> list(shapes.begin(), shapes.end());
    m_overlay->SetRegionsVisible(info->renderPort, show ? 1 : 0);
    m_overlay->SetRegions(info->renderPort, &list, 0);
}

// The meaning of out depends on the path: an outline index counted from 0 with byOutline, a
// sub-picture number from the stored shapes, and the render's own answer in modes 2 and 9.
bool CFaceDetectPlayFunction::FisheyeHitTest(int wnd, int a, int mode, int x, int y, int* out,
                                             int w, int h, bool byOutline)
{
    WndPlayInfo* info = record(wnd);
    if (!info || !out)
        return false;
    if (byOutline) {
        if (w <= 0 || h <= 0)
            return false;
        // The position is scaled to the units of the stored outlines, so half the width becomes
        // kUnits / 2. The 64-bit product keeps the multiplication from overflowing.
        const int px = int(qint64(x) * FisheyeLayout::kUnits / w);
        const int py = int(qint64(y) * FisheyeLayout::kUnits / h);
        for (int i = 0; i < FisheyeLayout::kOutlineCount; ++i) {
            if (FisheyeLayout::Surrounds(m_outlines[i], FisheyeLayout::kOutlinePoints, px, py)) {
                *out = i;
                return true;
            }
        }
        return false;
    }
    if (mode == 2 || mode == 9) {
        if (!m_render)
            return false;
        const QSize focus = playSize(focusedWnd());
        const float r = cellRatio(wnd, mode);
        // The part k at the top of the window is left out and the rest is scaled to kUnits. In
        // mode 9 with r = 0.25 and a height of 800, k is 0.5 and below is 400, so y = 600 gives
        // half of kUnits.
        const float k = mode == 2 ? r : 2 * r;
        const float below = (1 - k) * focus.height();
        if (focus.width() <= 0 || below == 0)
            return false;
        const int px = int(x * float(FisheyeLayout::kUnits) / focus.width());
        const int py = int((y - focus.height() * k) * FisheyeLayout::kUnits / below);
        return m_render->FisheyeHitTest(info->renderPort, a, mode, px, py, out);
    }
    if (!isModeWithHitShapes(mode))
        return false;
    auto subPictureOfView = [mode](int view) {
        // Turns a drawing position into a sub-picture number. In modes 10 and 11 views 0 to 3 keep
        // their number and view 4 becomes 5; in the other modes view 0 is already 1.
        return (mode == 10 || mode == 11) && view < 4 ? view : view + 1;
    };
    const int views = m_hitShapes.size() / 2;
    // Two shapes mean a single view, which takes every point without a test against its outline.
    if (m_hitShapes.size() == 2) {
        *out = subPictureOfView(0);
        return true;
    }
    int best = -1;
    qint64 bestDistance = 0;
    const QPoint point(x, y);
    for (int view = 0; view < views; ++view) {
        const QVector<QPoint>& points = m_hitShapes.at(2 * view).points;
        if (!FisheyeLayout::Surrounds(points, point))
            continue;
        int minX = points.first().x(), maxX = minX, minY = points.first().y(), maxY = minY;
        for (const QPoint& p : points) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
        // Where outlines overlap, the view whose bounding box centre is nearest wins. With centres
        // at x = 50 and 130 on the same height as the point, x = 85 gives 1225 against 2025, so
        // the first is chosen; on a tie the earlier view stays.
        const qint64 dx = x - (minX + maxX) / 2;
        const qint64 dy = y - (minY + maxY) / 2;
        const qint64 distance = dx * dx + dy * dy;
        if (best < 0 || distance < bestDistance) {
            best = view;
            bestDistance = distance;
        }
    }
    if (best < 0)
        return false;
    *out = subPictureOfView(best);
    return true;
}

// Works on the position in m_pointer, which must be up to date before the call. Region 0 is
// accepted in mode 1 only; elsewhere it returns 0 without reaching the render.
int CFaceDetectPlayFunction::FisheyeMouseOperation(int port, int op, int region, int, int mode,
                                                   int value)
{
    if (!m_render)
        return -1;
    if (region == 0 && mode != 1)
        return 0;
    const int sub = SubPictureOfRegion(region);
    // Stays (0, 0) in the modes that neither branch covers and also when the conversion fails; the
    // operation is sent even then.
    QPoint units(0, 0);
    if (mode >= 12 && mode <= 14) {
        if (m_referenceRect.width() > 0 && m_referenceRect.height() > 0)
            units = QPoint(
                int(qint64(m_pointer.x()) * FisheyeLayout::kUnits / m_referenceRect.width()),
                int(qint64(m_pointer.y()) * FisheyeLayout::kUnits / m_referenceRect.height()));
    } else if (mode != 0 && mode != 1 && mode != 3 && mode <= 14) {
        const int focus = focusedWnd();
        const QSize size = playSize(focus);
        FisheyeLayout::Pane pane;
        QPoint converted;
        if (FisheyeLayout::ConversionPane(mode, sub, size.width(), size.height(),
                                          cellRatio(focus, mode), &pane) &&
            FisheyeLayout::ToPaneUnits(pane, m_pointer.x(), m_pointer.y(), &converted))
            units = converted;
    }
    m_previousPointer = m_pointer;
    // Operations 19 to 22 go to the view remembered in m_viewIndex, the others to the sub-picture
    // of the given region.
    const int viewIndex = op >= 19 && op <= 22 ? m_viewIndex : sub;
    // Operation 8 concerns the whole layout, so it is repeated for each sub-picture of the mode
    // with the same position.
    if (op == 8) {
        for (int i = 0; i < SubPictureCount(mode); ++i)
            m_render->FisheyeMouseOperation(port, op, mode, i, value, units.x(), units.y());
    } else {
        m_render->FisheyeMouseOperation(port, op, mode, viewIndex, value, units.x(), units.y());
    }
    return 0;
}

// Two results are not source points: (-1, -1) stands for a failed conversion, (0, 0) for a region
// that is not converted in this mode.
QPoint CFaceDetectPlayFunction::WindowPointToFisheye(int wnd, int mode, int region, int x, int y)
{
    const QPoint none(-1, -1);
    WndPlayInfo* info = record(wnd);
    if (!info)
        return none;
    const QSize size = playSize(wnd);
    const float r = cellRatio(wnd, mode);
    const int sub = SubPictureOfRegion(region);
    QPoint units = none;
    if (region == 0 || region == 35) {
        if (mode != 1)
            return QPoint(0, 0);
        FisheyeLayout::Pane whole{0, 0, size.width(), size.height()};
        if (!FisheyeLayout::ToPaneUnits(whole, x, y, &units))
            return none;
    } else if (region == 5 || (region == 8 && mode != 5) || (region == 12 && mode != 8) ||
               (region == 28 && mode != 11)) {
        // Region 8 is converted only in mode 5, region 12 only in mode 8 and region 28 only in
        // mode 11; region 5 is converted in none.
        return QPoint(0, 0);
    } else if (region >= 1 && region <= 32) {
        FisheyeLayout::Pane pane;
        // The pane follows from the region, not from the mode passed in. For regions 1 to 32
        // conversionModeOf finds a mode, so its -1 does not occur here.
        if (!FisheyeLayout::ConversionPane(conversionModeOf(region), sub, size.width(),
                                           size.height(), r, &pane) ||
            !FisheyeLayout::ToPaneUnits(pane, x, y, &units))
            return none;
    }
    if (!m_render)
        return none;
    int sx = -1, sy = -1;
    if (m_render->FisheyePointToSource(info->renderPort, sub, units.x(), units.y(), &sx, &sy) != 1)
        return none;
    return QPoint(sx, sy);
}

void CFaceDetectPlayFunction::GetViewOutlines(int16_t* out) const
{
    // The buffer must hold the whole table: outline after outline, x and y in turn, the same order
    // in which DrawViewOutlines reads its input.
    if (out)
        std::memcpy(out, m_outlines, sizeof m_outlines);
}

int CFaceDetectPlayFunction::GetFisheyeState(int wnd)
{
    WndPlayInfo* info = record(wnd);
    return info && m_render ? m_render->GetFisheyeState(info->renderPort) : 0;
}

void CFaceDetectPlayFunction::DrawViewOutlines(int port, int, int p3, int p4, int p5, int w, int h,
                                               const int16_t* outlines, int selected, bool on)
{
    if (!m_render)
        return;
    if (port != m_fisheyeOutlinePort) {
        if (m_fisheyeOutlinePort != -1)
            m_render->SetFisheyeDisplay(m_fisheyeOutlinePort, p3, p4, p5, w, h, false);
        m_fisheyeOutlinePort = port;
    } else {
        m_render->SetFisheyeDisplay(port, p3, p4, p5, w, h, on);
    }
    if (m_dialog)
        m_dialog->SetWndZoomMode(0, true, false);
    WndPlayInfo* first = record(0);
    first->renderMode = 1;
    first->layoutA = 0;
    first->layoutB = 12;
    first->state = WndStatePlaying;
    if (!m_overlay || !outlines)
        return;
    std::vector<OverlayShape> shapes;
    for (int i = 0; i < FisheyeLayout::kOutlineCount; ++i) {
        QVector<QPoint> points;
        for (int p = 0; p < FisheyeLayout::kOutlinePoints; ++p) {
            const int16_t* point = outlines + 2 * (i * FisheyeLayout::kOutlinePoints + p);
            // Only (-1, -1) is skipped here; unlike in isEmptyPoint, (0, 0) counts as the top left
            // corner.
            if (uint16_t(point[0]) == 0xFFFF && uint16_t(point[1]) == 0xFFFF)
                continue;
            // Read as unsigned, so coordinates above 32767 do not turn negative. This is the
            // reverse of the scaling in FisheyeHitTest: half of kUnits on a width of 800 gives
            // 400.
            points << QPoint(int(qint64(uint16_t(point[0])) * w / FisheyeLayout::kUnits),
                             int(qint64(uint16_t(point[1])) * h / FisheyeLayout::kUnits));
        }
        // An outline without points is still added, so that shape number, colour and selected
        // index stay in step.
        shapes.push_back(MakeOverlayShape(kCornerColors[i], i == selected ? 3 : 2, 0, points));
    }
    m_overlay->SetRegionsVisible(port, 1);
    m_overlay->SetRegions(port, &shapes, 1);
}

} // namespace Orlenta
