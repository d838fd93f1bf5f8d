#pragma once

#include <QByteArray>
#include <QString>

namespace TestSupport {

/// Puts something at path that no reader may take for the file it expects: "fifo" a FIFO nobody
/// writes, "folder" a folder, "device" a link to an endless device, any other kind a sparse file
/// far larger than any configuration file (3 GiB) that begins with head. False on failure.
bool MakeHostileFile(const QString& kind, const QString& path, const QByteArray& head);

} // namespace TestSupport
