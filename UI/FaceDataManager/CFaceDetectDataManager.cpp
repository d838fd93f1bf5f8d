#include "FaceDataManager/CFaceDetectDataManager.h"

#include "Common/CSystemCfgManager.h"
#include "Common/CandidateRecord.h"
#include "Common/DeviceKinds.h"
#include "Common/FaceEventMetaTypes.h"
#include "Common/FaceExpressText.h"
#include "Common/SafePath.h"
#include "Common/SkinPicture.h"
#include "FaceDataManager/CFaceDataBaseManager.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "Plugin/Services/HostServices.h"

#include <Halvik/HalvikAlarmMessage.h>
#include <Halvik/HalvikFaceDetectInfo.h>
#include <Halvik/HalvikFaceRecogInfo.h>
#include <Halvik/IHalvikAlarm.h>
#include <QuarnLogic/IChannel.h>
#include <QuarnLogic/IDevice.h>
#include <QuarnLogic/IDeviceManager.h>
#include <QuarnModel/GetConfigPath.h>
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
const int kVideoChannel = 1;
const char kSettingsFile[] = "SystemConfig.ini";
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

// The numbers are joined by "_": without it, channel 1 object 23 and channel 12 object 3 of one
// device (or device 1 channel 12 and device 11 channel 2) gave the same id.
std::string eventIdOf(int64_t deviceId, int channel, int objectId, const Halvik::HalvikAlarmTime& t)
{
    char text[160];
    std::snprintf(text, sizeof text, "%lld_%d_%d_%04d%02d%02d%02d%02d%02d", (long long)deviceId,
                  channel, objectId, t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

// The age at the event; above 200 reads 0, and a negative difference stays (as far as an int
// reaches).
int ageAt(int32_t eventYear, uint16_t birthYear)
{
    const int64_t age = int64_t(eventYear) - int64_t(birthYear);
    return age > 200 ? 0 : int(std::max<int64_t>(age, INT32_MIN));
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The name of a face device; "" for other devices.
QString faceDeviceName(QuarnLogic::IDevice* device)
{
    if (!DeviceKinds::IsFaceDevice(device->GetDeviceKind()))
        return QString();
    const char* text = device->GetName();
    return text ? QString::fromUtf8(text) : QString();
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

// Registers a written picture file, named as the file system names it.
bool registerResource(const QString& path)
{
    const std::string text = StoredPath(path);
    const int answer = ResourceManager::CResourceManager::InsertResource(
        text.c_str(), kResourceKind, kResourceAlarmType);
    if (answer != 0)
        ZTL_LOG(ztl::DLogWarning, "the resource manager refused %s (%d)", qUtf8Printable(path),
                answer);
    return answer == 0;
}

// Removes pictures that were written and registered for an event that is not kept: no file and
// no registration of one is left.
void removeWritten(const QStringList& paths)
{
    for (const QString& path : paths) {
        QFile::remove(path);
        ResourceManager::CResourceManager::RemoveResource(StoredPath(path).c_str());
    }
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
                                         const char* block, int blockChannel, AlarmSource* source)
{
    if (!cameraId ||
        CFaceDetectCommon::ParseChannelId(cameraId, &source->deviceId, &source->channelPart) != 0)
        return false;
    if (!m_cameraList.contains(QLatin1String(cameraId)) || !buffer || size < 0 || !block)
        return false;
    // One device snapshot gives the folder's name and the channel's.
    QString deviceName;
    if (m_pDeviceManager) {
        if (QuarnLogic::IDevice* device = m_pDeviceManager->GetDevice(source->deviceId)) {
            deviceName = faceDeviceName(device);
            if (QuarnLogic::IChannel* channel = device->GetChannel(kVideoChannel, blockChannel)) {
                const char* text = channel->GetName();
                source->channelName = text ? std::string(text) : std::string();
                channel->Release();
            }
            device->Release();
        }
    }
    const QString facePath = FacePath();
    source->folder = SafeChildPath(facePath, deviceName);
    if (source->folder.isEmpty() ||
        (!IsRealChildFolderInside(facePath, source->folder) &&
         (QFileInfo::exists(source->folder) || QFileInfo(source->folder).isSymLink() ||
          !QDir().mkpath(source->folder) || !IsRealChildFolderInside(facePath, source->folder)))) {
        ZTL_LOG(ztl::DLogError, "cannot make the event folder under %s", qUtf8Printable(facePath));
        return false;
    }
    return true;
}

QString CFaceDetectDataManager::FacePath()
{
    // Alarms come in bursts: the settings file is only read again when it has changed.
    const QString ini = QString::fromStdString(
        QuarnModel::GetConfigPath::instance()->GetAbsolutePath(kSettingsFile));
    struct stat now = {};
    if (::stat(QFile::encodeName(ini).constData(), &now) != 0)
        now = {};
    if (!m_facePathRead || !sameFile(now, m_configStamp)) {
        m_facePath = CSystemCfgManager::Instance()->GetFacePath();
        m_configStamp = now;
        m_facePathRead = true;
    }
    return m_facePath;
}

FaceEventEntry& CFaceDetectDataManager::CountPicture(const FaceEventKey& key)
{
    auto it = m_eventMap.find(key);
    if (it == m_eventMap.end()) {
        if (m_eventMap.size() >= kMaxOpenGroups)
            DropOldestGroup(key);
        it = m_eventMap.insert(key, FaceEventEntry());
    }
    if (it->icurrent < INT32_MAX)
        ++it->icurrent;
    it->lastUse = ++m_useCounter;
    return *it;
}

void CFaceDetectDataManager::DropOldestGroup(const FaceEventKey& keep)
{
    auto oldest = m_eventMap.end();
    for (auto it = m_eventMap.begin(); it != m_eventMap.end(); ++it) {
        if (it.key() != keep && (oldest == m_eventMap.end() || it->lastUse < oldest->lastUse))
            oldest = it;
    }
    if (oldest != m_eventMap.end())
        RemoveGroup(oldest);
}

void CFaceDetectDataManager::RemoveGroup(QMap<FaceEventKey, FaceEventEntry>::iterator group)
{
    m_pendingBytes -= group->pendingScene.data.size() + group->pendingFace.data.size();
    m_eventMap.erase(group);
}

void CFaceDetectDataManager::KeepPending(const FaceEventKey& key, bool scene, const QString& stem,
                                         const char* data, int size)
{
    // Older groups give way when the pictures held would grow past the bound; a picture larger
    // than the bound is not kept at all.
    if (size > kMaxPendingBytes) {
        ZTL_LOG(ztl::DLogError, "a picture of %d bytes is not kept", size);
        size = 0;
    }
    while (m_pendingBytes + size > kMaxPendingBytes && m_eventMap.size() > 1) {
        DropOldestGroup(key);
    }
    FaceEventEntry& entry = m_eventMap[key];
    PendingPicture& slot = scene ? entry.pendingScene : entry.pendingFace;
    m_pendingBytes -= slot.data.size();
    slot.stem = stem;
    slot.data = QByteArray(data, size);
    m_pendingBytes += slot.data.size();
}

CFaceDetectDataManager::WriteResult CFaceDetectDataManager::WritePending(PendingPicture* picture,
                                                                         QString* path)
{
    if (picture->data.isEmpty())
        return WriteResult::Failed;
    const WriteResult result =
        WritePicture(picture->stem, picture->data.constData(), picture->data.size(), true, path);
    m_pendingBytes -= picture->data.size();
    *picture = PendingPicture();
    return result;
}

bool CFaceDetectDataManager::WriteGroupPictures(FaceEventEntry* entry, bool ownIsFace,
                                                QStringList* written)
{
    QString path;
    const bool ownWritten =
        ownIsFace ? SavePersonDetectPic(&entry->pendingFace, &path) == WriteResult::Written
                  : WritePending(&entry->pendingScene, &path) == WriteResult::Written;
    if (!ownWritten)
        return false;
    (ownIsFace ? entry->iDetectPic : entry->iBigPic) = path;
    *written << path;
    PendingPicture& other = ownIsFace ? entry->pendingScene : entry->pendingFace;
    if (!other.data.isEmpty()) {
        const bool otherWritten = WritePending(&other, &path) == WriteResult::Written;
        (ownIsFace ? entry->iBigPic : entry->iDetectPic) = otherWritten ? path : QString();
        if (otherWritten)
            *written << path;
    }
    return true;
}

void CFaceDetectDataManager::SaveFaceDetectFaceData(char* pszCameraID, char* pBuffer,
                                                    int dwBuferSize, char* pAlarmInfo, bool bRecog)
{
    ztl::DMutexGuard guard(m_mutex);
    AlarmSource source;
    const auto* info = reinterpret_cast<const Halvik::HalvikFaceDetectInfo*>(pAlarmInfo);
    if (!AcceptAlarm(pszCameraID, pBuffer, dwBuferSize, pAlarmInfo, info ? info->channel : 0,
                     &source))
        return;
    ZTL_LOG(ztl::DLogNotice, "CFaceDetectDataManager::SaveFaceDetectFaceData::objectID = %d",
            info->objectId);

    const FaceEventKey key(QString::fromLatin1(pszCameraID), info->groupId);
    FaceEventEntry* entry = &CountPicture(key);
    const int announced = std::clamp(int(info->pictureCount), 0, kMaxAnnouncedPictures);
    if (key != m_lastKey) {
        m_lastKey = key;
        if (!bRecog && entry->itotal == 0)
            entry->itotal = announced + 1;
    }
    if (bRecog)
        entry->itotal = announced == 0 ? 2 : announced + 1;

    // Pictures wait in memory until a row or a snapshot names them: a group that ends without
    // one, and a face that a later face replaces first, leave no file behind.
    const bool face = info->pictureKind == Halvik::kHalvikPictureFace && dwBuferSize > 0;
    const bool scene = info->pictureKind == Halvik::kHalvikPictureScene && dwBuferSize > 0;
    if (face)
        KeepPending(key, false,
                    source.folder + QLatin1Char('/') + timeStem("PersonDetect", info->time) +
                        QStringLiteral("%1-").arg(info->pictureNumber),
                    pBuffer, dwBuferSize);
    else if (scene)
        KeepPending(key, true, source.folder + QStringLiteral("/GlobalPic"), pBuffer, dwBuferSize);
    entry = &m_eventMap[key];
    if (entry->icurrent < 2)
        return;

    const bool stranger = bRecog && info->strangerMark == 't';
    const bool knownTagged = bRecog && !stranger;
    const bool signalled = entry->icurrent <= entry->itotal;
    // The alarm's own picture must be on disk; without it there is no row and no card.
    QStringList written;
    if ((face || scene) && (!knownTagged || signalled) &&
        WriteGroupPictures(entry, face, &written)) {
        FaceData_info record = clearedRecord();
        fillAttributes(&record, *info);
        record.DEVICE_CODE = source.deviceId;
        record.STRANGER = info->strangerMark == 't';
        if (!knownTagged)
            record.EVENTID =
                eventIdOf(source.deviceId, source.channelPart, info->objectId, info->time);
        record.CHANNELNAME = source.channelName;
        record.EVENTTYPE = bRecog ? 1 : 0;
        if (stranger)
            record.EVENTTYPE = 2;
        record.DETECT_PICPATH = StoredPath(entry->iDetectPic);
        record.DETECT_GLOBALPICPATH = StoredPath(entry->iBigPic);
        // An event that is not stored leaves neither its pictures nor a card.
        if (!knownTagged && !InsertRecord(record)) {
            removeWritten(written);
            if (written.contains(entry->iDetectPic))
                entry->iDetectPic.clear();
            if (written.contains(entry->iBigPic))
                entry->iBigPic.clear();
        } else if (signalled) {
            emit sgnTransPic(entry->iDetectPic, record);
        }
    }
    if (entry->icurrent == entry->itotal) {
        RemoveGroup(m_eventMap.find(key));
    }
}

void CFaceDetectDataManager::SaveFaceRecogData(char* pszCameraID, char* pBuffer, int dwBuferSize,
                                               char* pAlarmInfo)
{
    ztl::DMutexGuard guard(m_mutex);
    AlarmSource source;
    const auto* info = reinterpret_cast<const Halvik::HalvikFaceRecogInfo*>(pAlarmInfo);
    if (!AcceptAlarm(pszCameraID, pBuffer, dwBuferSize, pAlarmInfo, info ? info->channel : 0,
                     &source))
        return;
    // An event without candidates stores nothing, so it writes nothing either.
    const int candidates = std::clamp(int(info->candidateCount), 0, kMaxCandidates);
    if (candidates == 0)
        return;
    const std::string eventId =
        eventIdOf(source.deviceId, source.channelPart, info->objectId, info->time);

    QStringList written;
    QString facePath;
    if (SavePersonFacePic(source.folder, pBuffer, dwBuferSize, info, &facePath) !=
        WriteResult::Written)
        return;
    written << facePath;
    QString scenePath = SkinPicture::Default(QStringLiteral("default_globalpic.png"));
    if (info->hasScenePicture != 0) {
        if (SaveGlobalPic(source.folder, &info->scenePicture, pBuffer, dwBuferSize, &scenePath) !=
            WriteResult::Written) {
            removeWritten(written);
            return;
        }
        written << scenePath;
    }

    std::vector<CandidateRecord> rows;
    std::vector<RecogInfo_e> matches;
    if (!SaveCandidatePic(source, eventId, pBuffer, dwBuferSize, info, &rows, &matches, &written)) {
        removeWritten(written);
        return;
    }

    FaceData_info record = clearedRecord();
    fillAttributes(&record, *info);
    // The row counts the candidates stored with it.
    record.CANDIDATENUM = int(rows.size());
    record.EVENTID = eventId;
    record.DEVICE_CODE = source.deviceId;
    record.DETECT_GLOBALPICPATH = StoredPath(scenePath);
    record.DETECT_PICPATH = StoredPath(facePath);
    record.CHANNELNAME = source.channelName;
    record.EVENTTYPE = 1;
    if (!m_pDataBase || m_pDataBase->InsertRecognitionEvent(
                            record, rows, CFaceDataBaseManager::CurrentDeleteTime()) != 0) {
        ZTL_LOG(ztl::DLogError, "the event %s of device %lld was not stored", eventId.c_str(),
                (long long)source.deviceId);
        // Not stored: no picture of it stays behind and no card is shown.
        removeWritten(written);
        return;
    }
    // The main thread is woken once per event, after its rows.
    for (const RecogInfo_e& match : matches)
        emit sgnTranRecogPics(match);
}

bool CFaceDetectDataManager::SaveCandidatePic(const AlarmSource& source, const std::string& eventId,
                                              const char* buffer, int size,
                                              const Halvik::HalvikFaceRecogInfo* info,
                                              std::vector<CandidateRecord>* rows,
                                              std::vector<RecogInfo_e>* matches,
                                              QStringList* written)
{
    const int candidates = std::clamp(int(info->candidateCount), 0, kMaxCandidates);
    const std::string eventTime = timeText(info->time);
    const QString stem = source.folder + QLatin1Char('/') + timeStem("Candidate", info->time);
    for (int i = 1; i <= candidates; ++i) {
        const Halvik::HalvikFaceCandidateInfo& entry = info->candidates[i - 1];
        // The row names one library picture, the last one that can be written; only that one is.
        const int pictures = std::min(int(entry.pictureCount), kMaxLibraryPictures);
        int chosen = 0;
        for (int j = 1; j <= pictures; ++j) {
            const Halvik::HalvikFacePicInfo& picture = entry.pictures[j - 1];
            if (picture.dwFileLenth == 0)
                continue;
            if (liesInside(picture, size))
                chosen = j;
            else
                ZTL_LOG(ztl::DLogNotice, "%s", kOutsideBuffer);
        }

        QString facePath;
        WriteResult result = SavePersonFacePic(source.folder, buffer, size, info, &facePath);
        QString candidatePath;
        if (result == WriteResult::Written && chosen > 0) {
            const Halvik::HalvikFacePicInfo& picture = entry.pictures[chosen - 1];
            result = WritePicture(
                stem + QStringLiteral("%1-%2-%3-").arg(info->pictureNumber).arg(i).arg(chosen),
                buffer + picture.dwOffSet, picture.dwFileLenth, true, &candidatePath);
            if (result != WriteResult::Written)
                removeWritten({facePath});
        }
        // A refusal ends the candidate step; a picture that could not be written drops its
        // candidate only.
        if (result == WriteResult::Refused)
            break;
        if (result != WriteResult::Written)
            continue;
        *written << facePath;
        if (!candidatePath.isEmpty())
            *written << candidatePath;

        CandidateRecord row;
        row.DEVICE_CODE = source.deviceId;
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
        row.CANDIDATE_AGE = ageAt(info->time.year, entry.birthYear);
        row.DETECT_PICPATH = StoredPath(facePath);
        row.CANDIDATE_PICPATH = StoredPath(candidatePath);
        rows->push_back(row);

        RecogInfo_e match;
        match.CANDIDATE_NAME = row.CANDIDATE_NAME;
        match.CANDIDATE_TIME = row.CANDIDATE_TIME;
        match.CANDIDATE_GROUPNAME = row.CANDIDATE_GROUPNAME;
        match.DEVICE_CODE = source.deviceId;
        match.DEVICE_CHANNEL = info->channel;
        match.CANDIDATE_SIMILATY = entry.similarity;
        match.DETECT_PICPATH = row.DETECT_PICPATH;
        match.EVENTID = eventId;
        match.CANDIDATE_PICPATH = row.CANDIDATE_PICPATH;
        matches->push_back(match);
    }
    return !rows->empty();
}

CFaceDetectDataManager::WriteResult
CFaceDetectDataManager::SavePersonDetectPic(PendingPicture* picture, QString* path)
{
    return WritePending(picture, path);
}

CFaceDetectDataManager::WriteResult
CFaceDetectDataManager::SavePersonFacePic(const QString& folder, const char* buffer, int size,
                                          const Halvik::HalvikFaceRecogInfo* info, QString* path)
{
    const Halvik::HalvikFacePicInfo& face = info->facePicture;
    if (face.dwFileLenth == 0 || !buffer)
        return WriteResult::Failed;
    const bool inside = liesInside(face, size);
    return WritePicture(folder + QLatin1Char('/') + timeStem("PersonFace", info->time) +
                            QStringLiteral("%1-").arg(info->pictureNumber),
                        inside ? buffer + face.dwOffSet : nullptr, face.dwFileLenth, inside, path);
}

CFaceDetectDataManager::WriteResult
CFaceDetectDataManager::SaveGlobalPic(const QString& folder, const Halvik::HalvikFacePicInfo* scene,
                                      const char* buffer, int size, QString* path)
{
    if (scene->dwFileLenth == 0)
        return WriteResult::Failed;
    const bool inside = liesInside(*scene, size);
    return WritePicture(folder + QStringLiteral("/GlobalPic"),
                        inside ? buffer + scene->dwOffSet : nullptr, scene->dwFileLenth, inside,
                        path);
}

CFaceDetectDataManager::WriteResult CFaceDetectDataManager::WritePicture(const QString& stem,
                                                                         const char* data,
                                                                         qint64 size, bool inside,
                                                                         QString* path)
{
    if (!inside) {
        ZTL_LOG(ztl::DLogNotice, "%s", kOutsideBuffer);
        return WriteResult::Failed;
    }
    if (size <= 0)
        return WriteResult::Failed;
    if (m_lastNumbers.size() >= kMaxNameStems && !m_lastNumbers.contains(stem))
        m_lastNumbers.clear();
    // Numbers count up from the tick count; past the last one taken for this stem (0: none).
    quint64& last = m_lastNumbers[stem];
    quint64 number = std::max<quint64>(ztl::GetTickCount(), last + 1);
    for (;; ++number) {
        last = number;
        *path = stem + QString::number(number) + QStringLiteral(".jpg");
        QFile file(*path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (file.write(data, size) != size) {
                ZTL_LOG(ztl::DLogError, "cannot write %s: %s", qUtf8Printable(*path),
                        qUtf8Printable(file.errorString()));
                file.close();
                file.remove();
                return WriteResult::Failed;
            }
            file.close();
            // Registered once, when the file is there.
            if (!registerResource(*path)) {
                QFile::remove(*path);
                return WriteResult::Refused;
            }
            return WriteResult::Written;
        }
        // A file of that name exists: never replaced, the next number is tried.
        if (!QFileInfo::exists(*path) && !QFileInfo(*path).isSymLink()) {
            ZTL_LOG(ztl::DLogError, "cannot create %s: %s", qUtf8Printable(*path),
                    qUtf8Printable(file.errorString()));
            return WriteResult::Failed;
        }
    }
}

bool CFaceDetectDataManager::InsertRecord(const FaceData_info& record)
{
    if (m_pDataBase &&
        m_pDataBase->InsertRecognition(&record, CFaceDataBaseManager::CurrentDeleteTime()) == 0)
        return true;
    ZTL_LOG(ztl::DLogError, "the event %s of device %lld was not stored", record.EVENTID.c_str(),
            (long long)record.DEVICE_CODE);
    return false;
}

QString CFaceDetectDataManager::GetDeviceName(int64_t deviceId)
{
    QuarnLogic::IDevice* device =
        m_pDeviceManager ? m_pDeviceManager->GetDevice(deviceId) : nullptr;
    if (!device)
        return QString();
    const QString name = faceDeviceName(device);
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
