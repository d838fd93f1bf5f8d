/*
 * Generates synthetic face events, one camera at a time, and sends them to m_alarm. Start posts
 * the first Tick on m_thread; a tick picks the next camera, sends one event and posts its
 * successor until Stop clears m_running. An event is either one recognition with its candidates or
 * a detection group, which is a scene alarm followed by face alarms. A detection group is also
 * recorded in the snapshot store when one is set. m_mutex guards the running flag, the settings,
 * the counters and the picture caches, and it is released while pictures are drawn and alarms are
 * sent.
 */
#include <Sim/FaceAlarmSource.h>

#include <Sim/FacePictureMaker.h>
#include <Sim/SimHalvikAlarm.h>
#include <Sim/SiteDescription.h>
#include <Sim/SnapshotStore.h>

#include <QMutexLocker>

#include <algorithm>

namespace Sim {
namespace {

// Variant numbers are reduced modulo this count, so variant 5 uses entry 1 of kExpressions, which
// is code 8.
const int kFaceVariants = 4;
const int kPortraitPoses = 2;
// Expression codes by variant (smile, neutral, surprise, sadness) and glasses codes.
const int kExpressions[kFaceVariants] = {2, 8, 7, 4};
const int kGlasses = 1;
const int kNoGlasses = 10;

// Lightness below 110 gives 3, 110 to 200 inclusive gives 2, and above 200 gives 4.
int raceOf(const QColor& skin)
{
    if (skin.lightness() < 110)
        return 3;
    return skin.lightness() > 200 ? 4 : 2;
}

} // namespace

FaceAlarmSource::FaceAlarmSource(SimHalvikAlarm* alarm, const QList<Camera>& cameras,
                                 const FaceAlarmSettings& settings)
    : m_alarm(alarm), m_cameras(cameras), m_settings(settings),
      m_people(SyntheticPerson::MakePeople(settings.persons, settings.seed)),
      m_eventCount(size_t(cameras.size()), 0)
{
    // One empty cache slot per person. FaceJpeg and PortraitJpeg index these lists directly and
    // take an empty slot to mean that nothing has been drawn yet.
    for (int i = 0; i < m_people.size(); ++i) {
        m_faces.append(QList<QByteArray>());
        m_portraits.append(QList<QByteArray>());
    }
}

// Ends the chain of ticks while the mutex and the thread object still exist.
FaceAlarmSource::~FaceAlarmSource()
{
    Stop();
}

// Offline devices are left out with all their channels, as are channels whose kind is not 1. The
// order of the site is kept.
QList<FaceAlarmSource::Camera> FaceAlarmSource::CamerasOf(const SiteDescription& site)
{
    QList<Camera> cameras;
    for (const SiteDevice& device : site.devices) {
        if (!device.online)
            continue;
        for (const SiteChannel& channel : device.channels) {
            if (channel.kind == 1)
                cameras.append({device.id, channel.number, channel.name});
        }
    }
    return cameras;
}

// Device 3 with channel 5 gives "3$1$0$5".
QByteArray FaceAlarmSource::CameraId(const Camera& camera)
{
    return QByteArray::number(camera.deviceId) + "$1$0$" + QByteArray::number(camera.channel);
}

// A second call while running does nothing, since it would start a second chain of ticks. Without
// cameras the modulo and the division in Tick would be by zero.
void FaceAlarmSource::Start()
{
    QMutexLocker lock(&m_mutex);
    if (m_running || m_cameras.isEmpty() || !m_alarm)
        return;
    m_running = true;
    m_thread.Post([this] { Tick(); });
}

// The flag goes first. Tick posts its successor under the same mutex, so that post is either
// already queued when Clear runs or does not happen.
void FaceAlarmSource::Stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_running = false;
    }
    m_thread.Clear();
}

bool FaceAlarmSource::IsRunning() const
{
    QMutexLocker lock(&m_mutex);
    return m_running;
}

// Takes effect at the next tick, which reads the setting afresh. The interval is the time for one
// round over all cameras, not for one event.
void FaceAlarmSource::SetIntervalMs(int milliseconds)
{
    QMutexLocker lock(&m_mutex);
    m_settings.intervalMs = std::max(1, milliseconds);
}

// Null turns recording off. The pointer is read anew for a detection group, so a change applies
// from the next group on.
void FaceAlarmSource::SetSnapshotStore(SnapshotStore* store)
{
    QMutexLocker lock(&m_mutex);
    m_snapshots = store;
}

void FaceAlarmSource::Tick()
{
    int camera = 0;
    int delay = 0;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_running)
            return;
        camera = m_nextCamera;
        m_nextCamera = (m_nextCamera + 1) % m_cameras.size();
        // An interval of 1000 ms with 4 cameras gives a tick every 250 ms. With more cameras than
        // milliseconds the division gives 0, which is raised to 1.
        delay = std::max(1, m_settings.intervalMs / int(m_cameras.size()));
    }
    // Taken before the event is made, so that the time spent drawing counts towards the delay
    // instead of being added to it.
    const auto started = PlatformThread::Clock::now();
    SendEvent(camera);
    // Stop may have run during SendEvent, so the flag is checked again before the next tick is
    // posted.
    QMutexLocker lock(&m_mutex);
    if (m_running)
        m_thread.PostAt(started + std::chrono::milliseconds(delay), [this] { Tick(); });
}

