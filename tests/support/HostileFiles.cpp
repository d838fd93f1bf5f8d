/*
 * Creates file system entries that would block, fail or flood a careless reader.
 */
#include "HostileFiles.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace TestSupport {

bool MakeHostileFile(const QString& kind, const QString& path, const QByteArray& head)
{
    if (kind == "fifo")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == "folder")
        return QDir().mkdir(path);
    if (kind == "device")
        return QFile::link("/dev/zero", path);
    // head must not be empty, since writing 0 bytes counts as failure. The cast keeps 3 << 30 from
    // overflowing int.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(head) > 0 && file.resize(qint64(3) << 30);
}

} // namespace TestSupport
