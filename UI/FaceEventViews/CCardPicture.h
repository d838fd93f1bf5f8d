#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QSize>
#include <QString>

/// A picture file that a card draws at one size. It is decoded and scaled on first use and again
/// only when the file changes on disk (time stamp or size), so that a paint costs a status check
/// of the file rather than a decode and a rescale.
class CCardPicture
{
public:
    CCardPicture() = default;
    /// The file at path, scaled smoothly to size with its aspect ratio ignored.
    CCardPicture(const QString& path, const QSize& size);

    /// The scaled picture; empty when the path is empty or the file cannot be read.
    const QPixmap& Pixmap();
    QString Path() const { return m_path; }

    /// A skin picture scaled smoothly to size (unscaled when size is empty), shared by every card
    /// that asks for the same file and size.
    static QPixmap SharedIcon(const QString& path, const QSize& size = QSize());

private:
    QString m_path;
    QSize m_size;
    QPixmap m_pixmap;
    bool m_checked = false;
    QDateTime m_modified;
    qint64 m_fileSize = -1;
};
