#pragma once

// Small helpers that the face library tests share.

#include "SiteBuilders.h"

#include <Sim/SimSite.h>

namespace FaceDBTest {

/// A video channel of that number, named "ch<number>".
inline Sim::SiteChannel channel(int number)
{
    return TestSupport::Channel(number, QStringLiteral("ch%1").arg(number));
}

/// A device of that device type.
inline Sim::SiteDevice device(qint64 id, const QString& name, int type,
                              const QList<Sim::SiteChannel>& channels)
{
    Sim::SiteDevice d = TestSupport::Device(id, name, channels);
    d.type = type;
    return d;
}

} // namespace FaceDBTest
