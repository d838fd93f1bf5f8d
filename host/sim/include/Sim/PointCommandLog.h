#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace Sim {

/// The device point commands of the intelligent interface (SendPicturePoint, SendObjectId): a
/// device takes them without an answer; the simulated platform keeps what it was sent, in order.
/// Safe on any thread.
class PointCommandLog
{
public:
    struct PicturePoint
    {
        int64_t device = 0;
        int x = 0; ///< 8192 units of the picture
        int y = 0;
    };
    struct ObjectId
    {
        int64_t device = 0;
        int objectId = 0;
    };

    /// 0; -1 for a point outside 0..8192.
    int SendPicturePoint(int64_t device, int x, int y);
    /// 0; -1 for a negative id.
    int SendObjectId(int64_t device, int objectId);

    std::vector<PicturePoint> PicturePoints() const;
    std::vector<ObjectId> ObjectIds() const;

private:
    mutable std::mutex m_mutex;
    std::vector<PicturePoint> m_points;
    std::vector<ObjectId> m_objects;
};

} // namespace Sim
