#pragma once

namespace Pelm {

/// The local-recording service.
class IRecordAccessService
{
public:
    virtual ~IRecordAccessService() = default;
};

} // namespace Pelm