void FaceAlarmSource::SendEvent(int camera)
{
    if (camera < 0 || camera >= m_cameras.size())
        return;
    int count = 0;
    int recognitionEvery = 0;
    int strangerEvery = 0;
    {
        QMutexLocker lock(&m_mutex);
        // The count is kept per camera and starts at 0 for its first event.
        count = m_eventCount[size_t(camera)]++;
        recognitionEvery = m_settings.recognitionEvery;
        strangerEvery = m_settings.strangerEvery;
    }
    // Spreads the cameras over different people. With 10 people, camera 1 starts with person 3 and
    // goes on with person 0, as (7 + 3) % 10 is 0.
    const int person = (count * 7 + camera * 3) % m_people.size();
    // The cameras take turns, so that recognitions arrive from the first round on.
    if (recognitionEvery > 0 && (count + camera) % recognitionEvery == recognitionEvery - 1) {
        // With recognitionEvery 3, camera 0 gets here at counts 2, 5 and 8, and camera 1 at counts
        // 1, 4 and 7. Zero or less turns recognitions off.
        m_alarm->Send(MakeRecognition(camera, person));
    } else {
        // With strangerEvery 4, counts 3, 7 and 11 are strangers, unless that count went to a
        // recognition above.
        const bool stranger = strangerEvery > 0 && count % strangerEvery == strangerEvery - 1;
        for (FaceAlarm& alarm : MakeDetectionGroup(camera, person, stranger))
            m_alarm->Send(std::move(alarm));
    }
    // A detection group counts as one event, although it sends several alarms.
    ++m_eventsSent;
}

// Returns the scene alarm first and then one alarm per face, all with the same group, object and
// time. With facesPerGroup 2 that makes three alarms.
std::vector<FaceAlarm> FaceAlarmSource::MakeDetectionGroup(int camera, int person, bool stranger)
{
    const Camera& cam = m_cameras.at(camera);
    const QDateTime now = QDateTime::currentDateTime();
    int group = 0;
    int object = 0;
    int faces = 1;
    SnapshotStore* snapshots = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        group = m_nextGroup++;
        object = m_nextObject++;
        faces = m_settings.facesPerGroup;
        snapshots = m_snapshots;
    }
    QList<SyntheticPerson> inScene{m_people.at(person)};
    // The neighbour in the list stands beside the person. If there is just one person, the modulo
    // puts the same one in the scene twice.
    inScene.append(m_people.at((person + 1) % m_people.size()));
    const QByteArray scene =
        FacePictureMaker::Jpeg(FacePictureMaker::Scene(cam.name, now, inScene, group));

    // The common fields are set here before base is copied, so that the scene alarm and the face
    // alarms agree on them.
    FaceAlarm base = FaceAlarm::Detection(CameraId(cam));
    Halvik::HalvikFaceDetectInfo* info = base.Detect();
    base.SetTime(now);
    info->channel = cam.channel;
    info->objectId = object;
    info->groupId = group;
    info->pictureCount = faces;
    info->strangerMark = stranger ? 't' : 0;
    int features[2] = {};
    FillAttributes(person, group, &info->sex, &info->age, &info->race, &info->beard, features,
                   &info->featureCount);
    std::copy(features, features + 2, info->features);

    std::vector<FaceAlarm> alarms;
    FaceAlarm first = base;
    first.SetDetectPicture(Halvik::kHalvikPictureScene, scene);
    alarms.push_back(std::move(first));
    for (int i = 0; i < faces; ++i) {
        FaceAlarm face = base;
        // Faces are numbered from 1.
        face.Detect()->pictureNumber = uint8_t(i + 1);
        // Successive faces take successive expressions and repeat after kFaceVariants pictures.
        face.SetDetectPicture(Halvik::kHalvikPictureFace, FaceJpeg(person, group + i));
        alarms.push_back(std::move(face));
    }
    if (snapshots) {
        // Registers the picture with its face boxes, under the same bytes that the alarm carries.
        // FaceDetectHandler looks pictures up in such a store through KnownFaces.
        snapshots->AddKnownPicture(scene, SnapshotStore::SceneBoxes(inScene, group));
        SimSnapshot snapshot;
        snapshot.device = cam.deviceId;
        snapshot.channel = cam.channel;
        snapshot.cameraName = cam.name;
        snapshot.time = now;
        snapshot.person = inScene.at(0);
        snapshot.other = inScene.at(1);
        snapshot.variant = group;
        snapshot.sex = info->sex;
        snapshot.age = info->age;
        // The snapshot has its own coding: 2 with glasses, 1 without.
        snapshot.glasses = features[1] == kGlasses ? 2 : 1;
        snapshot.expression = features[0];
        snapshot.face = FaceJpeg(person, group);
        snapshot.scene = scene;
        // FaceJpeg answers from its cache, so these are byte for byte the pictures sent in the
        // alarms.
        for (int i = 0; i < faces; ++i)
            snapshots->AddKnownPicture(FaceJpeg(person, group + i),
                                       SnapshotStore::FaceBoxes(m_people.at(person)));
        snapshots->Add(std::move(snapshot));
    }
    return alarms;
}

