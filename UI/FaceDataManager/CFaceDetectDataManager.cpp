#include "FaceDataManager/CFaceDetectDataManager.h"

#include "Common/CFaceDetectCommon.h"
#include "Common/CSystemCfgManager.h"
#include "Common/CandidateRecord.h"
#include "Common/FaceEventMetaTypes.h"
#include "Common/FaceExpressText.h"
#include "Common/LocalText.h"
#include "Common/SafePath.h"
#include "Common/SkinPicture.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "Plugin/Services/HostServices.h"

#include <Halvik/HalvikAlarmMessage.h>
#include <Halvik/HalvikFaceDetectInfo.h>
#include <Halvik/HalvikFaceRecogInfo.h>
#include <Halvik/IHalvikAlarm.h>
#include <QuarnLogic/IDeviceManager.h>
#include <ResourceManager/CResourceManager.h>
#include <ztl/DPortable.h>
#include <ztl/DPrintLog.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <climits>
#include <cstring>

namespace Orlenta {
namespace {

const int kResourceKind = 30;
const int kResourceAlarmType = 0;
const int kMaxFeatureCodes = 32;
const int kMaxCandidates = int(sizeof(Halvik::HalvikFaceRecogInfo::candidates) /
                               sizeof(Halvik::HalvikFaceRecogInfo::candidates[0]));
const int kMaxLibraryPictures = int(sizeof(Halvik::HalvikFaceCandidateInfo::pictures) /
                                    sizeof(Halvik::HalvikFaceCandidateInfo::pictures[0]));
// A group may announce at most this many pictures (keeps the counters far from overflow).
const int kMaxAnnouncedPictures = 1000;
// Library names come through a pointer; they are read no further than this.
const size_t kMaxLibraryNameBytes = 256;
// Name stems whose last file number is remembered, at most.
const int kMaxNameStems = 4096;
const char kOutsideBuffer[] =
    "error:dwBuferSize < pstFacePicInfo->dwOffSet+pstFacePicInfo->dwFileLenth";

// A fixed text field, up to its terminator or its end.
std::string fieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

template <size_t N> std::string fieldText(const char (&field)[N])
{
    return fieldText(field, N);
}

bool liesInside(const Halvik::HalvikFacePicInfo& picture, int bufferSize)
{
    return uint64_t(picture.dwOffSet) + uint64_t(picture.dwFileLenth) <= uint64_t(bufferSize);
}

std::string timeText(const Halvik::HalvikAlarmTime& t)
{
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::string eventIdOf(int64_t deviceId, int channel, int objectId, const Halvik::HalvikAlarmTime& t)
{
    char text[160];
    std::snprintf(text, sizeof text, "%lld%d%d%04d%02d%02d%02d%02d%02d", (long long)deviceId,
                  channel, objectId, t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

QString timeStem(const char* kind, const Halvik::HalvikAlarmTime& t)
{
    return QString::asprintf("%s%04d%02d%02d-%02d%02d%02d-", kind, t.year, t.month, t.day, t.hour,
                             t.minute, t.second);
}

int attribute(int value)
{
    return value <= 1 ? 0 : value;
}

// Fills the fields a detection and a recognition block share.
template <typename Block> void fillAttributes(FaceData_info* record, const Block& info)
{
    record->DEVICE_CHANNEL = info.channel;
    record->SEX = info.sex;
    record->AGE = std::max(0, int(info.age));
    record->RACE = attribute(info.race);
    record->EYESTATE = attribute(info.eyeState);
    record->EXTRA_STATE = attribute(info.faceState);
    record->MASK = attribute(info.mask);
    record->BEARD = attribute(info.beard);
    record->DETECTTIME = timeText(info.time);
    record->EXPRESS_COUNT = std::clamp(int(info.featureCount), 0, kMaxFeatureCodes);
    std::copy(info.features, info.features + record->EXPRESS_COUNT, record->EXPRESS_CODES);
    record->FACE_EXPRESS = FormatFaceExpress(record->EXPRESS_CODES, record->EXPRESS_COUNT);
}

// An event record cleared to zeros and empty texts.
FaceData_info clearedRecord()
{
    FaceData_info record;
    record.SEARCH_CODE = 0;
    record.EVENTTYPE = 0;
    return record;
}

// Registers a picture file; local receives the path as the host takes it (local 8-bit).
bool registerResource(const QString& path, QByteArray* local = nullptr)
{
    const QByteArray text = ToLocal8Bit(path);
    if (local)
        *local = text;
    const int answer = ResourceManager::CResourceManager::InsertResource(
        text.constData(), kResourceKind, kResourceAlarmType);
    if (answer != 0)
        ZTL_LOG(ztl::DLogWarning, "the resource manager refused %s (%d)", qUtf8Printable(path),
                answer);
    return answer == 0;
}

} // namespace

CFaceDetectDataManager::CFaceDetectDataManager() : QObject(nullptr)
{
    RegisterFaceEventMetaTypes();
    connect(this, &CFaceDetectDataManager::sgnFaceDetectFaceData, this,
            &CFaceDetectDataManager::SaveFaceDetectFaceData);
}

CFaceDetectDataManager::~CFaceDetectDataManager()
{
    if (m_pAlarm)
        m_pAlarm->UnregisterCallback(&CFaceDetectDataManager::OnFaceAlarm, this);
}

int CFaceDetectDataManager::Init(ResourceManagerList* list, CFaceDataBaseManager* dataBase)
{
    if (!list)
        return -1;
    ztl::DMutexGuard guard(m_mutex);
    m_pResourceList = list;
    if (m_pAlarm)
        return 0;
    Halvik::IHalvikAlarm* alarm = GetHalvikAlarm(list);
    if (!alarm) {
        ZTL_LOG(ztl::DLogWarning, "the host offers no alarm interface; no face alarm will arrive");
        return -1;
    }
    // In place before the first alarm can arrive.
    m_pDeviceManager = GetDeviceManager(list);
    m_pDataBase = dataBase;
    if (alarm->RegisterCallback(&CFaceDetectDataManager::OnFaceAlarm, this) != 0) {
        ZTL_LOG(ztl::DLogError, "the alarm interface refused the face alarm callback");
        m_pDeviceManager = nullptr;
        m_pDataBase = nullptr;
        return -1;
    }
    m_pAlarm = alarm;
    return 0;
}

void CFaceDetectDataManager::SetCameraList(const QList<QString>& cameras)
{
    ztl::DMutexGuard guard(m_mutex);
    m_cameraList = cameras;
}

int CFaceDetectDataManager::OnFaceAlarm(int /*handle*/, const Halvik::HalvikCBMessage* message,
                                        void* user)
{
    auto* self = static_cast<CFaceDetectDataManager*>(user);
    if (!self || !message || message->messageType != Halvik::kHalvikAlarmMessage)
        return 0;
    const auto* alarm = reinterpret_cast<const Halvik::HalvikAlarmMessage*>(message);
    char cameraId[sizeof alarm->cameraId + 1] = {};
    std::memcpy(cameraId, alarm->cameraId, strnlen(alarm->cameraId, sizeof alarm->cameraId));
    char* buffer = const_cast<char*>(alarm->pictureBuffer);
    const int size =
        alarm->pictureBufferSize > uint32_t(INT_MAX) ? -1 : int(alarm->pictureBufferSize);
    char* block = const_cast<char*>(static_cast<const char*>(alarm->alarmInfo));
    if (alarm->alarmType == Halvik::kHalvikAlarmFaceDetect) {
        const bool tagged = std::strncmp(alarm->ruleTag, "custom", 6) == 0;
        self->SaveFaceDetectFaceData(cameraId, buffer, size, block, tagged);
    } else if (alarm->alarmType == Halvik::kHalvikAlarmFaceRecog) {
        self->SaveFaceRecogData(cameraId, buffer, size, block);
    }
    return 0;
}

bool CFaceDetectDataManager::AcceptAlarm(const char* cameraId, const char* buffer, int size,
                                         const char* block, int64_t* deviceId, int* channelPart,
                                         QString* folder)
{
    if (!cameraId)
        return false;
    const QByteArray id = QByteArray::fromRawData(cameraId, int(std::strlen(cameraId)));
    const QList<QByteArray> parts = id.split('$');
    if (parts.size() < 4)
        return false;
    *deviceId = parts.at(0).toLongLong();
    *channelPart = parts.at(3).toInt();
    if (!m_cameraList.contains(QLatin1String(id)) || !buffer || size < 0 || !block)
        return false;
    const QString facePath = CSystemCfgManager::Instance()->GetFacePath();
    *folder = SafeChildPath(facePath, GetDeviceName(*deviceId));
    if (folder->isEmpty() || (!QFileInfo(*folder).isDir() && !QDir().mkpath(*folder))) {
        ZTL_LOG(ztl::DLogError, "cannot make the event folder under %s", qUtf8Printable(facePath));
        return false;
    }
    return true;
}

FaceEventEntry& CFaceDetectDataManager::CountPicture(const QString& key)
{
    auto it = m_eventMap.find(key);
    if (it == m_eventMap.end()) {
        if (m_eventMap.size() >= kMaxOpenGroups) {
            auto oldest = std::min_element(m_eventMap.begin(), m_eventMap.end(),
                                           [](const FaceEventEntry& a, const FaceEventEntry& b) {
                                               return a.lastUse < b.lastUse;
                                           });
            m_eventMap.erase(oldest);
        }
        it = m_eventMap.insert(key, FaceEventEntry());
    }
    ++it->icurrent;
    it->lastUse = ++m_useCounter;
    return *it;
}

void CFaceDetectDataManager::SaveFaceDetectFaceData(char* pszCameraID, char* pBuffer,
                                                    int dwBuferSize, char* pAlarmInfo, bool bRecog)
{
    ztl::DMutexGuard guard(m_mutex);
    int64_t deviceId = 0;
    int channelPart = 0;
    QString folder;
    if (!AcceptAlarm(pszCameraID, pBuffer, dwBuferSize, pAlarmInfo, &deviceId, &channelPart,
                     &folder))
        return;
    const auto& info = *reinterpret_cast<const Halvik::HalvikFaceDetectInfo*>(pAlarmInfo);
    ZTL_LOG(ztl::DLogError, "CFaceDetectDataManager::SaveFaceDetectFaceData::objectID = %d",
            info.objectId);

    const QString key = QString::fromLatin1(pszCameraID) + QString::number(info.groupId);
    FaceEventEntry& entry = CountPicture(key);
    const int announced = std::clamp(int(info.pictureCount), 0, kMaxAnnouncedPictures);
    if (key != m_lastKey) {
        m_lastKey = key;
        if (!bRecog && entry.itotal == 0)
            entry.itotal = announced + 1;
    }
    if (bRecog)
        entry.itotal = announced == 0 ? 2 : announced + 1;

    if (info.pictureKind == Halvik::kHalvikPictureFace) {
        entry.iDetectPic = SavePersonDetectPic(folder, pBuffer, dwBuferSize, &info);
    } else if (info.pictureKind == Halvik::kHalvikPictureScene) {
        entry.iBigPic =
            SaveGlobalPic(folder, nullptr, pBuffer, dwBuferSize, Halvik::kHalvikAlarmFaceDetect);
        if (!entry.iBigPic.isEmpty())
            registerResource(entry.iBigPic);
    }
    if (entry.icurrent < 2)
        return;

    FaceData_info record = clearedRecord();
    fillAttributes(&record, info);
    record.DEVICE_CODE = deviceId;
    record.STRANGER = info.strangerMark == 't';
    const bool stranger = bRecog && record.STRANGER;
    const bool knownTagged = bRecog && !stranger;
    if (!knownTagged)
        record.EVENTID = eventIdOf(deviceId, channelPart, info.objectId, info.time);
    record.CHANNELNAME = CFaceDetectCommon(m_pResourceList)
                             .GetChannelNameByNumbers(deviceId, record.DEVICE_CHANNEL, 1);
    record.EVENTTYPE = bRecog ? 1 : 0;
    if (stranger)
        record.EVENTTYPE = 2;
    record.DETECT_PICPATH = entry.iDetectPic.toStdString();
    record.DETECT_GLOBALPICPATH = entry.iBigPic.toStdString();
    if (!knownTagged)
        InsertRecord(record);
    if (entry.icurrent <= entry.itotal)
        emit sgnTransPic(entry.iDetectPic, record);
    if (entry.icurrent == entry.itotal)
        m_eventMap.remove(key);
}

void CFaceDetectDataManager::SaveFaceRecogData(char* pszCameraID, char* pBuffer, int dwBuferSize,
                                               char* pAlarmInfo)
{
    ztl::DMutexGuard guard(m_mutex);
    int64_t deviceId = 0;
    int channelPart = 0;
    QString folder;
    if (!AcceptAlarm(pszCameraID, pBuffer, dwBuferSize, pAlarmInfo, &deviceId, &channelPart,
                     &folder))
        return;
    const auto& info = *reinterpret_cast<const Halvik::HalvikFaceRecogInfo*>(pAlarmInfo);
    const std::string eventId = eventIdOf(deviceId, channelPart, info.objectId, info.time);

    const QString facePath = SavePersonFacePic(folder, pBuffer, dwBuferSize, &info);
    const QString scenePath = info.hasScenePicture != 0
                                  ? SaveGlobalPic(folder, &info.scenePicture, pBuffer, dwBuferSize,
                                                  Halvik::kHalvikAlarmFaceRecog)
                                  : SkinPicture::Default(QStringLiteral("default_globalpic.png"));

    FaceData_info record = clearedRecord();
    fillAttributes(&record, info);
    record.CANDIDATENUM = std::clamp(int(info.candidateCount), 0, kMaxCandidates);
    record.EVENTID = eventId;
    record.DEVICE_CODE = deviceId;
    record.DETECT_GLOBALPICPATH = scenePath.toStdString();
    if (facePath.isEmpty())
        return;
    record.DETECT_PICPATH = facePath.toStdString();
    record.CHANNELNAME = CFaceDetectCommon(m_pResourceList)
                             .GetChannelNameByNumbers(deviceId, record.DEVICE_CHANNEL, 1);
    if (record.CANDIDATENUM > 0) {
        record.EVENTTYPE = 1;
        InsertRecord(record);
        RecogInfo_e match;
        SaveCandidatePic(deviceId, eventId, folder, pBuffer, dwBuferSize, &info, &match);
    }
}

QString CFaceDetectDataManager::SaveCandidatePic(int64_t deviceId, const std::string& eventId,
                                                 const QString& folder, const char* buffer,
                                                 int size, const Halvik::HalvikFaceRecogInfo* info,
                                                 RecogInfo_e* match)
{
    const int candidates = std::clamp(int(info->candidateCount), 0, kMaxCandidates);
    const std::string eventTime = timeText(info->time);
    const QString stem = folder + QLatin1Char('/') + timeStem("Candidate", info->time);
    QString lastPicture;
    // The signals go after the rows, together: the main thread is woken once per event.
    std::vector<RecogInfo_e> stored;
    stored.reserve(size_t(candidates));
    bool refused = false;
    for (int i = 1; i <= candidates; ++i) {
        const Halvik::HalvikFaceCandidateInfo& entry = info->candidates[i - 1];
        CandidateRecord row;
        row.DEVICE_CODE = deviceId;
        row.DEVICE_CHANNEL = info->channel;
        row.EVENTID = eventId;
        row.CANDIDATE_SEX = entry.sex;
        row.CANDIDATE_SIMILATY = entry.similarity;
        row.CANDIDATE_NAME = fieldText(entry.name);
        row.CANDIDATE_GROUPNAME =
            entry.groupName ? fieldText(entry.groupName, kMaxLibraryNameBytes) : std::string();
        row.CANDIDATE_ADDRESS = fieldText(entry.address);
        row.CANDIDATE_CITY = fieldText(entry.city);
        row.CANDIDATE_PROVINCE = fieldText(entry.province);
        row.CANDIDATE_CARDTYPE = entry.cardType;
        row.CANDIDATE_CARDID = fieldText(entry.cardId);
        row.CANDIDATE_BIRTHDAY = std::to_string(entry.birthYear) + " - " +
                                 std::to_string(entry.birthMonth) + " - " +
                                 std::to_string(entry.birthDay);
        row.CANDIDATE_TIME = eventTime;
        const int age = info->time.year - int(entry.birthYear);
        row.CANDIDATE_AGE = age > 200 ? 0 : age;

        QByteArray facePath;
        SavePersonFacePic(folder, buffer, size, info, &facePath);
        row.DETECT_PICPATH = facePath.toStdString();

        QString candidatePath;
        QByteArray candidateLocalPath;
        const int pictures = std::min(int(entry.pictureCount), kMaxLibraryPictures);
        for (int j = 1; j <= pictures; ++j) {
            const Halvik::HalvikFacePicInfo& picture = entry.pictures[j - 1];
            if (picture.dwFileLenth == 0)
                continue;
            const bool inside = liesInside(picture, size);
            QString path;
            QByteArray localPath;
            const WriteResult result = WritePicture(
                stem + QStringLiteral("%1-%2-%3-").arg(info->pictureNumber).arg(i).arg(j),
                inside ? buffer + picture.dwOffSet : nullptr, picture.dwFileLenth, inside, &path,
                &localPath);
            if (result == WriteResult::Refused) {
                refused = true;
                break;
            }
            if (result == WriteResult::Written) {
                candidatePath = path;
                candidateLocalPath = localPath;
            }
        }
        if (refused)
            break;
        row.CANDIDATE_PICPATH = candidateLocalPath.toStdString();
        if (!candidatePath.isEmpty())
            lastPicture = candidatePath;

        match->CANDIDATE_NAME = row.CANDIDATE_NAME;
        match->CANDIDATE_TIME = row.CANDIDATE_TIME;
        match->CANDIDATE_GROUPNAME = row.CANDIDATE_GROUPNAME;
        match->DEVICE_CODE = deviceId;
        match->DEVICE_CHANNEL = info->channel;
        match->CANDIDATE_SIMILATY = entry.similarity;
        match->DETECT_PICPATH = row.DETECT_PICPATH;
        match->EVENTID = eventId;
        match->CANDIDATE_PICPATH = row.CANDIDATE_PICPATH;

        if (!m_pDataBase ||
            m_pDataBase->InsertCandidate(&row, CFaceDataBaseManager::CurrentDeleteTime()) != 0)
            ZTL_LOG(ztl::DLogError, "the candidate row of event %s was not stored",
                    eventId.c_str());
        stored.push_back(*match);
    }
    for (const RecogInfo_e& done : stored)
        emit sgnTranRecogPics(done);
    return lastPicture;
}

QString CFaceDetectDataManager::SavePersonDetectPic(const QString& folder, const char* buffer,
                                                    int size,
                                                    const Halvik::HalvikFaceDetectInfo* info)
{
    QString path;
    if (size <= 0 || WritePicture(folder + QLatin1Char('/') + timeStem("PersonDetect", info->time) +
                                      QStringLiteral("%1-").arg(info->pictureNumber),
                                  buffer, size, true, &path) != WriteResult::Written)
        return QString();
    return path;
}

QString CFaceDetectDataManager::SavePersonFacePic(const QString& folder, const char* buffer,
                                                  int size, const Halvik::HalvikFaceRecogInfo* info,
                                                  QByteArray* localPath)
{
    if (localPath)
        localPath->clear();
    if (info->facePicture.dwFileLenth == 0 || !buffer)
        return QString();
    const Halvik::HalvikFacePicInfo& face = info->facePicture;
    const bool inside = liesInside(face, size);
    QString path;
    if (WritePicture(folder + QLatin1Char('/') + timeStem("PersonFace", info->time) +
                         QStringLiteral("%1-").arg(info->pictureNumber),
                     inside ? buffer + face.dwOffSet : nullptr, face.dwFileLenth, inside, &path,
                     localPath) != WriteResult::Written) {
        if (localPath)
            localPath->clear();
        return QString();
    }
    return path;
}

QString CFaceDetectDataManager::SaveGlobalPic(const QString& folder,
                                              const Halvik::HalvikFacePicInfo* scene,
                                              const char* buffer, int size, int alarmType)
{
    const char* data = nullptr;
    qint64 length = 0;
    bool inside = true;
    if (alarmType == Halvik::kHalvikAlarmFaceRecog && scene) {
        inside = liesInside(*scene, size);
        data = inside ? buffer + scene->dwOffSet : nullptr;
        length = scene->dwFileLenth;
    } else if (alarmType == Halvik::kHalvikAlarmFaceDetect) {
        data = buffer;
        length = size;
    }
    QString path;
    if (length <= 0 || WritePicture(folder + QStringLiteral("/GlobalPic"), data, length, inside,
                                    &path) != WriteResult::Written)
        return QString();
    return path;
}

CFaceDetectDataManager::WriteResult
CFaceDetectDataManager::WritePicture(const QString& stem, const char* data, qint64 size,
                                     bool inside, QString* path, QByteArray* localPath)
{
    if (m_lastNumbers.size() >= kMaxNameStems && !m_lastNumbers.contains(stem))
        m_lastNumbers.clear();
    // Numbers count up from the tick count; past the last one taken for this stem (0: none).
    quint64& last = m_lastNumbers[stem];
    quint64 number = std::max<quint64>(ztl::GetTickCount(), last + 1);
    for (;; ++number) {
        last = number;
        *path = stem + QString::number(number) + QStringLiteral(".jpg");
        if (!registerResource(*path, localPath))
            return WriteResult::Refused;
        if (!inside) {
            ZTL_LOG(ztl::DLogError, "%s", kOutsideBuffer);
            return WriteResult::Failed;
        }
        QFile file(*path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (file.write(data, size) == size)
                return WriteResult::Written;
            ZTL_LOG(ztl::DLogError, "cannot write %s: %s", qUtf8Printable(*path),
                    qUtf8Printable(file.errorString()));
            file.close();
            file.remove();
            return WriteResult::Failed;
        }
        // A file of that name exists: never replaced, the next number is tried.
        if (!QFileInfo::exists(*path)) {
            ZTL_LOG(ztl::DLogError, "cannot create %s: %s", qUtf8Printable(*path),
                    qUtf8Printable(file.errorString()));
            return WriteResult::Failed;
        }
    }
}

void CFaceDetectDataManager::InsertRecord(const FaceData_info& record)
{
    if (!m_pDataBase ||
        m_pDataBase->InsertRecognition(&record, CFaceDataBaseManager::CurrentDeleteTime()) != 0)
        ZTL_LOG(ztl::DLogError, "the event %s of device %lld was not stored",
                record.EVENTID.c_str(), (long long)record.DEVICE_CODE);
}

QString CFaceDetectDataManager::GetDeviceName(int64_t deviceId)
{
    if (!m_pDeviceManager)
        return QString();
    QuarnLogic::IDevice* device = m_pDeviceManager->GetDevice(deviceId);
    if (!device)
        return QString();
    const int kind = device->GetDeviceKind();
    QString name;
    if (kind == 1 || kind == 2 || kind == 3 || kind == 5) {
        const char* text = device->GetName();
        name = text ? QString::fromUtf8(text) : QString();
    }
    device->Release();
    return name;
}

quint64 CFaceDetectDataManager::GetFreeDiskSpaceMB(const QString& path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady() || storage.bytesAvailable() < 0)
        return 0;
    return quint64(storage.bytesAvailable()) >> 20;
}

int CFaceDetectDataManager::OpenGroupCount()
{
    ztl::DMutexGuard guard(m_mutex);
    return m_eventMap.size();
}

} // namespace Orlenta
