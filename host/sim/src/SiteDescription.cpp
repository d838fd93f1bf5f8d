/*
 * Reads a site file in JSON into a SiteDescription, checking it strictly enough that a typing
 * error in a device, channel or recording is reported rather than ignored. Load passes the bytes
 * to Parse, which walks the sections through small readers; each returns false on bad input, and
 * several also leave a message that Parse turns into the final error. The result is built in a
 * local object and copied out at the end, so a failed parse leaves the caller's description as it
 * was.
 */
#include <Sim/SiteDescription.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Sim {
namespace {

// Returns false so that a caller can report and leave in one statement; error may be null.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = QStringLiteral("site file: ") + text;
    return false;
}

// A double holds every whole number below 2^53 exactly; larger ids must be strings.
const double kDoubleExactLimit = 9007199254740992.0;
// Times lie no further from 1970 (or from the site's start) than the end of the year 9999, so
// that adding the site's start or turning seconds into milliseconds cannot overflow.
const qint64 kLatestSecond = 253402300799;

// A whole number; -2^63 is no id, as it has no positive counterpart.
bool readId(const QJsonValue& value, qint64* id)
{
    // Strings carry the full 64-bit range in decimal: "9007199254740993" is accepted here, while
    // the same digits as a bare number are refused below.
    if (value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok, 10);
        if (!ok || number == std::numeric_limits<qint64>::min())
            return false;
        *id = number;
        return true;
    }
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // At the limit neighbouring whole numbers already share one double, 2^53 + 1 reading as 2^53,
    // so the limit itself is refused too.
    if (number != std::floor(number) || std::fabs(number) >= kDoubleExactLimit)
        return false;
    *id = qint64(number);
    return true;
}

// An optional whole number within [low, high]; a missing one keeps *out.
bool readInt(const QJsonObject& o, const char* key, int low, int high, int* out, QString* problem)
{
    const QJsonValue value = o.value(QLatin1String(key));
    if (value.isUndefined())
        return true;
    const double number = value.toDouble(std::nan(""));
    // Rejects 2.5 but takes 2.0. A JSON null is not the same as a missing key and is refused as
    // well. The range is checked before the cast, as converting a double outside int's range is
    // undefined.
    if (!value.isDouble() || number != std::floor(number) || number < low || number > high) {
        const QString shown =
            value.isDouble() ? QString::number(number, 'g', 17) : QStringLiteral("something else");
        *problem = QStringLiteral("\"%1\" must be a whole number from %2 to %3, not %4")
                       .arg(QLatin1String(key))
                       .arg(low)
                       .arg(high)
                       .arg(shown);
        return false;
    }
    *out = int(number);
    return true;
}

// An optional array; anything else in its place is an error.
bool readArray(const QJsonObject& o, const char* key, QJsonArray* out, QString* problem)
{
    const QJsonValue value = o.value(QLatin1String(key));
    // Leaves *out untouched, so the caller's empty array stands for a missing key.
    if (value.isUndefined())
        return true;
    if (!value.isArray()) {
        *problem = QStringLiteral("\"%1\" must be an array").arg(QLatin1String(key));
        return false;
    }
    *out = value.toArray();
    return true;
}

// A number is an offset in seconds and sets relative; a string is an absolute ISO date, taken as
// local time if it names no zone. A missing value is neither and is refused.
bool readTime(const QJsonValue& value, SiteTime* time)
{
    if (value.isDouble()) {
        // Rounds towards the past for negative offsets as well: -1.5 becomes -2.
        const double seconds = std::floor(value.toDouble());
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused too.
        if (!(std::fabs(seconds) <= double(kLatestSecond)))
            return false;
        time->relative = true;
        time->seconds = qint64(seconds);
        return true;
    }
    const QDateTime moment = QDateTime::fromString(value.toString(), Qt::ISODate);
    if (!moment.isValid() || std::llabs(moment.toSecsSinceEpoch()) > kLatestSecond)
        return false;
    time->relative = false;
    time->seconds = moment.toSecsSinceEpoch();
    return true;
}

