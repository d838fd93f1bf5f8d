#include "FaceGather/OrvoConnectionCheck.h"

#include <ztl/DNetUtil.h>

#include <QCoreApplication>

#include <cstring>

namespace Orlenta {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("OrvoSetting", text);
}

bool resolves(const QString& address)
{
    char buffer[260] = {};
    const QByteArray bytes = address.toUtf8();
    if (bytes.size() >= int(sizeof buffer))
        return false;
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    return ztl::DNetUtil::ResolveAddr(buffer);
}

} // namespace

OrvoConnectionCheck CheckOrvoConnection(const QString& address, const QString& port,
                                        const QString& user, const QString& localName)
{
    OrvoConnectionCheck check;
    const QString host = address.trimmed();
    if (host.isEmpty())
        return {OrvoConnectionCheck::AddressField, tr("IP name can not be empty!")};
    if (!resolves(host == localName ? QStringLiteral("127.0.0.1") : host))
        return {OrvoConnectionCheck::AddressField, tr("Invalid IP address!")};
    const QString portText = port.trimmed();
    if (portText.isEmpty())
        return {OrvoConnectionCheck::PortField, tr("Device's port can not be empty!")};
    bool ok = false;
    const uint value = portText.toUInt(&ok);
    if (!ok || value >= 65536)
        return {OrvoConnectionCheck::PortField,
                tr("Port can not be more than") + QStringLiteral(" 65535") + tr("!")};
    if (user.trimmed().isEmpty())
        return {OrvoConnectionCheck::UserField, tr("User name can not be empty!")};
    return check;
}

} // namespace Orlenta
