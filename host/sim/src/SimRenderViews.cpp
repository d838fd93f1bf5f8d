// Fisheye and split views of the simulated render. Only ports of cameras that the site marks as
// fisheye take them; every other port answers as a plain camera does.
#include <Sim/SimFisheyePicture.h>
#include <Sim/SimRenderService.h>

#include <QPolygonF>

#include <algorithm>

namespace Sim {
namespace {

// Fixed-point scale for positions in a picture or pane: a fraction of 0.5 becomes 4096, and
// FisheyeHitTest divides by the same number to get back.
const int kUnits = 8192;
// Four sides of kOutlineCorners points. Each point takes an x and a y, so an outline buffer must
// hold 320 int16_t values.
const int kOutlinePoints = 160;
const int kOutlineCorners = 40; ///< points per side of a view's outline

/// The integer pair (numerator, denominator) that gives the render's ratio of the modes whose
/// ratio a view reports (2 and 9: d / b; 6 to 8: c / a).
void reportRatio(int mode, int* a, int* b, int* c, int* d)
{
    *a = *b = *c = *d = 1;
    // Modes not listed here keep 1 in all four numbers. Mode 2 gives d / b = 13 / 18, mode 9 gives
    // 13 / 36, and modes 6 to 8 give c / a = 11 / 30.
    if (mode == 2) {
        *b = 18;
        *d = 13;
    } else if (mode == 9) {
        *b = 36;
        *d = 13;
    } else if (mode >= 6 && mode <= 8) {
        *a = 30;
        *c = 11;
    }
}

/// The edge of a view's source rectangle, 40 points a side, as fractions of the round picture.
QPolygonF lensOutline(int sub)
{
    // Through the source's own corner pixels, its last row and column included.
    const QRect source = SimFisheyePicture::ViewSource(sub);
    return SimFisheyePicture::LensOutline(QRectF(source.topLeft(), source.bottomRight()),
                                          kOutlineCorners);
}

int16_t toUnits(double fraction)
{
    // A fraction of 1.0 would give 8192, so it is clamped to 8191, and negative fractions become
    // 0. A real coordinate is therefore never -1, which marks an empty point.
    return int16_t(std::clamp(int(fraction * kUnits), 0, kUnits - 1));
}

/// The outline of a dewarped view in the round picture, in 8192 units of its pane, then empty
/// points.
void fillOutline(int sub, int16_t* outline)
{
    const QPolygonF points = lensOutline(sub);
    int n = 0;
    // The second bound keeps a longer polygon from writing past the caller's buffer; a shorter one
    // is padded below.
    for (; n < points.size() && n < kOutlinePoints; ++n) {
        outline[2 * n] = toUnits(points.at(n).x());
        outline[2 * n + 1] = toUnits(points.at(n).y());
    }
    for (; n < kOutlinePoints; ++n)
        outline[2 * n] = outline[2 * n + 1] = int16_t(-1);
}

// Puts a space before each value, so {3, 1} becomes " 3 1" and can follow a call name directly.
std::string join(std::initializer_list<int> values)
{
    std::string text;
    for (int value : values)
        text += " " + std::to_string(value);
    return text;
}

} // namespace

// Takes no lock: the caller must already hold m_mutex and keep it while using the pointer, which
// points into m_ports. Unknown ports and ports without the fisheye flag both give nullptr.
SimRenderService::Port* SimRenderService::fisheyePort(int port)
{
    auto it = m_ports.find(port);
    return it == m_ports.end() || !it->second.fisheye ? nullptr : &it->second;
}

// Also needs m_mutex held by the caller. The list grows until ClearFisheyeCalls empties it.
void SimRenderService::logFisheye(const std::string& call)
{
    m_fisheyeCalls.push_back(call);
}

// Moves no view; the operation's only effect is its entry in the call log.
int SimRenderService::FisheyeMouseOperation(int port, int op, int mode, int viewIndex, int value,
                                            int x, int y)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!fisheyePort(port))
        return -1;
    logFisheye("FisheyeMouseOperation" + join({port, op, mode, viewIndex, value, x, y}));
    return 0;
}

int SimRenderService::RestoreFisheyeViews(int port, int mount, int mode, int width, int height,
                                          Pelm::FisheyeModeState* state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Port* entry = fisheyePort(port);
    if (!entry || !state)
        return -1;
    logFisheye("RestoreFisheyeViews" + join({port, mount, mode, width, height, state->valid}));
    // A state that is not valid still counts as success and is logged, but the port keeps its
    // current mode.
    if (state->valid)
        entry->fisheyeMode = mode;
    return 0;
}

