#pragma once

namespace Orlenta {

/// The NormalConfig switches that decide which face attributes the event views may show.
struct AttributeSettings
{
    bool sexValid = false;
    bool ageValid = false;
    bool expressValid = false;
    bool glassValid = false;
    bool maskValid = false;
    bool raceValid = false;
    bool beardValid = false;

    /// The switches as the settings give them now.
    static AttributeSettings FromSystemConfig();
};

} // namespace Orlenta
