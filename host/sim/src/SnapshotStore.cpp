/*
 * Keeps the face snapshots of each device in memory, ordered by time, and serves searches and
 * pictures from them. Each snapshot gets paths that name its device and number, and a later
 * picture request is resolved back through those paths. Pictures without stored bytes are drawn on
 * demand from the person and variant. A separate table remembers which faces a given JPEG shows,
 * keyed by a digest of its bytes; m_mutex guards both collections.
 */
#include <Sim/SnapshotStore.h>

#include <Sim/FacePictureMaker.h>

#include <QCryptographicHash>
#include <QMutexLocker>

#include <algorithm>

namespace Sim {
namespace {

// Head rectangles from FacePictureMaker are divided by these sizes, so they must match the size of
// its pictures or the boxes would be misplaced.
const int kSceneWidth = 640;
const int kSceneHeight = 360;
const int kFaceWidth = 200;
const int kFaceHeight = 250;
const int kScale = 8192;
const int kExpressions[] = {2, 8, 7, 4, 11, 3};

QByteArray digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

// Device 5 and number 12 give "/snapshots/5/12-face.jpg"; FindPath depends on the device being the
// second named part.
std::string devicePath(int64_t device, uint64_t number, const char* kind)
{
    return "/snapshots/" + std::to_string(device) + "/" + std::to_string(number) + "-" + kind +
           ".jpg";
}

} // namespace

void SnapshotStore::Add(SimSnapshot snapshot)
{
    snapshot.time = snapshot.time.toUTC();
    QMutexLocker lock(&m_mutex);
    // One counter serves all devices and is never reset here, so a path is not reused even after
    // its snapshot has been dropped.
    const uint64_t number = m_next++;
    snapshot.facePath = devicePath(snapshot.device, number, "face");
    snapshot.scenePath = devicePath(snapshot.device, number, "scene");
    std::deque<SimSnapshot>& list = m_snapshots[snapshot.device];
    // upper_bound puts a snapshot behind those of the same time, keeping their order of arrival,
    // and lets late arrivals find their place.
    auto at = std::upper_bound(
        list.begin(), list.end(), snapshot.time,
        [](const QDateTime& time, const SimSnapshot& other) { return time < other.time; });
    list.insert(at, std::move(snapshot));
    // Drops the oldest by time, not by arrival: a snapshot older than all others in a full list is
    // itself removed at once.
    while (int(list.size()) > kMaxPerDevice)
        list.pop_front();
}

void SnapshotStore::Seed(const QList<FaceAlarmSource::Camera>& cameras,
                         const QList<SyntheticPerson>& people, int perCamera, const QDateTime& now)
{
    if (people.isEmpty() || perCamera <= 0)
        return;
    const qint64 span = 6 * 24 * 3600;
    const QDateTime utcNow = now.toUTC();
    const QDate today = now.date();
    for (int c = 0; c < cameras.size(); ++c) {
        for (int i = 0; i < perCamera; ++i) {
            // Steps through the people so that neighbouring snapshots differ: with 16 people,
            // camera 1 and i = 2 give (5 + 14) % 16 = 3.
            const int index = (c * 5 + i * 7) % people.size();
            SimSnapshot s;
            s.device = cameras.at(c).deviceId;
            s.channel = cameras.at(c).channel;
            s.cameraName = cameras.at(c).name;
            // Spreads the snapshots evenly inside the last six days, leaving out both ends. With
            // 12 per camera the first lies 478524 s back, about five and a half days, and the last
            // 39877 s, about eleven hours. Each further camera is 37 s earlier, so their times do
            // not coincide.
            s.time = utcNow.addSecs(-span + span * (i + 1) / (perCamera + 1) - c * 37);
            s.person = people.at(index);
            s.other = people.at((index + 1) % people.size());
            s.variant = c * 31 + i;
            s.sex = s.person.sex;
            // Counts years of 365 days; a birthday after today gives 0 instead of a negative age.
            s.age = std::max(0, int(s.person.birthday.daysTo(today) / 365));
            s.glasses = s.person.glasses ? 2 : 1;
            s.expression = kExpressions[s.variant % 6];
            Add(std::move(s));
        }
    }
}

// Returns copies, oldest first. Both time limits are inclusive, and an empty channel list finds
// nothing.
std::vector<SimSnapshot> SnapshotStore::Find(int64_t device, const std::vector<int32_t>& channels,
                                             const QDateTime& from, const QDateTime& to) const
{
    std::vector<SimSnapshot> found;
    const QDateTime utcFrom = from.toUTC();
    const QDateTime utcTo = to.toUTC();
    QMutexLocker lock(&m_mutex);
    auto it = m_snapshots.find(device);
    if (it == m_snapshots.end())
        return found;
    for (const SimSnapshot& s : it->second) {
        if (s.time < utcFrom || s.time > utcTo)
            continue;
        if (std::find(channels.begin(), channels.end(), s.channel) != channels.end())
            found.push_back(s);
    }
    return found;
}

// The caller must hold m_mutex for as long as it uses the result, which points into the list.
// *scene is set only when a path matches.
const SimSnapshot* SnapshotStore::FindPath(const std::string& path, bool* scene) const
{
    // Only the device the path names is searched (see devicePath).
    const QList<QByteArray> parts = QByteArray::fromStdString(path).split('/');
    bool numbered = false;
    // The leading slash yields an empty first part, so a valid path has four parts with the device
    // at index 2. Any other shape finds nothing.
    const int64_t device = parts.size() == 4 ? parts.at(2).toLongLong(&numbered) : 0;
    auto list = numbered ? m_snapshots.find(device) : m_snapshots.end();
    if (list == m_snapshots.end())
        return nullptr;
    for (const SimSnapshot& s : list->second) {
        if (s.facePath == path || s.scenePath == path) {
            *scene = s.scenePath == path;
            return &s;
        }
    }
    return nullptr;
}

bool SnapshotStore::Picture(const std::string& path, QByteArray* jpeg) const
{
    SimSnapshot copy;
    bool scene = false;
    {
        QMutexLocker lock(&m_mutex);
        const SimSnapshot* s = FindPath(path, &scene);
        if (!s)
            return false;
        // Copied so that the drawing below runs without the lock and does not hold up Add or Find.
        copy = *s;
    }
    if (scene) {
        *jpeg = !copy.scene.isEmpty()
                    ? copy.scene
                    : FacePictureMaker::Jpeg(FacePictureMaker::Scene(
                          copy.cameraName, copy.time.toLocalTime(), {copy.person, copy.other},
                          copy.variant));
    } else {
        *jpeg = !copy.face.isEmpty()
                    ? copy.face
                    : FacePictureMaker::Jpeg(FacePictureMaker::Face(copy.person, copy.variant));
    }
    return !jpeg->isEmpty();
}

int SnapshotStore::Count(int64_t device) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_snapshots.find(device);
    return it == m_snapshots.end() ? 0 : int(it->second.size());
}

