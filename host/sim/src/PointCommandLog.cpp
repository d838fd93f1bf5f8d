#include <Sim/PointCommandLog.h>

namespace Sim {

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
