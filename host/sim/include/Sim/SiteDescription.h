#pragma once

#include <QList>
#include <QString>

namespace Sim {

/// One channel of a simulated device.
struct SiteChannel
{
    int number = 0;
    QString name;
    int kind = 1; ///< 1 video
    bool check1 = true; ///< passes the device's first channel check
    bool check2 = true; ///< passes the device's second channel check
};

/// One simulated device as the site file describes it.
struct SiteDevice
{
    qint64 id = 0;
    QString name;
    QString address;
    int type = 1; ///< 1, 2, 3 and 5 are face devices
    int kind = 1; ///< 1, 2, 3 and 5 are face devices; the site file's type when not given
    int streams = 2; ///< 2 or more: main and assist stream
    bool channelFilter = false; ///< offer only channels that pass both checks
    bool online = true;
    QList<SiteChannel> channels;
};

/// A simulated site, read from a JSON site file:
/// { "name": "...", "devices": [ { "id": 1001, "name": "...", "address": "...", "type": 1,
///   "kind": 1, "streams": 2, "channelFilter": false, "online": true,
///   "channels": [ { "number": 0, "name": "...", "kind": 1, "check1": true, "check2": true } ]
///   } ] }
/// An id is a whole number; one that a double cannot hold exactly (beyond 2^53) is written as a
/// decimal string.
struct SiteDescription
{
    QString name;
    QList<SiteDevice> devices;

    /// Reads a site file; answers false (and sets error) for a missing or malformed file.
    static bool Load(const QString& path, SiteDescription* out, QString* error = nullptr);
    /// Parses site JSON text.
    static bool Parse(const QByteArray& json, SiteDescription* out, QString* error = nullptr);

    const SiteDevice* FindDevice(qint64 id) const;
};

} // namespace Sim
