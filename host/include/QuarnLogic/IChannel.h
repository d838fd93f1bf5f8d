#pragma once

#include <cstdint>

namespace QuarnLogic {

/// One channel of a device, taken with IDevice::GetChannel. The taker calls Release once.
class IChannel
{
public:
    virtual int32_t GetChannelNo() = 0;
    /// UTF-8, valid until Release.
    virtual const char* GetName() = 0;
    virtual void Release() = 0;

protected:
    virtual ~IChannel() = default;
};

} // namespace QuarnLogic
