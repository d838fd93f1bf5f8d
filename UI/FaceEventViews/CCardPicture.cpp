#include "FaceEventViews/CCardPicture.h"

#include <QFileInfo>
#include <QPixmapCache>

CCardPicture::CCardPicture(const QString& path, const QSize& size) : m_path(path), m_size(size) {}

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
    QPixmap loaded;
    if (exists && loaded.load(m_path))
        m_pixmap = loaded.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else
        m_pixmap = QPixmap();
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
