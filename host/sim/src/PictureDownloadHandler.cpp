#include <Sim/PictureDownloadHandler.h>

#include <Sim/FaceLibraryStore.h>
#include <Sim/SimHalvikIntelligent.h>
#include <Sim/SnapshotStore.h>

#include <Halvik/FaceFindMessages.h>
#include <Halvik/PictureDownloadRequest.h>

#include <QFile>
#include <QSaveFile>

namespace Sim {

PictureDownloadHandler::PictureDownloadHandler(SimHalvikIntelligent* owner, SnapshotStore* store,
                                               FaceLibraryStore* libraries)
    : m_owner(owner), m_store(store), m_libraries(libraries)
{
}

int PictureDownloadHandler::Download(int64_t device, const PictureDownloadRequest* request)
{
    if (!request)
        return -1;
    const PictureDownloadRequest copy = *request;
    m_owner->PostAnswer([this, device, copy] {
        Halvik::DownloadPictureMsg message{};
        message.head.messageType = Halvik::kMsgDownloadPicture;
        message.head.deviceId = device;
        message.request = copy;
        QByteArray jpeg;
        bool written = false;
        const bool found = m_store->Picture(copy.devicePath, &jpeg) ||
                           m_libraries->Photo(device, copy.devicePath, &jpeg);
        if (!copy.localPath.empty() && found) {
            QSaveFile file(QFile::decodeName(QByteArray::fromStdString(copy.localPath)));
            written =
                file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size() && file.commit();
        }
        message.head.result = written ? 0 : -1;
        m_owner->Deliver(&message.head);
    });
    return 0;
}

} // namespace Sim
