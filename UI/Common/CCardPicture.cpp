#include "Common/CCardPicture.h"

#include <ztl/DPrintLog.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPair>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

/// What the file looked like when it was read; a paint compares it with the file now.
struct FileStamp
{
    bool exists = false;
    QDateTime modified;
    qint64 size = -1;

    static FileStamp Of(const QString& path)
    {
        const QFileInfo info(path);
        FileStamp stamp;
        stamp.exists = info.exists();
        if (stamp.exists) {
            stamp.modified = info.lastModified();
            stamp.size = info.size();
        }
        return stamp;
    }
    bool operator==(const FileStamp& other) const
    {
        return exists == other.exists && modified == other.modified && size == other.size;
    }
};

struct Decoded
{
    FileStamp stamp;
    QImage image;
};

/// Runs on the pool: the file's stamp, then its picture in the format a pixmap keeps, so that
/// taking it on the GUI thread copies nothing.
Decoded decodeFile(const QString& path, const QSize& size)
{
    Decoded decoded;
    decoded.stamp = FileStamp::Of(path);
    if (!decoded.stamp.exists)
        return decoded;
    decoded.image = CCardPicture::Decode(path, size);
    if (!decoded.image.isNull())
        decoded.image.convertTo(decoded.image.hasAlphaChannel()
                                    ? QImage::Format_ARGB32_Premultiplied
                                    : QImage::Format_RGB32);
    return decoded;
}

/// The card picture pool and the way back of its pictures. A decode is known by a number; the
/// picture that asked for it is looked up by that number when the result is back, so a picture
/// gone in between is never reached. The results of a burst come back to the GUI thread
/// together, in one event.
class PictureDecoder : public QObject
{
    Q_OBJECT
public:
    using Receiver = std::function<void(Decoded)>;

    explicit PictureDecoder(QObject* parent) : QObject(parent)
    {
        m_pool.setMaxThreadCount(2);
        connect(this, &PictureDecoder::resultsReady, this, &PictureDecoder::deliver,
                Qt::QueuedConnection);
    }
    ~PictureDecoder() override { m_pool.waitForDone(); }

    QThreadPool* Pool() { return &m_pool; }

    quint64 Start(const QString& path, const QSize& size, Receiver receiver)
    {
        const quint64 token = ++m_lastToken;
        m_waiting.insert(token, std::move(receiver));
        QtConcurrent::run(&m_pool, [this, token, path, size] {
            Decoded decoded = decodeFile(path, size);
            bool first = false;
            {
                QMutexLocker lock(&m_mutex);
                first = m_done.empty();
                m_done.emplace_back(token, std::move(decoded));
            }
            if (first)
                emit resultsReady();
        });
        return token;
    }

    /// The decode's result goes nowhere.
    void Forget(quint64 token) { m_waiting.remove(token); }

signals:
    /// Emitted on a pool thread when a result is there and no delivery is due yet.
    void resultsReady();

private:
    void deliver()
    {
        std::vector<std::pair<quint64, Decoded>> done;
        {
            QMutexLocker lock(&m_mutex);
            done.swap(m_done);
        }
        for (auto& result : done) {
            // Looked up one by one: a receiver may let others go.
            const auto waiting = m_waiting.find(result.first);
            if (waiting == m_waiting.end())
                continue;
            const Receiver receiver = std::move(waiting.value());
            m_waiting.erase(waiting);
            receiver(std::move(result.second));
        }
    }

    QThreadPool m_pool;
    quint64 m_lastToken = 0;
    QHash<quint64, Receiver> m_waiting;
    QMutex m_mutex;
    std::vector<std::pair<quint64, Decoded>> m_done;
};

/// Owned by the application, which waits for its decodes before it goes; GUI thread only.
QPointer<PictureDecoder>& decoderInstance()
{
    static QPointer<PictureDecoder> instance;
    return instance;
}

PictureDecoder* decoder()
{
    QPointer<PictureDecoder>& instance = decoderInstance();
    if (!instance)
        instance = new PictureDecoder(QCoreApplication::instance());
    return instance;
}

} // namespace

struct CCardPicture::State
{
    QString path;
    QSize size;
    QPixmap pixmap;
    bool checked = false;
    FileStamp stamp;
    bool background = false;
    std::function<void()> arrived;
    /// The decode under way, 0 when none.
    quint64 decoding = 0;

    ~State()
    {
        if (decoding && decoderInstance())
            decoderInstance()->Forget(decoding);
    }

    void StartDecode()
    {
        decoding = decoder()->Start(path, size, [this](Decoded decoded) { Take(decoded); });
    }

    void Take(Decoded& decoded)
    {
        decoding = 0;
        checked = true;
        stamp = decoded.stamp;
        pixmap = QPixmap::fromImage(std::move(decoded.image));
        if (arrived)
            arrived();
    }
};

CCardPicture::CCardPicture() : d(std::make_unique<State>()) {}

CCardPicture::CCardPicture(const QString& path, const QSize& size) : CCardPicture()
{
    d->path = path;
    d->size = size;
}

CCardPicture::CCardPicture(CCardPicture&&) noexcept = default;
CCardPicture& CCardPicture::operator=(CCardPicture&&) noexcept = default;
CCardPicture::~CCardPicture() = default;

QString CCardPicture::Path() const
{
    return d->path;
}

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
    if (d->path.isEmpty() || Decoding())
        return d->pixmap;
    const FileStamp now = FileStamp::Of(d->path);
    if (d->checked && now == d->stamp)
        return d->pixmap;
    if (d->background) {
        d->StartDecode();
        return d->pixmap;
    }
    d->checked = true;
    d->stamp = now;
    d->pixmap = now.exists ? QPixmap::fromImage(Decode(d->path, d->size)) : QPixmap();
    return d->pixmap;
}

void CCardPicture::DecodeInBackground(std::function<void()> arrived)
{
    d->arrived = std::move(arrived);
    if (d->background)
        return;
    d->background = true;
    if (!d->path.isEmpty())
        d->StartDecode();
}

bool CCardPicture::Decoding() const
{
    return d->decoding != 0;
}

QThreadPool* CCardPicture::DecodePool()
{
    return decoder()->Pool();
}

QPixmap CCardPicture::SharedIcon(const QString& path, const QSize& size)
{
    // Kept apart from QPixmapCache: the cards' own paint caches fill that one during a burst and
    // would push the few skin pictures out, to be read from disk again for every card.
    static QHash<QPair<QString, quint64>, QPixmap> icons;
    const QPair<QString, quint64> key(path, quint64(quint32(size.width())) << 32 |
                                                quint32(size.height()));
    const auto known = icons.constFind(key);
    if (known != icons.constEnd())
        return *known;
    QPixmap icon;
    if (!icon.load(path))
        return QPixmap();
    if (!size.isEmpty())
        icon = icon.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    icons.insert(key, icon);
    return icon;
}

#include "CCardPicture.moc"