// Returns 1 for success and 0 for refusal, unlike the calls here that answer 0 and -1. A bad mode
// or sub picture is logged, yet leaves the port's mode and all outputs untouched.
int SimRenderService::SetFisheyeView(int port, int mount, int mode, int subPicture, int viewKind,
                                     int* a, int* b, int* c, int* d, int16_t* outline, int, int,
                                     int* value1, int* value2, int* value3, int* value4,
                                     int* value5)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Port* entry = fisheyePort(port);
    if (!entry)
        return 0;
    logFisheye("SetFisheyeView" + join({port, mount, mode, subPicture, viewKind}));
    // Only the number and kind of the panes matter here, so the 100 by 100 area is arbitrary. The
    // size check below must come before panes.at().
    const auto panes = SimFisheyePicture::Panes(mode, QRect(0, 0, 100, 100));
    if (mode < 0 || mode > 14 || subPicture < 0 || subPicture >= panes.size())
        return 0;
    entry->fisheyeMode = mode;
    // The ratio is written only when all four pointers are given; the outputs further down are
    // each optional.
    if (a && b && c && d)
        reportRatio(mode, a, b, c, d);
    // A pane of the whole round picture has no outline of its own in it.
    const bool whole = panes.at(subPicture).kind == 4;
    if (outline && whole)
        std::fill(outline, outline + 2 * kOutlinePoints, int16_t(-1));
    else if (outline)
        fillOutline(subPicture, outline);
    // For a whole picture the centre is reported as 4096, 4096; otherwise the centre of the view's
    // source is mapped into the round picture.
    const QPointF centre =
        whole ? QPointF(0.5, 0.5)
              : SimFisheyePicture::LensPoint(SimFisheyePicture::ViewSource(subPicture).center());
    const int values[5] = {toUnits(centre.x()), toUnits(centre.y()), subPicture, viewKind, mode};
    int* outs[5] = {value1, value2, value3, value4, value5};
    for (int i = 0; i < 5; ++i) {
        if (outs[i])
            *outs[i] = values[i];
    }
    return 1;
}

bool SimRenderService::FisheyeHitTest(int port, int a, int mode, int x, int y, int* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!fisheyePort(port))
        return false;
    logFisheye("FisheyeHitTest" + join({port, a, mode, x, y}));
    // The views' outlines lie in the round picture; the first that holds the point wins.
    const QPointF point(double(x) / kUnits, double(y) / kUnits);
    // Tries sub pictures 0 to 8 whatever the mode, which is only logged. Where outlines overlap
    // the lowest number is reported, and on a miss *out is not written.
    for (int sub = 0; sub < 9; ++sub) {
        if (lensOutline(sub).containsPoint(point, Qt::OddEvenFill)) {
            if (out)
                *out = sub;
            return true;
        }
    }
    return false;
}

int SimRenderService::SetFisheyeDisplay(int port, int p3, int p4, int p5, int width, int height,
                                        bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!fisheyePort(port))
        return -1;
    logFisheye("SetFisheyeDisplay" + join({port, p3, p4, p5, width, height, on ? 1 : 0}));
    return 0;
}

bool SimRenderService::IsFisheyePort(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return fisheyePort(port) != nullptr;
}

// Answers 1 once the port holds a mode of 0 or higher, whether SetFisheyeView or
// RestoreFisheyeViews set it. The split settings play no part.
int SimRenderService::GetFisheyeState(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Port* entry = fisheyePort(port);
    return entry && entry->fisheyeMode >= 0 ? 1 : 0;
}

int SimRenderService::FisheyePointToSource(int port, int subPicture, int x, int y, int* outX,
                                           int* outY)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!fisheyePort(port) || !outX || !outY)
        return 0;
    logFisheye("FisheyePointToSource" + join({port, subPicture, x, y}));
    if (x < 0 || y < 0 || x > kUnits || y > kUnits)
        return 0;
    // Scales the pane position to the view's source rectangle, multiplying before dividing to keep
    // precision. With left 20 and width 100, x = 4096 gives 20 + 4096 * 100 / 8192 = 70.
    const QRect source = SimFisheyePicture::ViewSource(subPicture);
    *outX = source.left() + x * source.width() / kUnits;
    *outY = source.top() + y * source.height() / kUnits;
    return 1;
}

// Stores the kind unchecked and returns 1 on success, while SetSplitRegions returns 0 for it.
int SimRenderService::SetSplitMode(int port, int kind)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Port* entry = fisheyePort(port);
    if (!entry)
        return 0;
    logFisheye("SetSplitMode" + join({port, kind}));
    entry->splitKind = kind;
    return 1;
}

int SimRenderService::SetSplitRegions(int port, const Pelm::SplitRegion* regions, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Port* entry = fisheyePort(port);
    if (!entry || !regions || count < 0)
        return -1;
    logFisheye("SetSplitRegions" + join({port, count}));
    // Copies the regions, so the caller's array may go away afterwards. A count of 0 clears the
    // earlier ones, though the pointer must still not be null.
    entry->splitRegions.assign(regions, regions + count);
    return 0;
}

std::vector<std::string> SimRenderService::FisheyeCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy made under the lock, which later calls or a clear do not change.
    return m_fisheyeCalls;
}

void SimRenderService::ClearFisheyeCalls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fisheyeCalls.clear();
}

// Looks in m_ports directly because fisheyePort is not const, so ports without the fisheye flag
// are answered as well. An unknown port gives -1.
int SimRenderService::FisheyeMode(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    return it == m_ports.end() ? -1 : it->second.fisheyeMode;
}

// An unknown port gives an empty list, the same answer as a port with no regions set.
std::vector<Pelm::SplitRegion> SimRenderService::SplitRegions(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    return it == m_ports.end() ? std::vector<Pelm::SplitRegion>() : it->second.splitRegions;
}

} // namespace Sim
