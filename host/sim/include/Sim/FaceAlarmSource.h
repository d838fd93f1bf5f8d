#pragma once

#include <Sim/FaceAlarm.h>
#include <Sim/FaceAlarmSettings.h>
#include <Sim/PlatformThread.h>
#include <Sim/SyntheticPerson.h>

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>
#include <vector>

namespace Sim {

class SimHalvikAlarm;
class SnapshotStore;
struct SiteDescription;

/// Produces the face alarms of a site's cameras on a platform thread of its own: in turn, each
/// camera sends a detection group (a scene picture, then facesPerGroup face pictures, all with
/// the same group number and announcing facesPerGroup) or a recognition with candidates and their
/// library pictures, every intervalMs. Pictures are real JPEGs of synthetic people.
class FaceAlarmSource
{
public:
    struct Camera
    {
        qint64 deviceId = 0;
        int channel = 0;
        QString name;
    };

    FaceAlarmSource(SimHalvikAlarm* alarm, const QList<Camera>& cameras,
                    const FaceAlarmSettings& settings);
    /// Stops; nothing is sent after it.
    ~FaceAlarmSource();

    FaceAlarmSource(const FaceAlarmSource&) = delete;
    FaceAlarmSource& operator=(const FaceAlarmSource&) = delete;

    /// The video channels of the site's online devices.
    static QList<Camera> CamerasOf(const SiteDescription& site);

    void Start();
    /// Nothing is sent after it returns.
    void Stop();
    bool IsRunning() const;
    /// True while no event is due or being sent: after Stop, no more alarms can come.
    bool IsIdle() const { return m_thread.IsIdle(); }
    void SetIntervalMs(int milliseconds);
    /// Every detection sent from now on is also kept as a snapshot of its device (null: none).
    void SetSnapshotStore(SnapshotStore* store);
    const QList<Camera>& Cameras() const { return m_cameras; }
    const QList<SyntheticPerson>& People() const { return m_people; }

    /// Builds the alarms of one event of a camera (an index into Cameras()) now: a detection
    /// group or a single recognition. person indexes People().
    std::vector<FaceAlarm> MakeDetectionGroup(int camera, int person, bool stranger);
    FaceAlarm MakeRecognition(int camera, int person);
    /// Builds and sends one event of the camera from the calling thread.
    void SendEvent(int camera);
    long long EventsSent() const { return m_eventsSent; }

    /// The camera id of a camera, "<device id>$1$0$<channel>".
    static QByteArray CameraId(const Camera& camera);

private:
    void Tick();
    QByteArray FaceJpeg(int person, int variant);
    QByteArray PortraitJpeg(int person, int pose);
    void FillAttributes(int person, int variant, int* sex, int* age, int* race, int* beard,
                        int* features, int* featureCount) const;

    SimHalvikAlarm* m_alarm;
    QList<Camera> m_cameras;
    FaceAlarmSettings m_settings;
    QList<SyntheticPerson> m_people;

    mutable QMutex m_mutex;
    bool m_running = false;
    int m_nextCamera = 0;
    std::vector<int> m_eventCount;
    int m_nextGroup = 1;
    int m_nextObject = 1;
    SnapshotStore* m_snapshots = nullptr;
    QList<QList<QByteArray>> m_faces;     // per person, per variant
    QList<QList<QByteArray>> m_portraits; // per person, per pose
    std::atomic<long long> m_eventsSent{0};
    PlatformThread m_thread;
};

} // namespace Sim
