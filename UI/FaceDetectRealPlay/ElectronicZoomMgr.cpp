#include "FaceDetectRealPlay/ElectronicZoomMgr.h"
#include "FaceDetectRealPlay/IVideoPlayDialog.h"

#include <Pelm/IRenderService.h>

#include <QCursor>
#include <QWidget>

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

const ZoomWndInfo* ElectronicZoomMgr::Region(WId window, int region) const
{
    auto it = m_windows.find(window);
    if (it == m_windows.end() || region < 1 || region > 4)
        return nullptr;
    return &it->second[size_t(region - 1)];
}

} // namespace Orlenta
