#pragma once

#include <Halvik/HalvikCBMessage.h>

namespace Halvik {

/// Function kinds answered by IHalvikSdk::GetFuncInterface.
enum HalvikFuncKind
{
    HalvikFuncIntelligent = 6,
    HalvikFuncAlarm = 7,
};

/// The base of every platform SDK function interface. Messages reach every registered callback on
/// a platform thread, in registration order; after UnregisterCallback returns the pair is not
/// called again.
class IHalvikFuncBase
{
public:
    virtual ~IHalvikFuncBase() = default;
    virtual int RegisterCallback(HalvikCallback callback, void* user) = 0;
    virtual int UnregisterCallback(HalvikCallback callback, void* user) = 0;
};

} // namespace Halvik
