#pragma once

#include <Halvik/DetectSmallPicInfo_t.h>

#include <QMutex>
#include <QVector>

#include <cstdint>
#include <optional>

struct FaceDetectRequest;

namespace Sim {

class SimHalvikIntelligent;
class SnapshotStore;

/// DetectFacePicture (message 541): the device finds the faces it drew in its own scene pictures;
/// in any other picture it finds a fixed set.
class FaceDetectHandler
{
public:
    FaceDetectHandler(SimHalvikIntelligent* owner, SnapshotStore* store);

    /// 0 accepted; -1 for a request without picture bytes.
    int Detect(int64_t device, const FaceDetectRequest* request);

    /// The faces found in a picture the site did not draw.
    static QVector<Halvik::DetectSmallPicFace> FixedFaces();
    /// Test control: every picture has these faces from now on (nullopt: back to normal).
    void SetFaces(std::optional<QVector<Halvik::DetectSmallPicFace>> faces);
    int RequestCount() const;

private:
    SimHalvikIntelligent* m_owner;
    SnapshotStore* m_store;
    mutable QMutex m_mutex;
    std::optional<QVector<Halvik::DetectSmallPicFace>> m_faces;
    int m_requests = 0;
};

} // namespace Sim
