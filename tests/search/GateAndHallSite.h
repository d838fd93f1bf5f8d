#pragma once

// The site of the recognition search tests.

#include "SiteBuilders.h"

#include <cstdint>

namespace SearchTest {

constexpr int64_t kGate = 101;
constexpr int64_t kHall = 102;

/// Devices kGate "Gate" and kHall "Hall", each with video channels 0 .. channels - 1 named
/// "<device> cam <number>".
inline Sim::SiteDescription GateAndHallSite(int channels)
{
    Sim::SiteDescription site;
    site.devices << TestSupport::Device(kGate, QStringLiteral("Gate"), channels,
                                        QStringLiteral("Gate cam"))
                 << TestSupport::Device(kHall, QStringLiteral("Hall"), channels,
                                        QStringLiteral("Hall cam"));
    return site;
}

} // namespace SearchTest
