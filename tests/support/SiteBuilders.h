#pragma once

#include <Sim/SiteDescription.h>

#include <QByteArray>
#include <QList>
#include <QString>

namespace TestSupport {

/// The play-clock factor playback tests run the simulated site at: recorded seconds per
/// wall-clock second.
constexpr double kFastClock = 10.0;

Sim::SiteChannel Channel(int number, const QString& name, int kind = 1);
Sim::SiteDevice Device(qint64 id, const QString& name, const QList<Sim::SiteChannel>& channels);
/// A device with video channels 0 .. count - 1 named "<channelName> <number>".
Sim::SiteDevice Device(qint64 id, const QString& name, int count,
                       const QString& channelName = QStringLiteral("Channel"));
/// A recording of every channel of the device, still going on, from secondsFromStart (relative
/// to the site's start) on.
Sim::SiteRecording RecordingSince(qint64 deviceId, qint64 secondsFromStart);
/// The site a site file's text describes; a text that does not parse ends the test program.
Sim::SiteDescription SiteFromJson(const QByteArray& json);
/// A site of two devices: 1001 "Gate" (type 1, channels 0 .. 3 named "Cam 1" .. "Cam 4") and 1002
/// "Yard" (type 4, channel 0 "Yard cam").
Sim::SiteDescription GateAndYardSite(const QString& name);
/// The demo site shipped with the sources.
Sim::SiteDescription DemoSite();
/// The platform's camera id of a channel, "<device>$1$0$<channel>".
QString CameraId(qint64 deviceId, int channel);

} // namespace TestSupport
