#pragma once

#include <Sim/FaceAlarmCandidate.h>

#include <Halvik/HalvikAlarmMessage.h>
#include <Halvik/HalvikFaceDetectInfo.h>
#include <Halvik/HalvikFaceRecogInfo.h>

#include <QByteArray>
#include <QDateTime>

#include <array>
#include <vector>

namespace Sim {

/// One alarm as the platform sends it: the message, the block of its type and the picture
/// buffer, owned together. Built with Detection() or Recognition(), then shaped field by field
/// (tests reach every field of the block); Bind() gives the message pointing into this object.
/// Texts given as QString are written in the devices' local 8-bit text (GBK).
class FaceAlarm
{
public:
    /// A face picture of detection group 1 that announces one more picture, at the current time,
    /// channel from part 3 of cameraId; no picture data yet.
    static FaceAlarm Detection(const QByteArray& cameraId);
    /// A recognition at the current time without pictures or candidates.
    static FaceAlarm Recognition(const QByteArray& cameraId);

    FaceAlarm(const FaceAlarm& other);
    FaceAlarm(FaceAlarm&& other) noexcept;
    FaceAlarm& operator=(const FaceAlarm& other);
    FaceAlarm& operator=(FaceAlarm&& other) noexcept;
    ~FaceAlarm();

    Halvik::HalvikAlarmMessage& Message() { return m_message; }
    const Halvik::HalvikAlarmMessage& Message() const { return m_message; }
    /// The block, or null when the alarm is of the other type.
    Halvik::HalvikFaceDetectInfo* Detect();
    Halvik::HalvikFaceRecogInfo* Recog();
    const QByteArray& Pictures() const { return m_pictures; }
    /// Part 0 of the camera id (0 when it is not a number).
    qint64 DeviceId() const;

    void SetCameraId(const QByteArray& cameraId);
    void SetRuleTag(const QByteArray& tag);
    void SetTime(const QDateTime& time);

    /// Appends bytes to the picture buffer and answers where they lie.
    Halvik::HalvikFacePicInfo AppendPicture(const QByteArray& bytes);
    /// Detection: the picture kind and the whole buffer.
    void SetDetectPicture(uint8_t kind, const QByteArray& picture);
    /// Recognition: appends the face or scene picture and points the block at it.
    void SetFacePicture(const QByteArray& picture);
    void SetScenePicture(const QByteArray& picture);
    /// Recognition: appends a candidate and its pictures; answers its index, -1 when full.
    int AddCandidate(const FaceAlarmCandidate& candidate);
    /// The library name of a candidate as raw bytes; a null array leaves the pointer null.
    void SetGroupName(int index, const QByteArray& name);

    /// Faults: a buffer size other than the real one (-1 restores it), a null block, a null
    /// picture buffer.
    void SetBufferSize(qint64 size) { m_bufferSize = size; }
    void SetBlockMissing(bool missing) { m_blockMissing = missing; }
    void SetBufferMissing(bool missing) { m_bufferMissing = missing; }

    /// out becomes the message with its block, buffer and library names pointing into this
    /// object (valid while it lives unchanged).
    void Bind(Halvik::HalvikAlarmMessage* out) const;

    /// Local 8-bit text of a QString (GBK).
    static QByteArray ToDeviceText(const QString& text);
    /// Copies text into a fixed field, cut so that it stays zero-terminated.
    static void CopyText(char* field, size_t size, const QByteArray& text);
    static void SetBlockTime(Halvik::HalvikAlarmTime* out, const QDateTime& time);

private:
    FaceAlarm() = default;
    void LinkGroupNames();

    Halvik::HalvikAlarmMessage m_message{};
    std::vector<Halvik::HalvikFaceDetectInfo> m_detect;
    std::vector<Halvik::HalvikFaceRecogInfo> m_recog;
    QByteArray m_pictures;
    std::array<QByteArray, 50> m_groupNames;
    qint64 m_bufferSize = -1;
    bool m_blockMissing = false;
    bool m_bufferMissing = false;
};

} // namespace Sim
