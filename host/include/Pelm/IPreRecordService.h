#pragma once

namespace Pelm {

/// The service the preview prepares a stream with just before a local recording starts.
class IPreRecordService
{
public:
    virtual ~IPreRecordService() = default;
};

} // namespace Pelm
