#pragma once

#include <Sim/FaceAlarmSettings.h>

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

namespace Sim {

/// One channel of a simulated device.
struct SiteChannel
{
    int number = 0;
    QString name;
    int kind = 1;         ///< 1 video
    bool check1 = true;   ///< passes the device's first channel check
    bool check2 = true;   ///< passes the device's second channel check
    bool fisheye = false; ///< a fisheye camera: the render offers its in-cell layouts
};

/// One face library of a simulated recognition device; its persons and their photos are drawn.
struct SiteLibrary
{
    QString id;
    QString name;
    bool blacklist = false;
    QList<QPair<int, int>> channels; ///< bound channel id and its similarity threshold
    int persons = 0;
};

/// One simulated device as the site file describes it.
struct SiteDevice
{
    qint64 id = 0;
    QString name;
    QString address;
    int type = 1;    ///< 1, 2, 3 and 5 are face devices
    int kind = 1;    ///< 1, 2, 3 and 5 are face devices; the site file's type when not given
    int streams = 2; ///< 2 or more: main and assist stream
    bool channelFilter = false; ///< offer only channels that pass both checks
    bool online = true;
    QList<SiteChannel> channels;
    QList<SiteLibrary> libraries; ///< face devices only
};

/// One identity card the site can present to its card reader.
struct SiteCard
{
    QString name;
    int gender = 0; ///< 0 male, 1 female, as the reader reports it
    QDate birthday;
    QString idNumber;
    QString address;
};

/// A moment in a site file: seconds from the moment the site came up, or a fixed time.
struct SiteTime
{
    bool relative = true;
    qint64 seconds = 0; ///< from the site's start, or since 1970-01-01 UTC when not relative
    qint64 Resolve(qint64 siteStart) const { return relative ? siteStart + seconds : seconds; }
};

/// One recorded span of the cameras it names.
struct SiteRecording
{
    qint64 deviceId = 0; ///< 0: every device
    int channel = -1;    ///< -1: every channel of the device
    SiteTime begin;
    bool ongoing = true; ///< no end: still recording
    SiteTime end;
};

/// A simulated site, read from a JSON site file:
/// { "name": "...", "devices": [ { "id": 1001, "name": "...", "address": "...", "type": 1,
///   "kind": 1, "streams": 2, "channelFilter": false, "online": true,
///   "channels": [ { "number": 0, "name": "...", "kind": 1, "check1": true, "check2": true,
///                   "fisheye": false } ]
///   "libraries": [ { "id": "1", "name": "...", "blacklist": false, "persons": 4,
///                    "channels": [ { "channel": 0, "threshold": 80 } ] } ]
///   } ] }
/// An id is a whole number; one that a double cannot hold exactly (2^53 and beyond) is written as a
/// decimal string.
/// "recordings": [ { "device": 1001 or "*", "channel": 0 or "*", "begin": 0, "end": 600 } ]: the
/// recorded spans; a missing or "*" device or channel stands for all of them, a time is seconds
/// from the site's start (a number) or an ISO 8601 date and time (a text), and a span without
/// "end" is still recording.
/// "cards": [ { "name": "...", "gender": 0, "birthday": "1990-04-07", "id": "...",
///   "address": "..." } ]: the identity cards the site's reader can read (gender 0 male, 1 female).
/// "alarms": { ... }: the face alarms the platform produces (see FaceAlarmSettings).
struct SiteDescription
{
    QString name;
    QList<SiteDevice> devices;
    QList<SiteRecording> recordings;
    FaceAlarmSettings alarms;
    QList<SiteCard> cards;

    /// Reads a site file; answers false (and sets error) for a missing or malformed file.
    static bool Load(const QString& path, SiteDescription* out, QString* error = nullptr);
    /// Parses site JSON text.
    static bool Parse(const QByteArray& json, SiteDescription* out, QString* error = nullptr);

    const SiteDevice* FindDevice(qint64 id) const;
};

} // namespace Sim
