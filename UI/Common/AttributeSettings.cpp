#include "Common/AttributeSettings.h"

#include "Common/CSystemCfgManager.h"

namespace Orlenta {

AttributeSettings AttributeSettings::FromSystemConfig()
{
    const QSharedPointer<CSystemCfgManager> cfg = CSystemCfgManager::Instance();
    AttributeSettings s;
    s.sexValid = cfg->GetSexValid();
    s.ageValid = cfg->GetAgeValid();
    s.expressValid = cfg->GetExpressValid();
    s.glassValid = cfg->GetGlassValid();
    s.maskValid = cfg->GetMaskValid();
    s.raceValid = cfg->GetRaceValid();
    s.beardValid = cfg->GetBeardValid();
    return s;
}

} // namespace Orlenta
