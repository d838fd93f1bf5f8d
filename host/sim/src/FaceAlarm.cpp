/*
 * Builds one face alarm, either a detection or a recognition, and owns the memory its message
 * points to. The factory functions create the block for their kind, and the setters then fill
 * whichever block exists. Pictures lie back to back in one buffer and are found by offset and
 * length, while group names are kept in a list of their own that the candidates point into. Bind
 * finally writes the message with pointers into this object, so the alarm must outlive their use.
 */
#include <Sim/FaceAlarm.h>

#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace Sim {
namespace {

// Takes the fourth part of the camera id: "1001$1$0$3" gives 3. Fewer parts, or a part that is not
// a number, give 0.
int channelOf(const QByteArray& cameraId)
{
    const QList<QByteArray> parts = cameraId.split('$');
    return parts.size() >= 4 ? parts.at(3).toInt() : 0;
}

/// What a new alarm says of the face in either block: the camera's channel, object 1 and the same
/// person.
template <typename Info> void describeFace(Info& info, const QByteArray& cameraId)
{
    info.channel = channelOf(cameraId);
    info.objectId = 1;
    info.sex = 1;
    info.age = 30;
    info.race = 2;
    info.eyeState = 2;
    info.faceState = 2;
    info.mask = 2;
    info.beard = 2;
}

} // namespace

FaceAlarm FaceAlarm::Detection(const QByteArray& cameraId)
{
    FaceAlarm alarm;
    alarm.m_message.alarmType = Halvik::kHalvikAlarmFaceDetect;
    alarm.SetCameraId(cameraId);
    // The block must exist before SetTime, which skips a missing one.
    alarm.m_detect.resize(1);
    Halvik::HalvikFaceDetectInfo& info = alarm.m_detect.front();
    describeFace(info, cameraId);
    info.groupId = 1;
    info.pictureKind = Halvik::kHalvikPictureFace;
    info.pictureCount = 1;
    alarm.SetTime(QDateTime::currentDateTime());
    return alarm;
}

FaceAlarm FaceAlarm::Recognition(const QByteArray& cameraId)
{
    FaceAlarm alarm;
    alarm.m_message.alarmType = Halvik::kHalvikAlarmFaceRecog;
    alarm.SetCameraId(cameraId);
    alarm.m_recog.resize(1);
    describeFace(alarm.m_recog.front(), cameraId);
    alarm.SetTime(QDateTime::currentDateTime());
    return alarm;
}

FaceAlarm::FaceAlarm(const FaceAlarm& other)
    : m_message(other.m_message), m_detect(other.m_detect), m_recog(other.m_recog),
      m_pictures(other.m_pictures), m_groupNames(other.m_groupNames),
      m_bufferSize(other.m_bufferSize), m_blockMissing(other.m_blockMissing),
      m_bufferMissing(other.m_bufferMissing)
{
    // The copied block still carries the pointers set for the other alarm's names; they must be
    // aimed at this object's own list.
    LinkGroupNames();
}

FaceAlarm::FaceAlarm(FaceAlarm&& other) noexcept
    : m_message(other.m_message), m_detect(std::move(other.m_detect)),
      m_recog(std::move(other.m_recog)), m_pictures(std::move(other.m_pictures)),
      m_groupNames(std::move(other.m_groupNames)), m_bufferSize(other.m_bufferSize),
      m_blockMissing(other.m_blockMissing), m_bufferMissing(other.m_bufferMissing)
{
    LinkGroupNames();
}

FaceAlarm& FaceAlarm::operator=(const FaceAlarm& other)
{
    if (this != &other) {
        // The copy is made first, so if it throws, this alarm is unchanged.
        FaceAlarm copy(other);
        *this = std::move(copy);
    }
    return *this;
}

FaceAlarm& FaceAlarm::operator=(FaceAlarm&& other) noexcept
{
    m_message = other.m_message;
    m_detect = std::move(other.m_detect);
    m_recog = std::move(other.m_recog);
    m_pictures = std::move(other.m_pictures);
    m_groupNames = std::move(other.m_groupNames);
    m_bufferSize = other.m_bufferSize;
    m_blockMissing = other.m_blockMissing;
    m_bufferMissing = other.m_bufferMissing;
    LinkGroupNames();
    return *this;
}

FaceAlarm::~FaceAlarm() = default;

Halvik::HalvikFaceDetectInfo* FaceAlarm::Detect()
{
    return m_detect.empty() ? nullptr : &m_detect.front();
}

Halvik::HalvikFaceRecogInfo* FaceAlarm::Recog()
{
    return m_recog.empty() ? nullptr : &m_recog.front();
}

qint64 FaceAlarm::DeviceId() const
{
    return m_message.head.deviceId;
}

// The device id is the first part of the camera id, 0 if that is no number. The channel in the
// block is not touched here; the factory functions set it.
void FaceAlarm::SetCameraId(const QByteArray& cameraId)
{
    m_message.head.messageType = Halvik::kHalvikAlarmMessage;
    CopyText(m_message.cameraId, sizeof(m_message.cameraId), cameraId);
    m_message.head.deviceId = cameraId.split('$').value(0).toLongLong();
}

void FaceAlarm::SetRuleTag(const QByteArray& tag)
{
    CopyText(m_message.ruleTag, sizeof(m_message.ruleTag), tag);
}

void FaceAlarm::SetTime(const QDateTime& time)
{
    if (auto* info = Detect())
        SetBlockTime(&info->time, time);
    if (auto* info = Recog())
        SetBlockTime(&info->time, time);
}

