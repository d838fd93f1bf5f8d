/*
 * Builds face alarms for tests from three JPEG pictures encoded once in the constructor.
 * Detection() puts one picture into an alarm, while Recognition() fills a whole one with face,
 * scene and candidates.
 */
#include "CraftedAlarms.h"
#include "Pictures.h"

#include <Sim/FaceAlarmCandidate.h>

#include <QImage>
#include <QPainter>
#include <QVector>

namespace TestSupport {

CraftedAlarms::CraftedAlarms()
    : m_face(Jpeg(QSize(64, 80), QColor(220, 180, 150))),
      m_scene(Jpeg(QSize(320, 180), QColor(90, 120, 90))),
      m_portrait(Jpeg(QSize(60, 80), QColor(200, 210, 240)))
{
}

// The announced count is stored as given and not checked against what is sent, so a test can
// announce 2 pictures and deliver one. Any kind other than the scene gets the face picture.
Sim::FaceAlarm CraftedAlarms::Detection(const QByteArray& camera, int group, uint8_t kind,
                                        int announced, bool tagged, bool stranger) const
{
    Sim::FaceAlarm alarm = Sim::FaceAlarm::Detection(camera);
    alarm.Detect()->groupId = group;
    alarm.Detect()->pictureCount = announced;
    alarm.Detect()->strangerMark = stranger ? 't' : 0;
    if (tagged)
        alarm.SetRuleTag("custom-rule-3");
    alarm.SetDetectPicture(kind, kind == Halvik::kHalvikPictureScene ? m_scene : m_face);
    return alarm;
}

Sim::FaceAlarm CraftedAlarms::Recognition(const QByteArray& camera) const
{
    Sim::FaceAlarm alarm = Sim::FaceAlarm::Recognition(camera);
    alarm.SetFacePicture(m_face);
    alarm.SetScenePicture(m_scene);
    // Similarities run 90, 80, 70, and the last two candidates share a name.
    for (int i = 0; i < 3; ++i) {
        Sim::FaceAlarmCandidate candidate;
        candidate.name = QString::fromUtf8(i == 0 ? "张伟" : "Jonas Berg");
        candidate.library = QStringLiteral("Staff");
        candidate.similarity = 90 - i * 10;
        candidate.pictures = QVector<QByteArray>(i == 1 ? 2 : 1, m_portrait).toList();
        alarm.AddCandidate(candidate);
    }
    return alarm;
}

QByteArray CraftedAlarms::Jpeg(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setBrush(color.darker());
    painter.drawEllipse(image.rect().adjusted(4, 4, -4, -4));
    // Painting has to end before the image is encoded.
    painter.end();
    return JpegBytes(image);
}

} // namespace TestSupport
