#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"
#include "FaceDetectRealPlay/ElectronicZoomMgr.h"
#include "FaceDetectRealPlay/IVideoPlayDialog.h"

#include "Plugin/Services/CFaceDetectCommon.h"

#include <Halvik/IHalvikIntelligent.h>
#include <Pelm/IIvsOverlayService.h>
#include <Pelm/IRenderService.h>

// Split regions of one picture, link markers, device point commands and single-call helpers.

namespace Orlenta {
namespace {

bool isSplitKind(int kind)
{
    return kind == 1 || kind == 2;
}

/// The device number that leads a camera id; false when there is none.
bool deviceOf(const std::string& cameraId, int64_t* device)
{
    int channel = 0;
    return CFaceDetectCommon::ParseChannelId(cameraId.c_str(), device, &channel) == 0;
}

} // namespace

void CFaceDetectPlayFunction::sendSplitRegions(int port, const SplitRegionLayout::Regions& regions,
                                               bool withSize)
{
    std::vector<Pelm::SplitRegion> list;
    for (const Pelm::SplitRegion& region : regions) {
        Pelm::SplitRegion entry{};
        entry.left = region.left;
        entry.top = region.top;
        entry.right = region.right;
        entry.bottom = region.bottom;
        if (withSize) {
            entry.pictureWidth = region.pictureWidth;
            entry.pictureHeight = region.pictureHeight;
        }
        list.push_back(entry);
    }
    m_render->SetSplitRegions(port, list.data(), int(list.size()));
}

void CFaceDetectPlayFunction::SetSplitLayout(int wnd, int kind)
{
    WndPlayInfo* info = record(wnd);
    if (!info || !m_render || !m_overlay)
        return;
    info->electronicZoom = 0;
    m_zoom->ResetWindow(info->window, true);
    const int port = info->renderPort;
    if (m_render->SetSplitMode(port, kind) == 0)
        return;
    SetOverlayRegions(wnd);
    m_overlay->SetSplitKind(port, kind);
    if (m_dialog)
        m_dialog->SetWndSubPictureFlag(wnd, kind);
    info->subPictureKind = kind;
    int W = 0, H = 0;
    m_render->GetSourcePictureSize(port, &W, &H);
    if (W <= 0 || H <= 0)
        return;
    const QString camera = QString::fromStdString(info->cameraId);
    m_splitKinds[camera] = kind;
    if (!isSplitKind(kind))
        return;
    SplitRegionLayout::Regions& regions = m_splitRegions[size_t(kind - 1)][camera];
    const bool built = regions.size() < SplitRegionLayout::RegionCount(kind);
    if (built)
        regions = SplitRegionLayout::DefaultRegions(kind, W, H);
    sendSplitRegions(port, regions, built);
}

int CFaceDetectPlayFunction::GetSplitKind(const QString& cameraId) const
{
    const int kind = m_splitKinds.value(cameraId, 0);
    return isSplitKind(kind) ? kind : 0;
}

SplitRegionLayout::Regions CFaceDetectPlayFunction::SplitRegions(const QString& cameraId,
                                                                 int kind) const
{
    return isSplitKind(kind) ? m_splitRegions[size_t(kind - 1)].value(cameraId)
                             : SplitRegionLayout::Regions();
}

int CFaceDetectPlayFunction::SplitRegionAt(int wnd, int kind, int x, int y)
{
    WndPlayInfo* info = record(wnd);
    if (!info || kind == 0 || !m_render)
        return -1;
    int W = 0, H = 0;
    m_render->GetSourcePictureSize(info->renderPort, &W, &H);
    if (W <= 0 || H <= 0)
        return -1;
    if (!isSplitKind(kind))
        return 0;
    const SplitRegionLayout::Regions regions =
        SplitRegions(QString::fromStdString(info->cameraId), kind);
    if (regions.isEmpty())
        return 0;
    const QSize size = playSize(wnd);
    return SplitRegionLayout::RegionAt(regions, kind, x, y, W, H, size.width(), size.height());
}

bool CFaceDetectPlayFunction::BeginSplitRegionDrag(int wnd, int kind, int index)
{
    WndPlayInfo* info = record(wnd);
    if (!info || !isSplitKind(kind))
        return false;
    const SplitRegionLayout::Regions regions =
        SplitRegions(QString::fromStdString(info->cameraId), kind);
    if (!regions.contains(index))
        return false;
    m_dragStart = regions.value(index);
    return true;
}

bool CFaceDetectPlayFunction::AdjustSplitRegion(int wnd, int kind, int index, int op, int step,
                                                int dx, int dy)
{
    WndPlayInfo* info = record(wnd);
    if (!info || index < 0 || index > 5 || kind == 0 || !isSplitKind(kind) || !m_render)
        return false;
    int W = 0, H = 0;
    m_render->GetSourcePictureSize(info->renderPort, &W, &H);
    const QSize size = playSize(wnd);
    if (W <= 0 || H <= 0 || size.width() <= 0 || size.height() <= 0)
        return false;
    const QString camera = QString::fromStdString(info->cameraId);
    SplitRegionLayout::Regions regions = SplitRegions(camera, kind);
    if (regions.isEmpty())
        return true;
    if (regions.contains(index))
        SplitRegionLayout::AdjustRegion(&regions[index], m_dragStart, kind, op, step, dx, dy, W, H,
                                        size.width(), size.height());
    if (!SplitRegionLayout::AllInside(regions, kind, W, H))
        return false;
    m_splitRegions[size_t(kind - 1)][camera] = regions;
    sendSplitRegions(info->renderPort, regions, false);
    DrawSplitRegions(wnd, kind, index, true);
    return true;
}

bool CFaceDetectPlayFunction::DrawSplitRegions(int wnd, int kind, int selected, bool show)
{
    WndPlayInfo* info = record(wnd);
    if (!info || !isSplitKind(kind) || !m_render || !m_overlay)
        return false;
    int W = 0, H = 0;
    m_render->GetSourcePictureSize(info->renderPort, &W, &H);
    if (W <= 0 || H <= 0)
        return false;
    const QString camera = QString::fromStdString(info->cameraId);
    SplitRegionLayout::Regions regions = SplitRegions(camera, kind);
    if (regions.size() < SplitRegionLayout::RegionCount(kind))
        return false;
    if (SplitRegionLayout::Rescale(&regions, W, H))
        m_splitRegions[size_t(kind - 1)][camera] = regions;
    const QSize size = playSize(wnd);
    const QVector<OverlayShape> shapes =
        SplitRegionLayout::Shapes(regions, kind, selected, W, H, size.width(), size.height());
    const std::vector<OverlayShape> list(shapes.begin(), shapes.end());
    m_overlay->SetRegionsVisible(info->renderPort, show ? 1 : 0);
    m_overlay->SetRegions(info->renderPort, &list, 0);
    return true;
}

void CFaceDetectPlayFunction::SetSubPictureMode(int wnd, bool on)
{
    if (WndPlayInfo* info = record(wnd))
        info->subPictureMode = on ? 1 : 0;
}

void CFaceDetectPlayFunction::SetSubPictureKind(int wnd, int kind)
{
    if (WndPlayInfo* info = record(wnd))
        info->subPictureKind = kind;
}

void CFaceDetectPlayFunction::PlaceLinkMarker(int wnd, int index, int x, int y, bool activate)
{
    WndPlayInfo* info = record(wnd);
    if (!info || !m_overlay || index < 0 || index >= LinkMarkerSet::kCount)
        return;
    LinkMarkerSet::Markers& markers = m_linkMarkers[QString::fromStdString(info->cameraId)];
    LinkMarkerSet::Place(&markers, index, x, y, activate);
    m_overlay->ShowLinkMarkers(info->renderPort, true);
    m_overlay->SetLinkMarkers(info->renderPort, &markers);
}

int CFaceDetectPlayFunction::PickLinkMarker(int sel, int x, int y, int wnd)
{
    WndPlayInfo* info = record(wnd);
    if (!info || !record(sel))
        return -1;
    auto it = m_linkMarkers.find(QString::fromStdString(info->cameraId));
    if (it == m_linkMarkers.end())
        return -1;
    if (sel != wnd) {
        LinkMarkerSet::Select(&it.value(), sel);
        if (m_overlay) {
            m_overlay->ShowLinkMarkers(info->renderPort, true);
            m_overlay->SetLinkMarkers(info->renderPort, &it.value());
        }
        return -1;
    }
    return LinkMarkerSet::Pick(&it.value(), x, y);
}

void CFaceDetectPlayFunction::ShowLinkMarkers(int wnd, bool show)
{
    WndPlayInfo* info = record(wnd);
    if (info && m_overlay)
        m_overlay->ShowLinkMarkers(info->renderPort, show);
}

bool CFaceDetectPlayFunction::CheckLinkMarker(int wnd, int, int, int) const
{
    return record(wnd) != nullptr;
}

LinkMarkerSet::Markers CFaceDetectPlayFunction::LinkMarkers(const QString& cameraId) const
{
    return m_linkMarkers.value(cameraId);
}

int CFaceDetectPlayFunction::Ptz3DPosition(int wnd, int x1, int y1, int x2, int y2)
{
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    const QSize size = playSize(wnd);
    if (!m_intelligent || !info || info->cameraId.empty() || x1 == x2 || y1 == y2 ||
        size.width() <= 0 || size.height() <= 0)
        return -1;
    const auto scaled = [](int value, int length) {
        return int(qint64(value) * FisheyeLayout::kUnits / length);
    };
    return m_intelligent->Ptz3DPosition(info->cameraId.c_str(), scaled(x1, size.width()),
                                        scaled(y1, size.height()), scaled(x2, size.width()),
                                        scaled(y2, size.height()));
}

int CFaceDetectPlayFunction::SendPointToDevice(int wnd, int x, int y)
{
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    const QSize size = playSize(wnd);
    int64_t device = 0;
    if (!m_intelligent || !info || size.width() <= 0 || size.height() <= 0 ||
        !deviceOf(info->cameraId, &device))
        return -1;
    const qint64 px = qint64(x) * FisheyeLayout::kUnits / size.width();
    const qint64 py = qint64(y) * FisheyeLayout::kUnits / size.height();
    if (px < 0 || py < 0 || px > FisheyeLayout::kUnits || py > FisheyeLayout::kUnits)
        return -1;
    m_intelligent->SendPicturePoint(device, int(px), int(py));
    return 0;
}

int CFaceDetectPlayFunction::SendObjectAtPoint(int wnd, int x, int y)
{
    const int kObjectUnits = 1024;
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    const QSize size = playSize(wnd);
    int64_t device = 0;
    if (!m_intelligent || !m_overlay || !info || size.width() <= 0 || size.height() <= 0 ||
        !deviceOf(info->cameraId, &device))
        return -1;
    const qint64 px = qint64(x) * kObjectUnits / size.width();
    const qint64 py = qint64(y) * kObjectUnits / size.height();
    if (px < 0 || py < 0 || px > kObjectUnits || py > kObjectUnits)
        return -1;
    const int object = m_overlay->FindObjectAt(info->renderPort, int(px), int(py));
    if (object < 0)
        return -1;
    m_intelligent->SendObjectId(device, object);
    return 0;
}

int CFaceDetectPlayFunction::SetCameraOverlayOption(const char* cameraId, int a, int, int, int b,
                                                    int c)
{
    if (!m_overlay || !cameraId)
        return -1;
    for (const auto& entry : m_wndTable) {
        if (entry.second->cameraId == cameraId)
            m_overlay->SetCameraOption(entry.second->renderPort, a, b, c);
    }
    return 0;
}

int CFaceDetectPlayFunction::CallOverlaySetRules()
{
    // The overlay takes rules only together with a port and their data, which this call does
    // not have: the rules of a window arrive with the platform's answer instead.
    return m_overlay ? 0 : -1;
}

void CFaceDetectPlayFunction::SetZoomModeByCamera(const char* cameraId, bool rangeSelect)
{
    if (!m_dialog || !cameraId)
        return;
    ztl::DMutexGuard lock(m_tableMutex);
    for (const auto& entry : m_wndTable) {
        if (entry.second->cameraId == cameraId)
            m_dialog->SetWndZoomMode(entry.first, rangeSelect ? 1 : 0, 0);
    }
}

void CFaceDetectPlayFunction::SetOverlayValue(int wnd, int value)
{
    WndPlayInfo* info = record(wnd);
    if (!info || !m_overlay)
        return;
    m_overlay->EnableValue(info->renderPort, true);
    m_overlay->SetValue(info->renderPort, value);
}

void CFaceDetectPlayFunction::SetWndFrameColor(int wnd, const QColor& colour)
{
    if (m_dialog)
        m_dialog->SetWndFrameColor(wnd, colour);
}

void CFaceDetectPlayFunction::EmptyHook() {}

} // namespace Orlenta
