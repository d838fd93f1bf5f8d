#pragma once

#include <Pelm/IStreamTarget.h>

namespace Pelm {

/// The local-recording service; a live stream may be opened into it in place of the render.
class IRecordAccessService : public IStreamTarget
{
public:
    virtual ~IRecordAccessService() = default;
};

} // namespace Pelm
