#include <Sim/SiteDescription.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace Sim {
namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// A double holds every whole number below 2^53 exactly; larger ids must be strings.
const double kDoubleExactLimit = 9007199254740992.0;

bool readId(const QJsonValue& value, qint64* id)
{
    if (value.isString()) {
        bool ok = false;
        *id = value.toString().toLongLong(&ok, 10);
        return ok;
    }
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    if (number != std::floor(number) || std::fabs(number) >= kDoubleExactLimit)
        return false;
    *id = qint64(number);
    return true;
}

bool readTime(const QJsonValue& value, SiteTime* time)
{
    if (value.isDouble()) {
        time->relative = true;
        time->seconds = qint64(std::floor(value.toDouble()));
        return true;
    }
    const QDateTime moment = QDateTime::fromString(value.toString(), Qt::ISODate);
    if (!moment.isValid())
        return false;
    time->relative = false;
    time->seconds = moment.toSecsSinceEpoch();
    return true;
}

bool readRecording(const QJsonObject& o, SiteRecording* recording)
{
    const QJsonValue device = o.value("device");
    if (!device.isUndefined() && device.toString() != QLatin1String("*") &&
        (!readId(device, &recording->deviceId) || recording->deviceId == 0))
        return false;
    const QJsonValue channel = o.value("channel");
    if (!channel.isUndefined() && channel.toString() != QLatin1String("*")) {
        if (!channel.isDouble() || channel.toInt(-1) < 0)
            return false;
        recording->channel = channel.toInt();
    }
    if (!readTime(o.value("begin"), &recording->begin))
        return false;
    recording->ongoing = o.value("end").isUndefined();
    return recording->ongoing || readTime(o.value("end"), &recording->end);
}

bool readLibrary(const QJsonObject& o, SiteLibrary* library)
{
    const QJsonValue id = o.value("id");
    library->id = id.isDouble() ? QString::number(id.toInt()) : id.toString();
    library->name = o.value("name").toString();
    library->blacklist = o.value("blacklist").toBool(false);
    library->persons = o.value("persons").toInt(0);
    for (const QJsonValue& c : o.value("channels").toArray()) {
        const QJsonObject co = c.toObject();
        const int threshold = co.value("threshold").toInt(80);
        if (!co.value("channel").isDouble() || threshold < 0 || threshold > 100)
            return false;
        library->channels.append({co.value("channel").toInt(), threshold});
    }
    return !library->id.isEmpty() && library->persons >= 0;
}

} // namespace

bool SiteDescription::Load(const QString& path, SiteDescription* out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot read site file %1").arg(path));
    return Parse(file.readAll(), out, error);
}

bool SiteDescription::Parse(const QByteArray& json, SiteDescription* out, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject())
        return fail(error, QStringLiteral("site file: %1").arg(parseError.errorString()));
    SiteDescription site;
    const QJsonObject root = doc.object();
    site.name = root.value("name").toString();
    for (const QJsonValue& d : root.value("devices").toArray()) {
        const QJsonObject o = d.toObject();
        SiteDevice device;
        if (!readId(o.value("id"), &device.id))
            return fail(error, QStringLiteral("site file: a device id is missing or not whole"));
        device.name = o.value("name").toString();
        device.address = o.value("address").toString();
        device.type = o.value("type").toInt(1);
        device.kind = o.value("kind").toInt(device.type);
        device.streams = o.value("streams").toInt(device.streams);
        device.channelFilter = o.value("channelFilter").toBool(false);
        device.online = o.value("online").toBool(true);
        for (const QJsonValue& c : o.value("channels").toArray()) {
            const QJsonObject co = c.toObject();
            SiteChannel channel;
            channel.number = co.value("number").toInt();
            channel.name = co.value("name").toString();
            channel.kind = co.value("kind").toInt(1);
            channel.check1 = co.value("check1").toBool(true);
            channel.check2 = co.value("check2").toBool(true);
            device.channels.append(channel);
        }
        for (const QJsonValue& l : o.value("libraries").toArray()) {
            SiteLibrary library;
            if (!readLibrary(l.toObject(), &library))
                return fail(error, QStringLiteral("site file: a library of device %1 has no id, a "
                                                  "bad channel or threshold")
                                       .arg(device.id));
            device.libraries.append(library);
        }
        if (device.id == 0)
            return fail(error, QStringLiteral("site file: a device has no id"));
        if (site.FindDevice(device.id))
            return fail(error, QStringLiteral("site file: device %1 appears twice").arg(device.id));
        site.devices.append(device);
    }
    for (const QJsonValue& r : root.value("recordings").toArray()) {
        SiteRecording recording;
        if (!readRecording(r.toObject(), &recording))
            return fail(error, QStringLiteral("site file: a recording has a bad device, channel "
                                              "or time"));
        site.recordings.append(recording);
    }
    site.alarms = FaceAlarmSettings::FromJson(root.value("alarms").toObject());
    *out = site;
    return true;
}

const SiteDevice* SiteDescription::FindDevice(qint64 id) const
{
    for (const SiteDevice& device : devices) {
        if (device.id == id)
            return &device;
    }
    return nullptr;
}

} // namespace Sim