FaceAlarm FaceAlarmSource::MakeRecognition(int camera, int person)
{
    const Camera& cam = m_cameras.at(camera);
    const QDateTime now = QDateTime::currentDateTime();
    int object = 0;
    int candidates = 1;
    {
        QMutexLocker lock(&m_mutex);
        object = m_nextObject++;
        // No more candidates than people, otherwise the modulo below would list someone twice.
        candidates = std::min(m_settings.candidates, int(m_people.size()));
    }
    FaceAlarm alarm = FaceAlarm::Recognition(CameraId(cam));
    Halvik::HalvikFaceRecogInfo* info = alarm.Recog();
    alarm.SetTime(now);
    info->channel = cam.channel;
    info->objectId = object;
    // Wraps at 256, so object 300 gets picture number 44.
    info->pictureNumber = uint8_t(object % 256);
    int features[2] = {};
    FillAttributes(person, object, &info->sex, &info->age, &info->race, &info->beard, features,
                   &info->featureCount);
    std::copy(features, features + 2, info->features);
    alarm.SetFacePicture(FaceJpeg(person, object));
    // Even object numbers carry a scene picture and odd ones do not, so a receiver meets both
    // forms.
    if (object % 2 == 0) {
        QList<SyntheticPerson> inScene{m_people.at(person)};
        alarm.SetScenePicture(
            FacePictureMaker::Jpeg(FacePictureMaker::Scene(cam.name, now, inScene, object)));
    }
    for (int i = 0; i < candidates; ++i) {
        const int index = (person + i) % m_people.size();
        const SyntheticPerson& p = m_people.at(index);
        FaceAlarmCandidate candidate;
        candidate.name = p.name;
        candidate.cardId = p.cardId;
        candidate.cardType = p.cardType;
        candidate.sex = p.sex;
        candidate.birthday = p.birthday;
        candidate.province = p.province;
        candidate.city = p.city;
        candidate.address = p.address;
        candidate.library = p.library;
        // The person in the picture comes first with 85 to 98, and the others fall by 6 from 69.
        // Object 20 gives 91, 69, 63 and so on.
        candidate.similarity = i == 0 ? 85 + object % 14 : 75 - i * 6;
        // People at an even index have one portrait, those at an odd index have two.
        for (int pose = 0; pose < 1 + index % kPortraitPoses; ++pose)
            candidate.pictures.append(PortraitJpeg(index, pose));
        alarm.AddCandidate(candidate);
    }
    return alarm;
}

// The age is the number of days since birth divided by 365, and a birthday in the future gives 0.
// The variant must not be negative, because its remainder is an index. The features array needs
// room for two entries: expression, then glasses.
void FaceAlarmSource::FillAttributes(int person, int variant, int* sex, int* age, int* race,
                                     int* beard, int* features, int* featureCount) const
{
    const SyntheticPerson& p = m_people.at(person);
    *sex = p.sex;
    *age = std::max(0, int(p.birthday.daysTo(QDate::currentDate()) / 365));
    *race = raceOf(p.skin);
    *beard = p.beard ? 3 : 2;
    features[0] = kExpressions[variant % kFaceVariants];
    features[1] = p.glasses ? kGlasses : kNoGlasses;
    *featureCount = 2;
}

// The first request for a person draws all variants at once; later ones are answered from the
// cache.
QByteArray FaceAlarmSource::FaceJpeg(int person, int variant)
{
    const int v = variant % kFaceVariants;
    QMutexLocker lock(&m_mutex);
    QList<QByteArray>& faces = m_faces[person];
    if (faces.isEmpty()) {
        // Drawing is slow work, so the lock is dropped for it. The reference stays valid because
        // m_faces keeps its length after the constructor.
        lock.unlock();
        QList<QByteArray> made;
        for (int i = 0; i < kFaceVariants; ++i)
            made.append(FacePictureMaker::Jpeg(FacePictureMaker::Face(m_people.at(person), i)));
        lock.relock();
        // Another thread may have filled the slot in the meantime. The first result is kept, so
        // callers get the same bytes from then on.
        if (faces.isEmpty())
            faces = made;
    }
    return faces.at(v);
}

// Works as FaceJpeg does, with its own cache and with poses in place of expressions.
QByteArray FaceAlarmSource::PortraitJpeg(int person, int pose)
{
    const int v = pose % kPortraitPoses;
    QMutexLocker lock(&m_mutex);
    QList<QByteArray>& portraits = m_portraits[person];
    if (portraits.isEmpty()) {
        lock.unlock();
        QList<QByteArray> made;
        for (int i = 0; i < kPortraitPoses; ++i)
            made.append(FacePictureMaker::Jpeg(FacePictureMaker::Portrait(m_people.at(person), i)));
        lock.relock();
        if (portraits.isEmpty())
            portraits = made;
    }
    return portraits.at(v);
}

} // namespace Sim
