#pragma once

#include <Sim/SyntheticPerson.h>

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QRectF>

namespace Sim {

/// Draws the synthetic pictures of face alarms: the face cut-out a camera reports, the library
/// portrait of a person and the scene of a camera, and encodes them as JPEG. Safe on any thread.
class FacePictureMaker
{
public:
    /// The face as a camera catches it; variant changes pose, light and expression.
    static QImage Face(const SyntheticPerson& person, int variant);
    /// A frontal library portrait on a plain background; pose changes it slightly.
    static QImage Portrait(const SyntheticPerson& person, int pose);
    /// A camera's view with the people in it, the camera name and the time burnt in; the first
    /// person is framed.
    static QImage Scene(const QString& cameraName, const QDateTime& time,
                        const QList<SyntheticPerson>& people, int variant);
    /// The head in Face(person, ...), in pixels of its 200 x 250 picture (before the variant's
    /// slight turn and shift).
    static QRectF FaceHead(const SyntheticPerson& person);
    /// The heads of the people in Scene(..., people, variant), in pixels of its 640 x 360 picture.
    static QList<QRectF> SceneFaces(const QList<SyntheticPerson>& people, int variant);
    static QByteArray Jpeg(const QImage& image, int quality = 85);
};

} // namespace Sim