// A missing device or channel, or "*", leaves the field at the default of SiteRecording; an
// explicit device must be a valid id other than 0.
bool readRecording(const QJsonObject& o, SiteRecording* recording)
{
    const QJsonValue device = o.value("device");
    if (!device.isUndefined() && device.toString() != QLatin1String("*") &&
        (!readId(device, &recording->deviceId) || recording->deviceId == 0))
        return false;
    const QJsonValue channel = o.value("channel");
    if (!channel.isUndefined() && channel.toString() != QLatin1String("*")) {
        // toInt(-1) yields -1 for a number that is not whole or does not fit an int, so 2.5 is
        // refused together with negative channels.
        if (!channel.isDouble() || channel.toInt(-1) < 0)
            return false;
        recording->channel = channel.toInt();
    }
    if (!readTime(o.value("begin"), &recording->begin))
        return false;
    // Only a missing end makes the recording ongoing; an end that is present but unreadable is an
    // error.
    recording->ongoing = o.value("end").isUndefined();
    return recording->ongoing || readTime(o.value("end"), &recording->end);
}

bool readLibrary(const QJsonObject& o, SiteLibrary* library)
{
    const QJsonValue id = o.value("id");
    // The id may be written as a number or a string, so 7 and "7" name the same library.
    library->id = id.isDouble() ? QString::number(id.toInt()) : id.toString();
    library->name = o.value("name").toString();
    library->blacklist = o.value("blacklist").toBool(false);
    library->persons = o.value("persons").toInt(0);
    for (const QJsonValue& c : o.value("channels").toArray()) {
        const QJsonObject co = c.toObject();
        // A threshold that is missing or not a whole number becomes 80; a whole number outside 0
        // to 100 rejects the library.
        const int threshold = co.value("threshold").toInt(80);
        if (!co.value("channel").isDouble() || threshold < 0 || threshold > 100)
            return false;
        library->channels.append({co.value("channel").toInt(), threshold});
    }
    return !library->id.isEmpty() && library->persons >= 0;
}

bool readChannels(const QJsonObject& o, SiteDevice* device, QString* problem)
{
    QJsonArray channels;
    if (!readArray(o, "channels", &channels, problem))
        return false;
    // Number and kind together identify a channel, so channel 1 may appear once for each kind, but
    // not twice with the same one.
    QSet<QPair<int, int>> seen;
    for (const QJsonValue& c : qAsConst(channels)) {
        if (!c.isObject()) {
            *problem = QStringLiteral("a channel must be an object");
            return false;
        }
        const QJsonObject co = c.toObject();
        SiteChannel channel;
        if (!readInt(co, "number", 0, std::numeric_limits<int>::max(), &channel.number, problem) ||
            !readInt(co, "kind", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                     &channel.kind, problem))
            return false;
        channel.name = co.value("name").toString();
        // Both checks count as passed unless the file says false.
        channel.check1 = co.value("check1").toBool(true);
        channel.check2 = co.value("check2").toBool(true);
        channel.fisheye = co.value("fisheye").toBool(false);
        const QPair<int, int> key(channel.number, channel.kind);
        if (seen.contains(key)) {
            *problem = QStringLiteral("channel %1 of kind %2 appears twice")
                           .arg(channel.number)
                           .arg(channel.kind);
            return false;
        }
        seen.insert(key);
        device->channels.append(channel);
    }
    return true;
}

