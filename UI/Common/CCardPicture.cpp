#include "Common/CCardPicture.h"

#include <ztl/DPrintLog.h>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

CCardPicture::CCardPicture(const QString& path, const QSize& size) : m_path(path), m_size(size) {}

QImage CCardPicture::Decode(const QString& path, const QSize& shown)
{
    QImageReader reader(path);
    const QSize claimed = reader.size();
    if (!claimed.isValid()) {
        if (QFileInfo::exists(path))
            ZTL_LOG(ztl::DLogWarning, "picture %s: no readable header: %s",
                    QFile::encodeName(path).constData(),
                    reader.errorString().toLocal8Bit().constData());
        return QImage();
    }
    // The header is the device's word; a picture beyond any camera's size is refused before a
    // byte of it is decoded.
    if (qint64(claimed.width()) * claimed.height() > kMaxPixels) {
        ZTL_LOG(ztl::DLogWarning, "picture %s refused: its header claims %d x %d pixels",
                QFile::encodeName(path).constData(), claimed.width(), claimed.height());
        return QImage();
    }
    // Decoding straight to the shown size keeps a large picture from being held whole.
    if (!shown.isEmpty())
        reader.setScaledSize(shown);
    QImage image = reader.read();
    if (image.isNull())
        ZTL_LOG(ztl::DLogWarning, "picture %s could not be decoded: %s",
                QFile::encodeName(path).constData(),
                reader.errorString().toLocal8Bit().constData());
    return image;
}

const QPixmap& CCardPicture::Pixmap()
{
    if (m_path.isEmpty())
        return m_pixmap;
    const QFileInfo info(m_path);
    const bool exists = info.exists();
    const QDateTime modified = exists ? info.lastModified() : QDateTime();
    const qint64 fileSize = exists ? info.size() : -1;
    if (m_checked && modified == m_modified && fileSize == m_fileSize)
        return m_pixmap;
    m_checked = true;
    m_modified = modified;
    m_fileSize = fileSize;
    m_pixmap = exists ? QPixmap::fromImage(Decode(m_path, m_size)) : QPixmap();
    return m_pixmap;
}

QPixmap CCardPicture::SharedIcon(const QString& path, const QSize& size)
{
    const QString key =
        QStringLiteral("CCardPicture:%1:%2x%3").arg(path).arg(size.width()).arg(size.height());
    QPixmap icon;
    if (QPixmapCache::find(key, &icon))
        return icon;
    if (!icon.load(path))
        return QPixmap();
    if (!size.isEmpty())
        icon = icon.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmapCache::insert(key, icon);
    return icon;
}
