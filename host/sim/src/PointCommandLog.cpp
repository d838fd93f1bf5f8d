#include <Sim/PointCommandLog.h>

namespace Sim {

int PointCommandLog::Ptz3DPosition(const char* cameraId, int x1, int y1, int x2, int y2)
{
    if (!cameraId)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_selections.push_back({cameraId, x1, y1, x2, y2});
    return 0;
}

std::vector<PointCommandLog::Selection> PointCommandLog::Selections() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_selections;
}

int PointCommandLog::SendPicturePoint(int64_t device, int x, int y)
{
    if (x < 0 || y < 0 || x > 8192 || y > 8192)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_points.push_back({device, x, y});
    return 0;
}

int PointCommandLog::SendObjectId(int64_t device, int objectId)
{
    if (objectId < 0)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_objects.push_back({device, objectId});
    return 0;
}

std::vector<PointCommandLog::PicturePoint> PointCommandLog::PicturePoints() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_points;
}

std::vector<PointCommandLog::ObjectId> PointCommandLog::ObjectIds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_objects;
}

} // namespace Sim
