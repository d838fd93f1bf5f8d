#pragma once

#include <Halvik/FaceGroupRequests.h>
#include <Halvik/FaceLibraryGroupRecord.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Sim {

class FaceLibraryStore;
class SimHalvikIntelligent;

/// The face libraries of a device: QueryFaceGroup (message 524), OperateFaceGroup (525),
/// SetGroupLinkage (526), BindGroupChannels (531) and UnbindGroupChannels (532), over the
/// library store. An answer's result is 0, or -1 for an unknown device or library, an operation
/// or linkage kind the devices do not know, or a threshold outside 0 to 100.
class FaceGroupHandler
{
public:
    FaceGroupHandler(SimHalvikIntelligent* owner, FaceLibraryStore* store);

    /// Each answers 0 when the request is taken, -1 (and no answer) for a null argument.
    int Query(int64_t device, const std::string* id);
    int Operate(int64_t device, int operation, const Halvik::FaceLibraryGroupRecord* group,
                const std::string* id);
    int Link(int64_t device, int kind, const Halvik::FaceGroupLinkRequest* request);
    int Bind(int64_t device, const std::string* id,
             const std::vector<Halvik::GroupChannelBind_t>* channels, bool bind);

private:
    SimHalvikIntelligent* m_owner;
    FaceLibraryStore* m_store;
};

} // namespace Sim
