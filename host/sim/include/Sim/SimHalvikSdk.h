#pragma once

#include <Sim/SimHalvikAlarm.h>
#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/IHalvikSdk.h>

#include <atomic>

namespace Sim {

/// The simulated platform SDK object: answers the intelligent interface (kind 6) and the alarm
/// interface (kind 7); any other kind, or a kind switched off for a test, answers null.
class SimHalvikSdk : public Halvik::IHalvikSdk
{
public:
    /// alarmLanes: the number of platform threads that deliver alarms.
    explicit SimHalvikSdk(int alarmLanes = 1);

    Halvik::IHalvikFuncBase* GetFuncInterface(int kind) override;

    SimHalvikAlarm* Alarm() { return &m_alarm; }
    SimHalvikIntelligent* Intelligent() { return &m_intelligent; }
    /// Fault: a host that does not offer the interface of this kind (6 or 7).
    void SetFuncInterfaceOffered(int kind, bool offered);

private:
    SimHalvikIntelligent m_intelligent;
    SimHalvikAlarm m_alarm;
    std::atomic<bool> m_intelligentOffered{true};
    std::atomic<bool> m_alarmOffered{true};
};

} // namespace Sim
