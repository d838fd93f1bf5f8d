#pragma once

#include <Sim/FaceAlarm.h>

#include <QByteArray>
#include <QColor>
#include <QSize>

#include <cstdint>

namespace TestSupport {

/// Face alarms as a test crafts them to drive the intake, carrying JPEG pictures drawn once: a
/// face, a scene and a library portrait, each in its own colour so that a stored file shows which
/// it is.
class CraftedAlarms
{
public:
    CraftedAlarms();

    const QByteArray& Face() const { return m_face; }
    const QByteArray& Scene() const { return m_scene; }
    const QByteArray& Portrait() const { return m_portrait; }

    /// One picture of a detection group of camera: kind is the scene or the face picture,
    /// announced the number of pictures the group announces; tagged adds a rule tag, stranger the
    /// stranger mark.
    Sim::FaceAlarm Detection(const QByteArray& camera, int group, uint8_t kind, int announced,
                             bool tagged = false, bool stranger = false) const;
    /// A recognition of camera: face, scene and three candidates with one, two and one library
    /// pictures; the first candidate's name is not ASCII.
    Sim::FaceAlarm Recognition(const QByteArray& camera) const;

    /// A JPEG picture of size in color, with a darker ellipse.
    static QByteArray Jpeg(const QSize& size, const QColor& color);

private:
    QByteArray m_face;
    QByteArray m_scene;
    QByteArray m_portrait;
};

} // namespace TestSupport
