#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QThreadPool;

/// A picture file that a card draws at one size. It is decoded and scaled on first use and again
/// only when the file changes on disk (time stamp or size), so that a paint costs a status check
/// of the file rather than a decode and a rescale.
///
/// A card on a live list has the decoding done on the card picture pool instead
/// (DecodeInBackground): the card is painted at once without its picture and again when the
/// decoded picture is in place.
class CCardPicture
{
public:
    CCardPicture();
    /// The file at path, scaled smoothly to size with its aspect ratio ignored.
    CCardPicture(const QString& path, const QSize& size);
    CCardPicture(CCardPicture&&) noexcept;
    CCardPicture& operator=(CCardPicture&&) noexcept;
    /// A decode still running for this picture is left to end; its result is dropped.
    ~CCardPicture();

    /// The scaled picture; empty when the path is empty or the file cannot be read. When decoding
    /// in the background it answers at once with the newest picture decoded so far (empty before
    /// the first) and starts a new decode when the file changed since that one was read.
    const QPixmap& Pixmap();
    QString Path() const;

    /// From now on the picture is decoded on DecodePool(), one decode at a time, the first one
    /// starting now. arrived is called on this thread each time a decoded picture has taken the
    /// place of the one before; never once this object is gone. Call on the GUI thread.
    void DecodeInBackground(std::function<void()> arrived);
    /// Whether a background decode of this picture is under way.
    bool Decoding() const;
    /// The threads the card pictures are decoded on: two, so that a burst of cards leaves the
    /// rest of the machine to the video.
    static QThreadPool* DecodePool();

    /// Pictures whose header claims more pixels than this are refused: 8192 x 8192 is beyond
    /// every camera and recorder the module shows.
    static constexpr qint64 kMaxPixels = qint64(8192) * 8192;
    /// A device or stored picture decoded for display: straight to shown (aspect ratio ignored;
    /// at its own size when shown is empty). Empty, with a log line, when the file cannot be
    /// decoded or its header claims more than kMaxPixels. Safe on any thread.
    static QImage Decode(const QString& path, const QSize& shown);

    /// A skin picture scaled smoothly to size (unscaled when size is empty), shared by every card
    /// that asks for the same file and size. GUI thread only.
    static QPixmap SharedIcon(const QString& path, const QSize& size = QSize());

private:
    struct State;
    std::unique_ptr<State> d;
};
