#include <Sim/FacePictureMaker.h>

#include <QBuffer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace Sim {
namespace {

const int kFaceWidth = 200;
const int kFaceHeight = 250;

// Expressions by variant: smile, neutral, open mouth, slight frown.
enum Mouth
{
    Smile,
    Neutral,
    Open,
    Frown
};

void drawHair(QPainter& p, const QRectF& head, const SyntheticPerson& person, bool back)
{
    p.setPen(Qt::NoPen);
    p.setBrush(person.hair);
    const qreal w = head.width();
    const qreal h = head.height();
    if (back && person.hairStyle == 1) {
        p.drawRoundedRect(QRectF(head.left() - w * 0.08, head.top() + h * 0.1, w * 1.16, h * 1.05),
                          w * 0.3, w * 0.3);
        return;
    }
    if (back)
        return;
    switch (person.hairStyle) {
    case 2:
        p.drawChord(QRectF(head.left() - w * 0.02, head.top() + h * 0.2, w * 1.04, h * 0.5),
                    160 * 16, 40 * 16);
        p.drawChord(QRectF(head.left() - w * 0.02, head.top() + h * 0.2, w * 1.04, h * 0.5),
                    -20 * 16, 40 * 16);
        break;
    case 3:
        p.drawEllipse(
            QRectF(head.center().x() - w * 0.2, head.top() - h * 0.18, w * 0.4, h * 0.28));
        Q_FALLTHROUGH();
    default:
        p.drawChord(QRectF(head.left() - w * 0.04, head.top() - h * 0.04, w * 1.08, h * 0.7), 0,
                    180 * 16);
        break;
    }
}

void drawFace(QPainter& p, const QRectF& head, const SyntheticPerson& person, int variant)
{
    const qreal w = head.width();
    const qreal h = head.height();
    drawHair(p, head, person, true);
    // Neck and shoulders.
    p.setPen(Qt::NoPen);
    p.setBrush(person.skin.darker(110));
    p.drawRect(QRectF(head.center().x() - w * 0.18, head.bottom() - h * 0.1, w * 0.36, h * 0.3));
    p.setBrush(person.shirt);
    p.drawRoundedRect(QRectF(head.left() - w * 0.45, head.bottom() + h * 0.12, w * 1.9, h * 0.9),
                      w * 0.35, w * 0.35);
    // Head with a little shading.
    QRadialGradient shade(head.center() - QPointF(w * 0.15, h * 0.2), w * 0.8);
    shade.setColorAt(0, person.skin.lighter(108));
    shade.setColorAt(1, person.skin.darker(115));
    p.setBrush(shade);
    p.drawEllipse(head);
    // Ears.
    p.setBrush(person.skin.darker(105));
    p.drawEllipse(QRectF(head.left() - w * 0.06, head.top() + h * 0.4, w * 0.12, h * 0.18));
    p.drawEllipse(QRectF(head.right() - w * 0.06, head.top() + h * 0.4, w * 0.12, h * 0.18));
    drawHair(p, head, person, false);
    // Eyes.
    const qreal eyeY = head.top() + h * 0.45;
    const qreal gap = w * 0.2;
    for (int side : {-1, 1}) {
        const QPointF c(head.center().x() + side * gap, eyeY);
        p.setBrush(Qt::white);
        p.drawEllipse(c, w * 0.09, h * 0.045);
        p.setBrush(person.eyes);
        p.drawEllipse(c + QPointF((variant % 3 - 1) * w * 0.02, 0), w * 0.04, w * 0.04);
        p.setPen(QPen(person.hair.darker(120), w * 0.025, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-w * 0.09, -h * 0.08), c + QPointF(w * 0.09, -h * 0.09));
        p.setPen(Qt::NoPen);
    }
    if (person.glasses) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 30, 30), w * 0.025));
        p.drawRoundedRect(
            QRectF(head.center().x() - gap - w * 0.13, eyeY - h * 0.07, w * 0.26, h * 0.14), 4, 4);
        p.drawRoundedRect(
            QRectF(head.center().x() + gap - w * 0.13, eyeY - h * 0.07, w * 0.26, h * 0.14), 4, 4);
        p.drawLine(QPointF(head.center().x() - gap + w * 0.13, eyeY),
                   QPointF(head.center().x() + gap - w * 0.13, eyeY));
        p.setPen(Qt::NoPen);
    }
    // Nose.
    p.setPen(QPen(person.skin.darker(135), w * 0.02, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(head.center().x(), eyeY + h * 0.05),
               QPointF(head.center().x() - w * 0.04, eyeY + h * 0.2));
    p.drawLine(QPointF(head.center().x() - w * 0.04, eyeY + h * 0.2),
               QPointF(head.center().x() + w * 0.03, eyeY + h * 0.21));
    if (person.beard) {
        p.setPen(Qt::NoPen);
        p.setBrush(person.hair.lighter(115));
        p.drawChord(QRectF(head.left() + w * 0.1, head.top() + h * 0.45, w * 0.8, h * 0.55),
                    200 * 16, 140 * 16);
    }
    // Mouth.
    const QRectF mouth(head.center().x() - w * 0.16, eyeY + h * 0.24, w * 0.32, h * 0.12);
    p.setPen(QPen(QColor(150, 50, 50), w * 0.025, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (Mouth(variant % 4)) {
    case Smile:
        p.drawArc(mouth, 200 * 16, 140 * 16);
        break;
    case Neutral:
        p.drawLine(QPointF(mouth.left() + w * 0.04, mouth.center().y()),
                   QPointF(mouth.right() - w * 0.04, mouth.center().y()));
        break;
    case Open:
        p.setBrush(QColor(110, 30, 30));
        p.drawEllipse(mouth.adjusted(w * 0.06, 0, -w * 0.06, 0));
        break;
    case Frown:
        p.drawArc(mouth.translated(0, h * 0.06), 20 * 16, 140 * 16);
        break;
    }
}

QRectF headRect(const QRectF& area, const SyntheticPerson& person)
{
    const qreal w = area.width() * 0.5 * person.faceWidth;
    const qreal h = area.height() * 0.55 * person.faceHeight;
    return QRectF(area.center().x() - w / 2, area.top() + area.height() * 0.18, w, h);
}

// Where the i-th person of a scene stands: the first one near the camera, the others further
// back.
QRectF sceneHead(const SyntheticPerson& person, int i, int variant)
{
    const qreal scale = i == 0 ? 1.0 : 0.55;
    const qreal x = i == 0 ? 220 + (variant % 5) * 40 : 60 + (i * 137 + variant * 61) % 520;
    const QRectF area(x, i == 0 ? 70 : 120, 160 * scale, 200 * scale);
    return headRect(area, person);
}

} // namespace

QRectF FacePictureMaker::FaceHead(const SyntheticPerson& person)
{
    return headRect(QRectF(0, 0, kFaceWidth, kFaceHeight), person);
}

QList<QRectF> FacePictureMaker::SceneFaces(const QList<SyntheticPerson>& people, int variant)
{
    QList<QRectF> heads;
    for (int i = 0; i < people.size(); ++i)
        heads.append(sceneHead(people.at(i), i, variant));
    return heads;
}

QImage FacePictureMaker::Face(const SyntheticPerson& person, int variant)
{
    QImage image(kFaceWidth, kFaceHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, image.height());
    const int light = 90 + (variant * 37) % 60;
    background.setColorAt(0, QColor(light, light + 10, light + 20));
    background.setColorAt(1, QColor(light / 2, light / 2, light / 2 + 10));
    p.fillRect(image.rect(), background);
    p.translate(image.width() / 2.0, image.height() / 2.0);
    p.rotate((variant % 5 - 2) * 3.0);
    p.translate(-image.width() / 2.0 + (variant % 3 - 1) * 6.0, -image.height() / 2.0);
    drawFace(p, headRect(QRectF(0, 0, image.width(), image.height()), person), person, variant);
    p.end();
    return image;
}

QImage FacePictureMaker::Portrait(const SyntheticPerson& person, int pose)
{
    QImage image(240, 320, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), pose % 2 ? QColor(214, 228, 245) : QColor(240, 240, 240));
    drawFace(p, headRect(QRectF(0, 10, image.width(), image.height() - 20), person), person, 1);
    p.end();
    return image;
}

