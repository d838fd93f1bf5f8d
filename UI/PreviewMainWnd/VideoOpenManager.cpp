#include "PreviewMainWnd/VideoOpenManager.h"

#include "PreviewMainWnd/SplitEntry.h"

#include <QDebug>

#include <utility>

namespace Orlenta {
namespace {

bool isWnd(int wnd)
{
    return wnd >= 0 && wnd < kMaxVideoWnd;
}

} // namespace

VideoOpenManager::VideoOpenManager()
{
    ResetAll();
}

bool VideoOpenManager::AddOpenVideoInfo(int wnd, const std::string& cameraId, int streamType)
{
    if (!isWnd(wnd) || cameraId.empty() || streamType < -2 || streamType > 4) {
        qDebug("VideoOpenManager::AddOpenVideoInfo invalid param");
        return false;
    }
    m_entries[wnd] = OpenVideoInfo{cameraId, streamType, true};
    return true;
}

bool VideoOpenManager::GetOpenVideoInfo(int wnd, OpenVideoInfo& out) const
{
    if (!isWnd(wnd)) {
        qDebug("VideoOpenManager::GetOpenVideoInfo invalid param");
        return false;
    }
    const auto it = m_entries.find(wnd);
    out = it == m_entries.end() ? OpenVideoInfo{std::string(), 0, false} : it->second;
    return true;
}

bool VideoOpenManager::SwapOpenVideoInfo(int a, int b)
{
    if (!isWnd(a) || !isWnd(b) || a == b) {
        qDebug("VideoOpenManager::SwapOpenVideoInfo invalid param");
        return false;
    }
    std::swap(m_entries[a], m_entries[b]);
    return true;
}

bool VideoOpenManager::ResetOpenVideoInfo(int wnd)
{
    m_entries[wnd] = OpenVideoInfo{};
    return true;
}

bool VideoOpenManager::ResetAll()
{
    for (int wnd = 0; wnd < kMaxVideoWnd; ++wnd)
        ResetOpenVideoInfo(wnd);
    return true;
}

} // namespace Orlenta
