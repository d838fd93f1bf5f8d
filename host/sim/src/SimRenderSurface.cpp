#include <Sim/SimFrameSlot.h>
#include <Sim/SimRenderService.h>
#include <Sim/SimRenderSurface.h>

#include <QDateTime>
#include <QEvent>
#include <QPainter>

#include <cmath>
#include <limits>

namespace Sim {

SimRenderSurface::SimRenderSurface(QWidget* window)
    : QWidget(window), m_window(window), m_slot(std::make_shared<SimFrameSlot>())
{
    setObjectName(QStringLiteral("SimRenderSurface"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    window->installEventFilter(this);
    setGeometry(window->rect());
    m_slot->SetSize(size());
    show();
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
        lastText =
            QDateTime::fromSecsSinceEpoch(second).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    return lastText;
}

bool SimRenderSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                                event->type() == QEvent::ParentChange)) {
        setGeometry(m_window->rect());
        m_slot->SetSize(size());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void SimRenderSurface::resizeEvent(QResizeEvent* event)
{
    m_slot->SetSize(size());
    QWidget::resizeEvent(event);
}

void SimRenderSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_slot->ShowImage([&](const QImage& image) {
        if (image.isNull())
            painter.fillRect(rect(), Qt::black);
        else if (image.size() == size())
            painter.drawImage(0, 0, image);
        else // drawn before the window's last resize; the next frame comes at the new size
            painter.drawImage(rect(), image);
    });
}

} // namespace Sim
