/*
 * Builds simulated site descriptions for tests, either from small parts in code or from JSON. The
 * channel and device builders feed the ready-made site, and members a builder does not set keep
 * their defaults. JSON that cannot be read ends the program through qFatal, so callers get a
 * usable site or none at all.
 */
#include "SiteBuilders.h"

namespace TestSupport {

Sim::SiteChannel Channel(int number, const QString& name, int kind)
{
    Sim::SiteChannel c;
    c.number = number;
    c.name = name;
    c.kind = kind;
    return c;
}

Sim::SiteDevice Device(qint64 id, const QString& name, const QList<Sim::SiteChannel>& channels)
{
    Sim::SiteDevice d;
    d.id = id;
    d.name = name;
    d.channels = channels;
    return d;
}

// A count of 2 with the default name gives "Channel 0" and "Channel 1"; 0 gives a device without
// channels.
Sim::SiteDevice Device(qint64 id, const QString& name, int count, const QString& channelName)
{
    QList<Sim::SiteChannel> channels;
    for (int i = 0; i < count; ++i)
        channels << Channel(i, QStringLiteral("%1 %2").arg(channelName).arg(i));
    return Device(id, name, channels);
}

Sim::SiteRecording RecordingSince(qint64 deviceId, qint64 secondsFromStart)
{
    Sim::SiteRecording r;
    r.deviceId = deviceId;
    r.begin.seconds = secondsFromStart;
    return r;
}

Sim::SiteDescription SiteFromJson(const QByteArray& json)
{
    Sim::SiteDescription site;
    QString error;
    if (!Sim::SiteDescription::Parse(json, &site, &error))
        qFatal("test site file: %s", qPrintable(error));
    return site;
}

Sim::SiteDescription GateAndYardSite(const QString& name)
{
    Sim::SiteDescription site;
    site.name = name;
    Sim::SiteDevice gate = Device(1001, QStringLiteral("Gate"), {});
    // Numbers start at 0 but names at 1, so channel 0 is "Cam 1".
    for (int channel = 0; channel < 4; ++channel)
        gate.channels << Channel(channel, QStringLiteral("Cam %1").arg(channel + 1));
    Sim::SiteDevice yard = Device(1002, QStringLiteral("Yard"), {Channel(0, "Yard cam")});
    yard.type = 4;
    site.devices << gate << yard;
    return site;
}

Sim::SiteDescription DemoSite()
{
    Sim::SiteDescription site;
    QString error;
    // The source folder is fixed at build time, so this works from any current folder.
    if (!Sim::SiteDescription::Load(
            QStringLiteral(ORLENTA_SOURCE_DIR "/assets/site/demo-site.json"), &site, &error))
        qFatal("demo site file: %s", qPrintable(error));
    return site;
}

// Channel 2 of device 1001 becomes "1001$1$0$2".
QString CameraId(qint64 deviceId, int channel)
{
    return QStringLiteral("%1$1$0$%2").arg(deviceId).arg(channel);
}

} // namespace TestSupport
