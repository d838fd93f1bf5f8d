#pragma once

struct PictureExportRequest;

namespace Sim {

class SimHalvikIntelligent;
class SnapshotStore;

/// ExportFacePictures (message 528): copies each device picture into the folder under its own
/// file name; result 0, or -1 with the pictures that could not be copied.
class PictureExportHandler
{
public:
    PictureExportHandler(SimHalvikIntelligent* owner, SnapshotStore* store);

    /// 0 accepted; -1 for a null request.
    int Export(const PictureExportRequest* request);

private:
    SimHalvikIntelligent* m_owner;
    SnapshotStore* m_store;
};

} // namespace Sim