// On failure *problem names the device where its id is known, and *device may be partly filled, so
// the caller must discard it.
bool readDevice(const QJsonValue& value, SiteDevice* device, QString* problem)
{
    if (!value.isObject()) {
        *problem = QStringLiteral("a device must be an object");
        return false;
    }
    const QJsonObject o = value.toObject();
    if (!readId(o.value("id"), &device->id) || device->id == 0) {
        *problem = QStringLiteral("a device id is missing, zero, not whole or out of range");
        return false;
    }
    const int anyInt = std::numeric_limits<int>::min();
    const int maxInt = std::numeric_limits<int>::max();
    device->name = o.value("name").toString();
    device->address = o.value("address").toString();
    bool ok = readInt(o, "type", anyInt, maxInt, &device->type, problem);
    // Set between the two reads so that a device without its own kind takes its type, while an
    // explicit kind still replaces it.
    device->kind = device->type;
    // Short-circuits after the first failure, which keeps the message of that field from being
    // overwritten by a later one.
    ok = ok && readInt(o, "kind", anyInt, maxInt, &device->kind, problem) &&
         readInt(o, "streams", 1, maxInt, &device->streams, problem);
    device->channelFilter = o.value("channelFilter").toBool(false);
    device->online = o.value("online").toBool(true);
    if (!(ok && readChannels(o, device, problem))) {
        *problem = QStringLiteral("device %1: %2").arg(device->id).arg(*problem);
        return false;
    }
    // Read more leniently than the channels: a value that is not an array counts as no libraries.
    // An entry that is not an object becomes an empty one and fails for lack of an id.
    for (const QJsonValue& l : o.value("libraries").toArray()) {
        SiteLibrary library;
        if (!readLibrary(l.toObject(), &library)) {
            *problem =
                QStringLiteral("a library of device %1 has no id, a bad channel or threshold")
                    .arg(device->id);
            return false;
        }
        device->libraries.append(library);
    }
    return true;
}

} // namespace

bool SiteDescription::Load(const QString& path, SiteDescription* out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot read %1").arg(path));
    return Parse(file.readAll(), out, error);
}

// Stops at the first problem. *out is written only on success, and error, if not null, only on
// failure.
bool SiteDescription::Parse(const QByteArray& json, SiteDescription* out, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(
            error,
            QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
    if (!doc.isObject())
        return fail(error, QStringLiteral("the top level must be an object"));
    SiteDescription site;
    const QJsonObject root = doc.object();
    site.name = root.value("name").toString();
    QString problem;
    QJsonArray devices;
    QJsonArray recordings;
    QJsonArray cards;
    if (!readArray(root, "devices", &devices, &problem) ||
        !readArray(root, "recordings", &recordings, &problem) ||
        !readArray(root, "cards", &cards, &problem))
        return fail(error, problem);
    // Ids are compared after conversion, so 5 and "5" in two devices count as a duplicate.
    // FindDevice relies on ids being unique.
    QSet<qint64> ids;
    ids.reserve(devices.size());
    for (const QJsonValue& d : qAsConst(devices)) {
        SiteDevice device;
        if (!readDevice(d, &device, &problem))
            return fail(error, problem);
        if (ids.contains(device.id))
            return fail(error, QStringLiteral("device %1 appears twice").arg(device.id));
        ids.insert(device.id);
        site.devices.append(device);
    }
    for (const QJsonValue& r : qAsConst(recordings)) {
        SiteRecording recording;
        // An entry that is not an object is read as an empty one and fails because it has no
        // begin. The device named is not looked up among the site's devices.
        if (!readRecording(r.toObject(), &recording))
            return fail(error, QStringLiteral("a recording has a bad device, channel or time"));
        site.recordings.append(recording);
    }
    for (const QJsonValue& c : qAsConst(cards)) {
        const QJsonObject co = c.toObject();
        SiteCard card;
        card.name = co.value("name").toString();
        card.gender = co.value("gender").toInt();
        // A missing or malformed birthday gives an invalid QDate; cards are never a reason to
        // reject the file.
        card.birthday = QDate::fromString(co.value("birthday").toString(), Qt::ISODate);
        card.idNumber = co.value("id").toString();
        card.address = co.value("address").toString();
        site.cards.append(card);
    }
    const QJsonValue alarms = root.value("alarms");
    if (!alarms.isUndefined() && !alarms.isObject())
        return fail(error, QStringLiteral("\"alarms\" must be an object"));
    // Without an "alarms" section this passes an empty object, leaving the choice of defaults to
    // FromJson.
    site.alarms = FaceAlarmSettings::FromJson(alarms.toObject());
    *out = site;
    return true;
}

// Returns a pointer into devices, or null for an unknown id; it stops being valid once the list is
// changed or destroyed.
const SiteDevice* SiteDescription::FindDevice(qint64 id) const
{
    for (const SiteDevice& device : devices) {
        if (device.id == id)
            return &device;
    }
    return nullptr;
}

} // namespace Sim
