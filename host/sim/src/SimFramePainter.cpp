#include <Sim/SimFisheyePicture.h>
#include <Sim/SimFramePainter.h>
#include <Sim/SimLivePicture.h>
#include <Sim/SimRenderSurface.h>

#include <QPainter>

#include <algorithm>

namespace Sim {
namespace {

/// The camera's name, the frame's time and the frame counter over the picture.
void paintTexts(QPainter* painter, const QSize& pictureSize, const QString& cameraName, double time,
                qint64 frames, bool paused)
{
    const QRect area(QPoint(0, 0), pictureSize);
    QFont font = painter->font();
    font.setPixelSize(std::max(8, area.height() / 18));
    painter->setFont(font);
    painter->setPen(QColor(230, 230, 230));
    const int margin = std::max(2, area.height() / 40);
    const QRect text = area.adjusted(margin, margin, -margin, -margin);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop, cameraName);
    painter->drawText(text, Qt::AlignRight | Qt::AlignBottom, SimRenderSurface::TimeText(time));
    painter->drawText(text, Qt::AlignLeft | Qt::AlignBottom,
                      QStringLiteral("frame %1%2").arg(frames).arg(paused ? "  II" : ""));
}

bool sameShapes(const std::vector<Pelm::OverlayShape>& a, const std::vector<Pelm::OverlayShape>& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](const Pelm::OverlayShape& x, const Pelm::OverlayShape& y) {
                          return x.color == y.color && x.style == y.style && x.points == y.points;
                      });
}

} // namespace

bool SimFrame::SameAs(const SimFrame& other) const
{
    if (active != other.active)
        return false;
    if (!active)
        return true;
    return cameraName == other.cameraName && time == other.time && frames == other.frames &&
           paused == other.paused && region == other.region && fisheyeMode == other.fisheyeMode &&
           sameShapes(shapes, other.shapes);
}

void SimFramePainter::PaintPicture(QPainter* painter, const QSize& pictureSize,
                                   const QString& cameraName, double time, qint64 frames,
                                   bool paused)
{
    SimLivePicture::Paint(painter, pictureSize, cameraName, frames);
    paintTexts(painter, pictureSize, cameraName, time, frames, paused);
}

QImage SimFramePainter::Draw(const SimFrame& frame, const QSize& size)
{
    if (!frame.active || size.isEmpty())
        return QImage();
    QImage image;
    if (frame.fisheyeMode < 0 && frame.region.isEmpty()) {
        // The room at this size is kept; only the people and the texts are drawn anew.
        image = SimLivePicture::Room(frame.cameraName, size);
        QPainter painter(&image);
        SimLivePicture::PaintPeople(&painter, size, frame.cameraName, frame.frames);
        paintTexts(&painter, size, frame.cameraName, frame.time, frame.frames, frame.paused);
    } else {
        image = QImage(size, QImage::Format_RGB32);
        QPainter painter(&image);
        if (frame.fisheyeMode >= 0) {
            SimFisheyePicture::Paint(&painter, image.rect(), frame.fisheyeMode, frame.cameraName,
                                     frame.time, frame.frames);
        } else {
            // The picture's own coordinates: a display region shows only that part of it.
            painter.setWindow(frame.region);
            PaintPicture(&painter, SimRenderSurface::PictureSize(), frame.cameraName, frame.time,
                         frame.frames, frame.paused);
        }
    }
    if (!frame.shapes.empty()) {
        QPainter painter(&image);
        for (const Pelm::OverlayShape& shape : frame.shapes) {
            painter.setPen(QPen(QColor(QRgb(shape.color)), shape.style == 3 ? 2 : 1));
            painter.drawPolyline(shape.points.constData(), shape.points.size());
        }
    }
    return image;
}

} // namespace Sim
