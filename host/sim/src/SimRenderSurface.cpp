#include <Sim/SimFisheyePicture.h>
#include <Sim/SimLivePicture.h>
#include <Sim/SimRenderService.h>
#include <Sim/SimRenderSurface.h>

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Sim {

SimRenderSurface::SimRenderSurface(QWidget* window) : QWidget(window), m_window(window)
{
    setObjectName(QStringLiteral("SimRenderSurface"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    window->installEventFilter(this);
    setGeometry(window->rect());
    show();
}

void SimRenderSurface::ShowFrame(const QString& cameraName, double time, qint64 frames, bool paused,
                                 const QRect& region)
{
    m_active = true;
    m_cameraName = cameraName;
    m_time = time;
    m_frames = frames;
    m_paused = paused;
    m_region = region;
    update();
}

void SimRenderSurface::ShowNothing()
{
    m_active = false;
    update();
}

void SimRenderSurface::SetFisheyeMode(int mode)
{
    if (mode == m_fisheyeMode)
        return;
    m_fisheyeMode = mode;
    update();
}

void SimRenderSurface::SetOverlayShapes(const std::vector<Pelm::OverlayShape>& shapes)
{
    const bool same =
        shapes.size() == m_shapes.size() &&
        std::equal(shapes.begin(), shapes.end(), m_shapes.begin(),
                   [](const Pelm::OverlayShape& a, const Pelm::OverlayShape& b) {
                       return a.color == b.color && a.style == b.style && a.points == b.points;
                   });
    if (same)
        return;
    m_shapes = shapes;
    update();
}

QColor SimRenderSurface::BackgroundColor()
{
    return QColor(16, 24, 32);
}

QSize SimRenderSurface::PictureSize()
{
    return QSize(SimRenderService::kPictureWidth, SimRenderService::kPictureHeight);
}

QString SimRenderSurface::TimeText(double time)
{
    // Written on every frame of every window, but it changes once a second, and turning a time
    // into local time asks the time zone each time.
    thread_local qint64 lastSecond = std::numeric_limits<qint64>::min();
    thread_local QString lastText;
    const qint64 second = qint64(std::floor(time));
    if (second != lastSecond) {
        lastSecond = second;
        lastText = QDateTime::fromSecsSinceEpoch(second).toString(
            QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    return lastText;
}

bool SimRenderSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                                event->type() == QEvent::ParentChange)) {
        setGeometry(m_window->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void SimRenderSurface::PaintPicture(QPainter* painter, const QSize& pictureSize,
                                    const QString& cameraName, double time, qint64 frames,
                                    bool paused)
{
    const QRect area(QPoint(0, 0), pictureSize);
    SimLivePicture::Paint(painter, pictureSize, cameraName, frames);

    QFont font = painter->font();
    font.setPixelSize(std::max(8, area.height() / 18));
    painter->setFont(font);
    painter->setPen(QColor(230, 230, 230));
    const int margin = std::max(2, area.height() / 40);
    const QRect text = area.adjusted(margin, margin, -margin, -margin);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop, cameraName);
    painter->drawText(text, Qt::AlignRight | Qt::AlignBottom, TimeText(time));
    painter->drawText(text, Qt::AlignLeft | Qt::AlignBottom,
                      QStringLiteral("frame %1%2").arg(frames).arg(paused ? "  II" : ""));
}

void SimRenderSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_active) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    if (m_fisheyeMode >= 0) {
        SimFisheyePicture::Paint(&painter, rect(), m_fisheyeMode, m_cameraName, m_time, m_frames);
    } else {
        // The picture's own coordinates; a display region shows only that part of it.
        const QSize picture = PictureSize();
        painter.save();
        painter.setWindow(m_region.isEmpty() ? QRect(QPoint(0, 0), picture) : m_region);
        PaintPicture(&painter, picture, m_cameraName, m_time, m_frames, m_paused);
        painter.restore();
    }
    for (const Pelm::OverlayShape& shape : m_shapes) {
        painter.setPen(QPen(QColor(QRgb(shape.color)), shape.style == 3 ? 2 : 1));
        painter.drawPolyline(shape.points.constData(), shape.points.size());
    }
}

} // namespace Sim
