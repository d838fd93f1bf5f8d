#include "FaceDetectRealPlay/ElectronicZoomMgr.h"
#include "FaceDetectRealPlay/IVideoPlayDialog.h"

#include <Pelm/IRenderService.h>

#include <QCursor>
#include <QWidget>

#include <algorithm>

namespace Orlenta {

ElectronicZoomMgr::ElectronicZoomMgr() : m_cursor([] { return QCursor::pos(); }) {}

int ElectronicZoomMgr::SetRender(Pelm::IRenderService* render)
{
    if (!render)
        return -1;
    m_render = render;
    return 0;
}

void ElectronicZoomMgr::SetPlayDlg(IVideoPlayDialog* dialog)
{
    m_dialog = dialog;
}

void ElectronicZoomMgr::SetCursorSource(std::function<QPoint()> source)
{
    m_cursor = std::move(source);
}

int ElectronicZoomMgr::AddWindow(WId window, int port)
{
    if (m_windows.count(window))
        return -1;
    Regions regions;
    for (ZoomWndInfo& region : regions)
        region.renderPort = port;
    m_windows.emplace(window, regions);
    return 0;
}

int ElectronicZoomMgr::RemoveWindow(WId window)
{
    return m_windows.erase(window) ? 0 : -1;
}

bool ElectronicZoomMgr::HasWindow(WId window) const
{
    return m_windows.count(window) > 0;
}

int ElectronicZoomMgr::WheelZoom(WId window, int wnd, bool zoomIn, int region, bool apply)
{
    auto it = m_windows.find(window);
    if (!m_render || it == m_windows.end() || region < 1 || region > 4)
        return -1;
    ZoomWndInfo& info = it->second[size_t(region - 1)];
    int width = 0;
    int height = 0;
    if (m_render->GetPictureSize(info.renderPort, &width, &height) != 0 || width == 0 ||
        height == 0)
        return -1;
    if (info.current.width() <= 0 || info.current.height() <= 0) {
        info.current = QRect(QPoint(0, 0), QPoint(width, height));
        info.pictureWidth = width;
        info.pictureHeight = height;
        info.level = 0;
        info.levels = BuildZoomLevels(width, height);
    }
    QWidget* widget = QWidget::find(window);
    if (!widget)
        return -1;
    const QRect screen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QPoint cursor = m_cursor();
    if (!screen.contains(cursor))
        return -1;
    if (!ZoomStep(&info, zoomIn, cursor - screen.topLeft(), screen.size()))
        return 0;
    const QRect& rect = info.current;
    if (apply && rect.left() >= 0 && rect.top() >= 0 && rect.right() <= info.pictureWidth &&
        rect.bottom() <= info.pictureHeight) {
        const Pelm::DisplayRegion shown{rect.left(), rect.top(), rect.right(), rect.bottom()};
        m_render->SetDisplayRegion(info.renderPort, &shown, window, 1);
    }
    const bool whole = info.level == 0;
    if (whole) {
        info.current = QRect();
        info.applied = QRect();
        info.scaleX = 1.0;
        info.scaleY = 1.0;
    }
    if (!m_dialog)
        return 0;
    if (apply)
        m_dialog->SetWndZoomSelectable(wnd, whole);
    else
        m_dialog->SetSubPictureSelectable(wnd, region - 1, whole);
    return 0;
}

bool ElectronicZoomMgr::GetRegionRect(WId window, int region, QRect* rect, QSize* pictureSize) const
{
    auto it = m_windows.find(window);
    if (!m_render || region < 1 || region > 4 || it == m_windows.end())
        return false;
    const ZoomWndInfo& info = it->second[size_t(region - 1)];
    if (rect)
        *rect = info.applied.isEmpty() ? info.current : info.applied;
    if (pictureSize)
        *pictureSize = QSize(info.pictureWidth, info.pictureHeight);
    return true;
}

int ElectronicZoomMgr::ResetWindow(WId window, bool apply)
{
    auto it = m_windows.find(window);
    if (it == m_windows.end())
        return -1;
    for (ZoomWndInfo& info : it->second) {
        info.current = QRect();
        info.applied = QRect();
        info.level = 0;
        info.scaleX = 1.0;
        info.scaleY = 1.0;
    }
    if (apply && m_render) {
        const Pelm::DisplayRegion whole{0, 0, 0, 0};
        m_render->SetDisplayRegion(it->second[0].renderPort, &whole, window, 1);
    }
    return 0;
}

ZoomWndInfo* ElectronicZoomMgr::prepared(WId window)
{
    auto it = m_windows.find(window);
    if (!m_render || it == m_windows.end())
        return nullptr;
    ZoomWndInfo& info = it->second[0];
    int width = 0;
    int height = 0;
    if (m_render->GetPictureSize(info.renderPort, &width, &height) != 0 || width <= 0 ||
        height <= 0)
        return nullptr;
    if (info.current.width() <= 0 || info.current.height() <= 0) {
        info.current = QRect(QPoint(0, 0), QPoint(width, height));
        info.level = 0;
        info.levels = BuildZoomLevels(width, height);
    }
    info.pictureWidth = width;
    info.pictureHeight = height;
    return &info;
}

void ElectronicZoomMgr::apply(const ZoomWndInfo& info, WId window)
{
    const QRect& rect = info.current;
    const Pelm::DisplayRegion shown{rect.left(), rect.top(), rect.right(), rect.bottom()};
    m_render->SetDisplayRegion(info.renderPort, &shown, window, 1);
}

int ElectronicZoomMgr::Pan(WId window, int x1, int y1, int x2, int y2)
{
    ZoomWndInfo* info = prepared(window);
    QWidget* widget = QWidget::find(window);
    if (!info || !widget || info->level <= 0 || widget->width() <= 0 || widget->height() <= 0)
        return -1;
    QRect rect = info->current;
    const int dx = (x1 - x2) * rect.width() / widget->width();
    const int dy = (y1 - y2) * rect.height() / widget->height();
    rect.translate(dx, dy);
    rect.moveLeft(std::clamp(rect.left(), 0, std::max(0, info->pictureWidth - rect.width() + 1)));
    rect.moveTop(std::clamp(rect.top(), 0, std::max(0, info->pictureHeight - rect.height() + 1)));
    info->current = rect;
    info->applied = rect;
    apply(*info, window);
    return 0;
}

bool ElectronicZoomMgr::IsRangeBigEnough(const QRect& pictureRect)
{
    return pictureRect.width() >= 31 && pictureRect.height() >= 31;
}

int ElectronicZoomMgr::RangeZoom(WId window, int x1, int y1, int x2, int y2, bool apply)
{
    ZoomWndInfo* info = prepared(window);
    QWidget* widget = QWidget::find(window);
    if (!info || !widget || widget->width() <= 0 || widget->height() <= 0)
        return -1;
    const QRect selection = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    const QRect& current = info->current;
    const auto mapX = [&](int x) { return current.left() + x * current.width() / widget->width(); };
    const auto mapY = [&](int y) {
        return current.top() + y * current.height() / widget->height();
    };
    const QRect mapped =
        QRect(QPoint(mapX(selection.left()), mapY(selection.top())),
              QPoint(mapX(selection.right()), mapY(selection.bottom())))
            .intersected(QRect(0, 0, info->pictureWidth + 1, info->pictureHeight + 1));
    if (!IsRangeBigEnough(mapped))
        return -1;
    info->scaleX = info->scaleX * mapped.width() / current.width();
    info->scaleY = info->scaleY * mapped.height() / current.height();
    info->current = mapped;
    info->applied = mapped;
    info->level = std::max(info->level, 1);
    if (apply)
        this->apply(*info, window);
    return 0;
}

bool ElectronicZoomMgr::GetRegionCenter(WId window, int region, QPoint* centre, double* ratio) const
{
    const ZoomWndInfo* info = Region(window, region);
    if (!info || !centre || !ratio)
        return false;
    if (info->current.width() <= 0 || info->pictureWidth <= 0) {
        *centre = QPoint(info->pictureWidth / 2, info->pictureHeight / 2);
        *ratio = 1.0;
        return true;
    }
    const QPoint middle = info->current.center();
    *centre = QPoint(std::clamp(middle.x(), 0, info->pictureWidth),
                     std::clamp(middle.y(), 0, info->pictureHeight));
    *ratio = double(info->current.width()) / info->pictureWidth;
    return true;
}

int ElectronicZoomMgr::ClearRegions(WId window)
{
    auto it = m_windows.find(window);
    if (it == m_windows.end())
        return -1;
    for (ZoomWndInfo& info : it->second)
        info.current = QRect();
    if (m_render) {
        const Pelm::DisplayRegion whole{0, 0, 0, 0};
        m_render->SetDisplayRegion(it->second[0].renderPort, &whole, window, 0);
    }
    return 0;
}

const ZoomWndInfo* ElectronicZoomMgr::Region(WId window, int region) const
{
    auto it = m_windows.find(window);
    if (it == m_windows.end() || region < 1 || region > 4)
        return nullptr;
    return &it->second[size_t(region - 1)];
}

} // namespace Orlenta
