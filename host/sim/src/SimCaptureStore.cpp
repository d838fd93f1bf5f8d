#include <Sim/SimCaptureStore.h>
#include <Sim/SimRenderService.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <QStringList>

#include <cstring>

namespace Sim {
namespace {

QString extensionOf(int format)
{
    switch (format) {
    case 1:
        return QStringLiteral(".jpg");
    case 2:
        return QStringLiteral(".tiff");
    default:
        return QStringLiteral(".bmp");
    }
}

} // namespace

SimCaptureStore::SimCaptureStore(SimRenderService* render)
    : m_render(render), m_thread(std::make_unique<SimServiceThread>(nullptr, 0))
{
}

SimCaptureStore::~SimCaptureStore()
{
    m_thread.reset();
}

int SimCaptureStore::SetCaptureFolder(const char* folder)
{
    if (!folder)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_folder = QString::fromUtf8(folder);
    return 0;
}

int SimCaptureStore::CapturePort(Pelm::IPicAccessListener* listener, int port, int)
{
    if (!listener)
        return -1;
    const QImage picture = m_render->CurrentPicture(port);
    if (picture.isNull())
        return -1;
    m_listeners.Add(listener);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, "JPG");
    m_thread->Post([this, listener, bytes] {
        Pelm::PicCaptureInfo_t info;
        std::memset(&info, 0, sizeof info);
        info.kind = 1;
        info.format = 1;
        info.length = bytes.size();
        info.data = reinterpret_cast<const uint8_t*>(bytes.constData());
        m_listeners.Each([&](Pelm::IPicAccessListener* l) {
            if (l == listener)
                l->OnCaptureResult(&info);
        });
    });
    return 0;
}

// The simulated store captures only on request of a port (CapturePort).
int SimCaptureStore::CaptureToFolder(Pelm::IPicAccessListener*, int, int, const char*, const char*,
                                     const char*, const char*, const char*, int)
{
    return -1;
}

int SimCaptureStore::SavePictureFile(const char* bytes, int length, int format, const char* folder,
                                     const char* stem, int)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_failSave != 0) {
            const int result = m_failSave;
            m_failSave = 0;
            return result;
        }
    }
    if (!bytes || length <= 0 || !folder || !stem)
        return kSaveFailed;
    const QString dir = QString::fromUtf8(folder).replace('\\', '/');
    if (!QFileInfo(dir).isDir())
        return kFolderMissing;
    const QString path = dir + '/' + QString::fromUtf8(stem) + extensionOf(format);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes, length) != length)
        return kSaveFailed;
    file.close();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_saved.push_back(path);
    return 0;
}

int SimCaptureStore::StoreCaptureRecord(const char*, int, const Pelm::PictureCaptureRecord* record)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!record || m_failRecord) {
            m_failRecord = false;
            return kSaveFailed;
        }
    }
    // The record also goes, one tab-separated line, into the list of its picture's folder.
    const auto text = [](const char* field, size_t size) {
        return QString::fromUtf8(field, int(strnlen(field, size))).replace('\t', ' ');
    };
    const QString folder = text(record->folder, sizeof record->folder).replace('\\', '/');
    QFile list(folder + QStringLiteral("/") + QLatin1String(kRecordListName));
    const QByteArray line =
        QStringList{QString::number(record->captureTime),
                    text(record->fileName, sizeof record->fileName),
                    text(record->cameraId, sizeof record->cameraId),
                    text(record->deviceName, sizeof record->deviceName),
                    text(record->channelName, sizeof record->channelName),
                    text(record->reason, sizeof record->reason),
                    text(record->remark, sizeof record->remark).replace('\n', ' ')}
            .join('\t')
            .toUtf8() +
        '\n';
    if (!QFileInfo(folder).isDir() || !list.open(QIODevice::Append) ||
        list.write(line) != line.size())
        return kSaveFailed;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.push_back(*record);
    return int(m_records.size());
}

int SimCaptureStore::RemoveListener(Pelm::IPicAccessListener* listener)
{
    return m_listeners.Remove(listener);
}

void SimCaptureStore::FailNextSave(int result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failSave = result;
}

void SimCaptureStore::FailNextRecord()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failRecord = true;
}

std::vector<Pelm::PictureCaptureRecord> SimCaptureStore::Records() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records;
}

std::vector<QString> SimCaptureStore::SavedFiles() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_saved;
}

void SimCaptureStore::WaitForCaptures()
{
    m_thread->Flush();
}

} // namespace Sim