QImage FacePictureMaker::Scene(const QString& cameraName, const QDateTime& time,
                               const QList<SyntheticPerson>& people, int variant)
{
    QImage image(640, 360, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Wall, floor and a door in perspective.
    const int tint = (variant * 53) % 40;
    p.fillRect(QRect(0, 0, 640, 200), QColor(170 + tint, 175 + tint / 2, 160));
    QPolygonF floor({QPointF(0, 360), QPointF(640, 360), QPointF(520, 200), QPointF(120, 200)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 100, 90));
    p.drawPolygon(floor);
    p.setBrush(QColor(90, 70, 50));
    p.drawRect(QRectF(60 + (variant % 4) * 120, 60, 90, 140));
    p.setPen(QPen(QColor(80, 80, 80), 2));
    for (int x = 120; x <= 520; x += 80)
        p.drawLine(QPointF(x, 200), QPointF((x - 320) * 1.6 + 320, 360));
    // People: the first one near the camera, the others further back.
    QRectF framed;
    for (int i = people.size() - 1; i >= 0; --i) {
        const QRectF head = sceneHead(people.at(i), i, variant);
        drawFace(p, head, people.at(i), variant + i);
        if (i == 0)
            framed = head.adjusted(-10, -20, 10, 10);
    }
    if (!framed.isNull()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 230, 90), 2));
        p.drawRect(framed);
    }
    // Burnt-in texts, as a camera writes them.
    QFont font = p.font();
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(10, 8, 620, 22), Qt::AlignLeft, cameraName);
    p.drawText(QRect(10, 8, 620, 22), Qt::AlignRight,
               time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    p.end();
    return image;
}

QByteArray FacePictureMaker::Jpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

} // namespace Sim
