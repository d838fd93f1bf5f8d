#include <Sim/PictureExportHandler.h>

#include <Sim/SimHalvikIntelligent.h>
#include <Sim/SnapshotStore.h>

#include <Halvik/FaceFindMessages.h>
#include <Halvik/PictureExportRequest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Sim {

PictureExportHandler::PictureExportHandler(SimHalvikIntelligent* owner, SnapshotStore* store)
    : m_owner(owner), m_store(store)
{
}

int PictureExportHandler::Export(const PictureExportRequest* request)
{
    if (!request)
        return -1;
    const PictureExportRequest copy = *request;
    m_owner->PostAnswer([this, copy] {
        Halvik::ExportPicMsg message{};
        message.head.messageType = Halvik::kMsgExportPicture;
        const QDir folder(QFile::decodeName(QByteArray::fromStdString(copy.folder)));
        for (const std::string& picture : copy.pictures) {
            QByteArray jpeg;
            const QString name =
                QFileInfo(QFile::decodeName(QByteArray::fromStdString(picture))).fileName();
            QSaveFile file(folder.filePath(name));
            const bool ok = !copy.folder.empty() && !name.isEmpty() &&
                            m_store->Picture(picture, &jpeg) && file.open(QIODevice::WriteOnly) &&
                            file.write(jpeg) == jpeg.size() && file.commit();
            if (!ok)
                message.files.push_back(picture);
        }
        message.head.result = message.files.empty() ? 0 : -1;
        m_owner->Deliver(&message.head);
    });
    return 0;
}

} // namespace Sim