Halvik::HalvikFacePicInfo FaceAlarm::AppendPicture(const QByteArray& bytes)
{
    Halvik::HalvikFacePicInfo info{};
    // The offset is the buffer size before appending: after a face picture of 1000 bytes, a scene
    // picture starts at 1000, and after 5000 bytes of scene the next one starts at 6000.
    info.dwOffSet = uint32_t(m_pictures.size());
    info.dwFileLenth = uint32_t(bytes.size());
    m_pictures.append(bytes);
    return info;
}

void FaceAlarm::SetDetectPicture(uint8_t kind, const QByteArray& picture)
{
    if (auto* info = Detect())
        info->pictureKind = kind;
    // Replaces the whole buffer instead of appending, which would break offsets handed out by
    // AppendPicture; meant for an alarm with a detect block.
    m_pictures = picture;
}

void FaceAlarm::SetFacePicture(const QByteArray& picture)
{
    if (auto* info = Recog())
        info->facePicture = AppendPicture(picture);
}

void FaceAlarm::SetScenePicture(const QByteArray& picture)
{
    if (auto* info = Recog()) {
        info->scenePicture = AppendPicture(picture);
        info->hasScenePicture = 1;
    }
}

// Fills the next free candidate and answers its index, or -1 when the alarm has no recognition
// block or the block is full.
int FaceAlarm::AddCandidate(const FaceAlarmCandidate& candidate)
{
    Halvik::HalvikFaceRecogInfo* info = Recog();
    // sizeof does not evaluate its operand, so a null info is not read before the check below.
    const int capacity = int(sizeof(info->candidates) / sizeof(info->candidates[0]));
    if (!info || info->candidateCount < 0 || info->candidateCount >= capacity)
        return -1;
    const int index = info->candidateCount++;
    Halvik::HalvikFaceCandidateInfo& entry = info->candidates[index];
    // An invalid birthday gives 0 for year, month and day.
    entry.birthYear = uint16_t(candidate.birthday.year());
    entry.birthMonth = uint8_t(candidate.birthday.month());
    entry.birthDay = uint8_t(candidate.birthday.day());
    CopyText(entry.cardId, sizeof(entry.cardId), ToDeviceText(candidate.cardId));
    entry.sex = uint8_t(candidate.sex);
    entry.cardType = uint8_t(candidate.cardType);
    CopyText(entry.province, sizeof(entry.province), ToDeviceText(candidate.province));
    CopyText(entry.city, sizeof(entry.city), ToDeviceText(candidate.city));
    CopyText(entry.name, sizeof(entry.name), ToDeviceText(candidate.name));
    CopyText(entry.address, sizeof(entry.address), ToDeviceText(candidate.address));
    entry.similarity = uint8_t(std::clamp(candidate.similarity, 0, 255));
    const int maxPictures = int(sizeof(entry.pictures) / sizeof(entry.pictures[0]));
    // Pictures beyond the entry's array are dropped and not added to the buffer.
    const int pictures = std::min(int(candidate.pictures.size()), maxPictures);
    for (int i = 0; i < pictures; ++i)
        entry.pictures[i] = AppendPicture(candidate.pictures.at(i));
    entry.pictureCount = uint16_t(pictures);
    // A null library becomes a null group name, which LinkGroupNames turns into a null pointer.
    SetGroupName(index,
                 candidate.library.isNull() ? QByteArray() : ToDeviceText(candidate.library));
    return index;
}

void FaceAlarm::SetGroupName(int index, const QByteArray& name)
{
    if (index < 0 || index >= int(m_groupNames.size()))
        return;
    m_groupNames[size_t(index)] = name;
    LinkGroupNames();
}

// Must run after every change to m_groupNames, since a replaced text may lie at another address.
// The list may not hold more names than the block has candidates.
void FaceAlarm::LinkGroupNames()
{
    Halvik::HalvikFaceRecogInfo* info = Recog();
    if (!info)
        return;
    for (size_t i = 0; i < m_groupNames.size(); ++i)
        info->candidates[i].groupName =
            m_groupNames[i].isNull() ? nullptr : m_groupNames[i].constData();
}

void FaceAlarm::Bind(Halvik::HalvikAlarmMessage* out) const
{
    *out = m_message;
    const void* block = nullptr;
    if (!m_detect.empty())
        block = &m_detect.front();
    else if (!m_recog.empty())
        block = &m_recog.front();
    out->alarmInfo = m_blockMissing ? nullptr : block;
    out->pictureBuffer = m_bufferMissing ? nullptr : m_pictures.constData();
    // A size of 0 or more in m_bufferSize overrides the real one, and the size is reported even
    // when the buffer pointer is withheld.
    out->pictureBufferSize = uint32_t(m_bufferSize >= 0 ? m_bufferSize : m_pictures.size());
}

QByteArray FaceAlarm::ToDeviceText(const QString& text)
{
    // Looked up once, on the first call; without a GBK codec the text falls back to the system's
    // local encoding.
    static QTextCodec* codec = QTextCodec::codecForName("GBK");
    return codec ? codec->fromUnicode(text) : text.toLocal8Bit();
}

void FaceAlarm::CopyText(char* field, size_t size, const QByteArray& text)
{
    // Clearing the whole field first ends the text with a zero and leaves nothing of a longer
    // earlier one.
    std::memset(field, 0, size);
    std::memcpy(field, text.constData(), std::min(size - 1, size_t(text.size())));
}

// Takes the date and clock as the given time shows them, without converting the time zone.
void FaceAlarm::SetBlockTime(Halvik::HalvikAlarmTime* out, const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    *out = {date.year(), date.month(), date.day(), clock.hour(), clock.minute(), clock.second()};
}

} // namespace Sim
