#pragma once

#include <cstdint>

struct PictureDownloadRequest;

namespace Sim {

class FaceLibraryStore;
class SimHalvikIntelligent;
class SnapshotStore;

/// DownloadPicture (message 527): writes the device picture (a snapshot's, or a library person's
/// photo) as a JPEG file at the local path and echoes the request; result -1 for an unknown
/// picture or a file that cannot be written.
class PictureDownloadHandler
{
public:
    PictureDownloadHandler(SimHalvikIntelligent* owner, SnapshotStore* store,
                           FaceLibraryStore* libraries);

    /// 0 accepted; -1 for a null request.
    int Download(int64_t device, const PictureDownloadRequest* request);

private:
    SimHalvikIntelligent* m_owner;
    SnapshotStore* m_store;
    FaceLibraryStore* m_libraries;
};

} // namespace Sim