void SnapshotStore::AddKnownPicture(const QByteArray& jpeg,
                                    const QVector<Halvik::DetectSmallPicFace>& faces)
{
    const QByteArray key = digest(jpeg);
    QMutexLocker lock(&m_mutex);
    // A full table is emptied as a whole rather than entry by entry, so earlier pictures become
    // unknown again.
    if (m_known.size() >= kMaxPerDevice * 4)
        m_known.clear();
    m_known.insert(key, faces);
}

// Matches identical bytes only: the same image encoded again is unknown. On a miss *faces is left
// alone.
bool SnapshotStore::KnownFaces(const QByteArray& jpeg,
                               QVector<Halvik::DetectSmallPicFace>* faces) const
{
    const QByteArray key = digest(jpeg);
    QMutexLocker lock(&m_mutex);
    auto it = m_known.constFind(key);
    if (it == m_known.constEnd())
        return false;
    *faces = *it;
    return true;
}

QVector<Halvik::DetectSmallPicFace> SnapshotStore::FaceBoxes(const SyntheticPerson& person)
{
    // A margin for the variant's turn and shift, and the neck below the chin.
    const QRectF h = FacePictureMaker::FaceHead(person).adjusted(-12, -12, 12, 20);
    const int w = kFaceWidth;
    const int ht = kFaceHeight;
    // Converts pixels to a scale of 0 to 8192 independent of the picture size: x = 50 of 200 gives
    // 2048. The margin can push an edge outside the picture, hence the clamp.
    auto edge = [](qreal v, int size) { return std::clamp(int(v * kScale / size), 0, kScale); };
    return {{1, edge(h.left(), w), edge(h.top(), ht), edge(h.right(), w), edge(h.bottom(), ht)}};
}

// Head positions depend on both arguments, so pass the people, in the same order, and the variant
// that the scene is drawn with. Boxes are numbered from 1.
QVector<Halvik::DetectSmallPicFace> SnapshotStore::SceneBoxes(const QList<SyntheticPerson>& people,
                                                              int variant)
{
    QVector<Halvik::DetectSmallPicFace> boxes;
    const QList<QRectF> heads = FacePictureMaker::SceneFaces(people, variant);
    for (int i = 0; i < heads.size(); ++i) {
        const QRectF h = heads.at(i);
        auto edge = [](qreal v, int size) { return std::clamp(int(v * kScale / size), 0, kScale); };
        boxes.append({i + 1, edge(h.left(), kSceneWidth), edge(h.top(), kSceneHeight),
                      edge(h.right(), kSceneWidth), edge(h.bottom(), kSceneHeight)});
    }
    return boxes;
}

} // namespace Sim
