#pragma once

#include <QString>

namespace Orlenta {

/// The first field of the reader's connection that is not acceptable, with its message.
struct OrvoConnectionCheck
{
    enum Field
    {
        NoField, ///< every field is acceptable
        AddressField,
        PortField,
        UserField,
    };
    Field field = NoField;
    QString message;
};

/// Checks the connection fields in the dialog's order: the address (the text localName stands
/// for 127.0.0.1; it must resolve), the port (not empty, at most 65535), the user name (not
/// empty). The password is not checked. Messages are translated in the context "OrvoSetting".
OrvoConnectionCheck CheckOrvoConnection(const QString& address, const QString& port,
                                        const QString& user, const QString& localName);

} // namespace Orlenta
