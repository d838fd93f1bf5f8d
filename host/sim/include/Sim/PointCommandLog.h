#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Sim {

/// The device point commands of the intelligent interface (Ptz3DPosition, SendPicturePoint,
/// SendObjectId): a device takes them without an answer; the simulated platform keeps what it was
/// sent, in order.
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
    struct Selection
    {
        std::string cameraId;
        int x1 = 0; ///< 8192 units of the picture
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
    };
    struct ObjectId
    {
        int64_t device = 0;
        int objectId = 0;
    };

    /// 0; -1 without a camera id.
    int Ptz3DPosition(const char* cameraId, int x1, int y1, int x2, int y2);
    /// 0; -1 for a point outside 0..8192.
    int SendPicturePoint(int64_t device, int x, int y);
    /// 0; -1 for a negative id.
    int SendObjectId(int64_t device, int objectId);

    std::vector<PicturePoint> PicturePoints() const;
    std::vector<ObjectId> ObjectIds() const;
    std::vector<Selection> Selections() const;

private:
    mutable std::mutex m_mutex;
    std::vector<PicturePoint> m_points;
    std::vector<ObjectId> m_objects;
    std::vector<Selection> m_selections;
};

} // namespace Sim
