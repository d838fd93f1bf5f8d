#pragma once

#include <Sim/CallbackRegistry.h>

#include <Halvik/IHalvikIntelligent.h>

namespace Sim {

/// The simulated intelligent-analysis interface (function kind 6). For now it only keeps the
/// registered callbacks; no request is answered yet.
class SimHalvikIntelligent : public Halvik::IHalvikIntelligent
{
public:
    /// 0; -1 for a null callback or a pair already registered.
    int RegisterCallback(Halvik::HalvikCallback callback, void* user) override;
    /// 0 once no call to the pair is in flight; -1 for a pair that is not registered.
    int UnregisterCallback(Halvik::HalvikCallback callback, void* user) override;

    int CallbackCount() const { return m_callbacks.Count(); }

private:
    CallbackRegistry m_callbacks;
};

} // namespace Sim
