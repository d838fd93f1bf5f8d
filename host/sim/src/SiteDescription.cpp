#include <Sim/SiteDescription.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Sim {
namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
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
        device.id = qint64(o.value("id").toDouble());
        if (o.value("id").isString())
            device.id = o.value("id").toString().toLongLong();
        device.name = o.value("name").toString();
        device.address = o.value("address").toString();
        device.type = o.value("type").toInt(1);
        device.online = o.value("online").toBool(true);
        for (const QJsonValue& c : o.value("channels").toArray()) {
            const QJsonObject co = c.toObject();
            SiteChannel channel;
            channel.number = co.value("number").toInt();
            channel.name = co.value("name").toString();
            channel.kind = co.value("kind").toInt(1);
            device.channels.append(channel);
        }
        if (device.id == 0)
            return fail(error, QStringLiteral("site file: a device has no id"));
        site.devices.append(device);
    }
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
