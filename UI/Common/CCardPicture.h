#pragma once

#include <QDateTime>
#include <QImage>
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

    /// Pictures whose header claims more pixels than this are refused: 8192 x 8192 is beyond
    /// every camera and recorder the module shows.
    static constexpr qint64 kMaxPixels = qint64(8192) * 8192;
    /// A device or stored picture decoded for display: straight to shown (aspect ratio ignored;
    /// at its own size when shown is empty). Empty, with a log line, when the file cannot be
    /// decoded or its header claims more than kMaxPixels.
    static QImage Decode(const QString& path, const QSize& shown);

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
