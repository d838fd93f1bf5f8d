#include <Sim/SimLivePicture.h>

#include <Sim/SimRenderSurface.h>

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace Sim {
namespace {

// The room is drawn at this size and scaled to the picture.
const QSize kRoom(640, 360);
const int kCeiling = 60;  // height of the dark band at the top
const int kHorizon = 190; // where the floor meets the back wall
const int kMaxRooms = 256;
const qint64 kMaxScaledBytes = 96 << 20; ///< rooms kept at the sizes windows show them at

QColor tinted(const QColor& base, uint seed, int spread)
{
    const int shift = int(seed % uint(spread)) - spread / 2;
    return QColor(qBound(0, base.red() + shift, 255), qBound(0, base.green() + shift / 2, 255),
                  qBound(0, base.blue() - shift / 2, 255));
}

QImage drawRoom(const QString& cameraName)
{
    const uint seed = qHash(cameraName);
    QImage room(kRoom, QImage::Format_RGB32);
    QPainter p(&room);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, kRoom.width(), kCeiling), SimRenderSurface::BackgroundColor());
    const QColor wall = tinted(QColor(120, 128, 126), seed, 40);
    // Side walls below the back wall's height, a little darker.
    p.fillRect(QRect(0, kCeiling, kRoom.width(), kRoom.height() - kCeiling), wall.darker(130));
    p.fillRect(QRect(0, kCeiling, kRoom.width(), kHorizon - kCeiling), wall);
    // Ceiling lights.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 190));
    for (int x = 80; x < kRoom.width(); x += 160)
        p.drawRect(QRectF(x, kCeiling - 8, 60, 4));
    // Floor in perspective with its tiles' lines.
    const QPolygonF floor({QPointF(0, kRoom.height()), QPointF(kRoom.width(), kRoom.height()),
                           QPointF(520, kHorizon), QPointF(120, kHorizon)});
    p.setBrush(tinted(QColor(78, 72, 66), seed / 7, 30));
    p.drawPolygon(floor);
    p.setPen(QPen(QColor(60, 56, 52), 1.5));
    for (int x = 120; x <= 520; x += 50)
        p.drawLine(QPointF(x, kHorizon), QPointF((x - 320) * 2.0 + 320, kRoom.height()));
    for (int y = kHorizon + 20; y < kRoom.height(); y += (y - kHorizon) / 2 + 12)
        p.drawLine(QPointF(0, y), QPointF(kRoom.width(), y));
    // A door and a window in the back wall, placed after the name.
    p.setPen(Qt::NoPen);
    const int door = 150 + int(seed % 300);
    p.setBrush(QColor(70, 54, 40));
    p.drawRect(QRectF(door, 95, 56, kHorizon - 95));
    p.setBrush(QColor(150, 180, 200));
    p.drawRect(QRectF((door + 250) % 560 + 20, 90, 70, 50));
    return room;
}

// Windows paint on the GUI thread and record frames are drawn on the render's own thread: the
// rooms are shared under a lock and handed out as copies (a cleared cache leaves them valid).
QImage roomOf(const QString& cameraName)
{
    static QMutex mutex;
    static QHash<QString, QImage> rooms;
    QMutexLocker lock(&mutex);
    auto it = rooms.find(cameraName);
    if (it == rooms.end()) {
        if (rooms.size() >= kMaxRooms)
            rooms.clear();
        it = rooms.insert(cameraName, drawRoom(cameraName));
    }
    return it.value();
}

struct ScaledKey
{
    QString cameraName;
    int width;
    int height;
    bool operator==(const ScaledKey& other) const
    {
        return width == other.width && height == other.height && cameraName == other.cameraName;
    }
};

uint qHash(const ScaledKey& key, uint seed = 0)
{
    return ::qHash(key.cameraName, seed) ^ uint(key.width * 4099 + key.height);
}

// Every window draws its camera's room at its own size on every frame: scaled once and kept.
QImage scaledRoomOf(const QString& cameraName, const QSize& size)
{
    static QMutex mutex;
    static QHash<ScaledKey, QImage> rooms;
    static qint64 bytes = 0;
    const ScaledKey key{cameraName, size.width(), size.height()};
    {
        QMutexLocker lock(&mutex);
        auto it = rooms.constFind(key);
        if (it != rooms.constEnd())
            return it.value();
    }
    QImage scaled(size, QImage::Format_RGB32);
    {
        QPainter painter(&scaled);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), roomOf(cameraName));
    }
    QMutexLocker lock(&mutex);
    if (bytes + scaled.sizeInBytes() > kMaxScaledBytes) {
        rooms.clear();
        bytes = 0;
    }
    if (!rooms.contains(key)) {
        rooms.insert(key, scaled);
        bytes += scaled.sizeInBytes();
    }
    return scaled;
}

/// A person seen from the side, feet at foot, height h, stepping with phase.
void drawWalker(QPainter* p, const QPointF& foot, qreal h, double phase, const QColor& shirt)
{
    const qreal swing = std::sin(phase) * h * 0.12;
    p->setPen(QPen(QColor(40, 44, 60), h * 0.07, Qt::SolidLine, Qt::RoundCap));
    const QPointF hip(foot.x(), foot.y() - h * 0.45);
    p->drawLine(hip, QPointF(foot.x() + swing, foot.y()));
    p->drawLine(hip, QPointF(foot.x() - swing, foot.y()));
    p->setPen(Qt::NoPen);
    p->setBrush(shirt);
    p->drawRoundedRect(QRectF(foot.x() - h * 0.11, foot.y() - h * 0.82, h * 0.22, h * 0.4),
                       h * 0.05, h * 0.05);
    p->setBrush(QColor(196, 150, 120));
    p->drawEllipse(QPointF(foot.x(), foot.y() - h * 0.9), h * 0.08, h * 0.09);
}

} // namespace

void SimLivePicture::Paint(QPainter* painter, const QSize& size, const QString& cameraName,
                           qint64 frames)
{
    const QRectF area(QPointF(0, 0), QSizeF(size));
    painter->drawImage(area, roomOf(cameraName));
    PaintPeople(painter, size, cameraName, frames);
}

QImage SimLivePicture::Room(const QString& cameraName, const QSize& size)
{
    return scaledRoomOf(cameraName, size);
}

void SimLivePicture::PaintPeople(QPainter* painter, const QSize& size, const QString& cameraName,
                                 qint64 frames)
{
    painter->save();
    painter->scale(size.width() / qreal(kRoom.width()), size.height() / qreal(kRoom.height()));
    painter->setRenderHint(QPainter::Antialiasing);
    const uint seed = qHash(cameraName);
    // One person near the camera walking right, one further back walking left.
    const int travel = kRoom.width() + 120;
    const qreal nearX = (frames * 3 + seed % 400) % travel - 60;
    const qreal farX = kRoom.width() + 60 - (frames * 2 + seed % 250) % travel;
    drawWalker(painter, QPointF(farX, kHorizon + 40), 90, frames * 0.25,
               tinted(QColor(60, 110, 170), seed / 3, 80));
    drawWalker(painter, QPointF(nearX, kRoom.height() - 30), 190, frames * 0.3,
               tinted(QColor(170, 70, 60), seed / 11, 80));
    painter->restore();
}

} // namespace Sim
