#include <UICommonMdl/ReadBoundedFile.h>

#include <ztl/DPrintLog.h>

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UICommonMdl {
namespace {

// A QByteArray holds less than 2 GiB; no settings or table file comes near this.
const qint64 kLargestRead = qint64(1) << 30;

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

bool ReadBoundedFile(const QString& path, qint64 maxBytes, QByteArray* out)
{
    if (path.isEmpty() || !out)
        return false;
    maxBytes = qBound<qint64>(0, maxBytes, kLargestRead);
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO without a writer answers at once; the type is then
    // checked on the opened file itself, which a rename cannot swap.
    const FileDescriptor file(
        ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            ZTL_LOG(ztl::DLogWarning, "cannot open %s: %s", name.constData(), std::strerror(errno));
        return false;
    }
    struct stat info = {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        ZTL_LOG(ztl::DLogWarning, "%s is not a regular file; it is not read", name.constData());
        return false;
    }
    if (info.st_size > maxBytes) {
        ZTL_LOG(ztl::DLogWarning, "%s holds %lld bytes, more than the %lld read; it is not read",
                name.constData(), static_cast<long long>(info.st_size),
                static_cast<long long>(maxBytes));
        return false;
    }
    // One byte more than allowed tells a file that grew since fstat.
    QByteArray data(int(info.st_size) + 1, Qt::Uninitialized);
    qint64 size = 0;
    for (;;) {
        if (size == data.size()) {
            if (size > maxBytes) {
                ZTL_LOG(ztl::DLogWarning, "%s grew past %lld bytes while read; it is not read",
                        name.constData(), static_cast<long long>(maxBytes));
                return false;
            }
            data.resize(int(qMin<qint64>(maxBytes + 1, size * 2 + 1)));
        }
        const ssize_t got = ::read(file.get(), data.data() + size, size_t(data.size() - size));
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ZTL_LOG(ztl::DLogWarning, "cannot read %s: %s", name.constData(), std::strerror(errno));
            return false;
        }
        size += got;
    }
    data.truncate(int(size));
    *out = data;
    return true;
}

} // namespace UICommonMdl
