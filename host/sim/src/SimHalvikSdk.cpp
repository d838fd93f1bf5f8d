/*
 * Hands out the simulated intelligent and alarm interfaces by kind, or null when the kind is
 * unknown or not offered. The pointers refer to members and last only as long as this object.
 */
#include <Sim/SimHalvikSdk.h>

namespace Sim {

SimHalvikSdk::SimHalvikSdk(int alarmLanes) : m_alarm(alarmLanes) {}

Halvik::IHalvikFuncBase* SimHalvikSdk::GetFuncInterface(int kind)
{
    if (kind == Halvik::HalvikFuncIntelligent)
        return m_intelligentOffered ? &m_intelligent : nullptr;
    if (kind == Halvik::HalvikFuncAlarm)
        return m_alarmOffered ? &m_alarm : nullptr;
    return nullptr;
}

void SimHalvikSdk::SetFuncInterfaceOffered(int kind, bool offered)
{
    if (kind == Halvik::HalvikFuncIntelligent)
        m_intelligentOffered = offered;
    else if (kind == Halvik::HalvikFuncAlarm)
        m_alarmOffered = offered;
}

} // namespace Sim
