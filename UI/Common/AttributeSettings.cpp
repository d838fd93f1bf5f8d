#include "Common/AttributeSettings.h"

#include "Common/CSystemCfgManager.h"

namespace Orlenta {

AttributeSettings AttributeSettings::FromSystemConfig()
{
    // One read of the settings file: every capture card asks for these.
    const QVector<bool> flags = CSystemCfgManager::Instance()->GetNormalFlags(
        {QStringLiteral("SexValid"), QStringLiteral("AgeValid"), QStringLiteral("ExpressValid"),
         QStringLiteral("GlassValid"), QStringLiteral("MaskValid"), QStringLiteral("RaceValid"),
         QStringLiteral("BeardValid")});
    AttributeSettings s;
    s.sexValid = flags.at(0);
    s.ageValid = flags.at(1);
    s.expressValid = flags.at(2);
    s.glassValid = flags.at(3);
    s.maskValid = flags.at(4);
    s.raceValid = flags.at(5);
    s.beardValid = flags.at(6);
    return s;
}

} // namespace Orlenta
