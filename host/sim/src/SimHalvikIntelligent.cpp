#include <Sim/SimHalvikIntelligent.h>

namespace Sim {

int SimHalvikIntelligent::RegisterCallback(Halvik::HalvikCallback callback, void* user)
{
    return m_callbacks.Register(callback, user);
}

int SimHalvikIntelligent::UnregisterCallback(Halvik::HalvikCallback callback, void* user)
{
    return m_callbacks.Unregister(callback, user);
}

} // namespace Sim
