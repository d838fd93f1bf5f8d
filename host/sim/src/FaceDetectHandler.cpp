/*
 * Answers requests to find faces in a picture. Detect copies the request and posts an answer,
 * whose faces come from the scripted list if one is set, then from the snapshot store, then from
 * FixedFaces.
 */
#include <Sim/FaceDetectHandler.h>

#include <Sim/SimHalvikIntelligent.h>
#include <Sim/SnapshotStore.h>

#include <Halvik/FaceDetectRequest.h>
#include <Halvik/FaceFindMessages.h>

#include <QByteArray>
#include <QMutexLocker>

namespace Sim {

FaceDetectHandler::FaceDetectHandler(SimHalvikIntelligent* owner, SnapshotStore* store)
    : m_owner(owner), m_store(store)
{
}

QVector<Halvik::DetectSmallPicFace> FaceDetectHandler::FixedFaces()
{
    return {{1, 1000, 2000, 3000, 6000}, {2, 5200, 1600, 7000, 5000}};
}

// No value returns to the lookup in the store, whereas an empty list scripts a picture without
// faces.
void FaceDetectHandler::SetFaces(std::optional<QVector<Halvik::DetectSmallPicFace>> faces)
{
    QMutexLocker lock(&m_mutex);
    m_faces = std::move(faces);
}

int FaceDetectHandler::RequestCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

int FaceDetectHandler::Detect(int64_t device, const FaceDetectRequest* request)
{
    // Such a request is refused before it is counted, so RequestCount leaves it out.
    if (!request || !request->bytes || request->size <= 0)
        return -1;
    // A deep copy, because the caller's buffer may be gone when the answer runs.
    const QByteArray picture(request->bytes, request->size);
    std::optional<QVector<Halvik::DetectSmallPicFace>> scripted;
    {
        QMutexLocker lock(&m_mutex);
        ++m_requests;
        // Taken now, so a later SetFaces does not change an answer already posted.
        scripted = m_faces;
    }
    m_owner->PostAnswer([this, device, picture, scripted] {
        QVector<Halvik::DetectSmallPicFace> faces;
        if (scripted)
            faces = *scripted;
        else if (!m_store->KnownFaces(picture, &faces))
            faces = FixedFaces();
        Halvik::DetectFaceMsg message{};
        message.head.messageType = Halvik::kMsgDetectFace;
        message.head.deviceId = device;
        message.info.faceCount = faces.size();
        // Points into the local list, which lasts until Deliver has returned.
        message.info.faces = faces.isEmpty() ? nullptr : faces.constData();
        m_owner->Deliver(&message.head);
    });
    return 0;
}

} // namespace Sim
