#pragma once

namespace Halvik {

class IHalvikFuncBase;

/// The platform SDK object: a factory of function interfaces by kind (HalvikFuncKind).
class IHalvikSdk
{
public:
    virtual ~IHalvikSdk() = default;
    virtual IHalvikFuncBase* GetFuncInterface(int kind) = 0;
};

} // namespace Halvik
