#include "Common/SafePath.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>

#include <sys/stat.h>

namespace Orlenta {
namespace {

// Long names keep their start and end in "~" and 16 hex digits of their digest.
const int kDigestChars = 16;

int encodedSize(const QString& text)
{
    return QFile::encodeName(text).size();
}

QString fitted(const QString& name)
{
    if (encodedSize(name) <= kMaxFileNameBytes)
        return name;
    const QString tail =
        QLatin1Char('~') +
        QString::fromLatin1(
            QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex())
            .left(kDigestChars);
    const int room = kMaxFileNameBytes - encodedSize(tail);
    // Cut between two characters as the reader sees them (an emoji with its modifiers is one).
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, name);
    int cut = 0;
    int used = 0;
    for (int next = boundaries.toNextBoundary(); next > 0; next = boundaries.toNextBoundary()) {
        const int size = encodedSize(name.mid(cut, next - cut));
        if (used + size > room)
            break;
        used += size;
        cut = next;
    }
    return name.left(cut) + tail;
}

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString CutUtf8(const QString& text, int maxBytes)
{
    int used = 0;
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        const bool pair =
            QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        // A lone surrogate is written as U+FFFD, three bytes.
        const int bytes = pair ? 4 : u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
        if (used + bytes > maxBytes)
            return text.left(i);
        used += bytes;
        if (pair)
            ++i;
    }
    return text;
}

QString SafeFileName(const QString& name)
{
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    QString out = name;
    for (QChar& c : out) {
        if (kForbidden.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        return QStringLiteral("_");
    return fitted(out);
}

bool IsPathInside(const QString& folder, const QString& path)
{
    // Both are ordinary paths: a relative one names a place under the working folder (the folder
    // is part of it, as in "faces/Gate"), never a place under folder.
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return full.startsWith(withSlash(base)) && full.size() > withSlash(base).size();
}

QString SafeChildPath(const QString& folder, const QString& name)
{
    const QString child = QDir::cleanPath(folder) + QLatin1Char('/') + SafeFileName(name);
    return IsPathInside(folder, child) ? child : QString();
}

bool IsRealPathInside(const QString& folder, const QString& path)
{
    const QString base = QFileInfo(folder).canonicalFilePath();
    if (base.isEmpty())
        return false;
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    QString real;
    if (info.exists()) {
        real = info.canonicalFilePath();
    } else if (info.isSymLink()) {
        return false;
    } else {
        const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (parent.isEmpty())
            return false;
        real = withSlash(parent) + info.fileName();
    }
    return real.startsWith(withSlash(base)) && real.size() > withSlash(base).size();
}

bool IsRealChildFolderInside(const QString& folder, const QString& child)
{
    // A real folder entry directly under folder lies in folder's real place, whatever links lead
    // to folder, unless ".." parts in folder make its clean form name another place.
    const QString parent = withSlash(QDir::cleanPath(folder));
    const QString name = child.mid(parent.size());
    const bool direct =
        child.startsWith(parent) && !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
        name != QLatin1String(".") && name != QLatin1String("..") &&
        !QDir::fromNativeSeparators(folder).split(QLatin1Char('/')).contains(QLatin1String(".."));
    struct stat entry = {};
    if (direct && ::lstat(QFile::encodeName(child).constData(), &entry) == 0 &&
        S_ISDIR(entry.st_mode))
        return true;
    return QFileInfo(child).isDir() && IsRealPathInside(folder, child);
}

std::string StoredPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString PathFromStored(const std::string& stored)
{
    return QFile::decodeName(QByteArray::fromStdString(stored));
}

} // namespace Orlenta
