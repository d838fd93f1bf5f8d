#pragma once

#include <Sim/FaceAlarmSource.h>
#include <Sim/SimSnapshot.h>

#include <Halvik/DetectSmallPicInfo_t.h>

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Sim {

/// The face snapshots of the simulated devices, per device in time order, and the face boxes of
/// the scene pictures the site drew (so a device finds the faces in its own pictures). Filled from
/// the site's face events; safe on any thread.
class SnapshotStore
{
public:
    /// Snapshots a device keeps; older ones are dropped.
    static constexpr int kMaxPerDevice = 2000;

    /// Keeps a copy; its picture paths are assigned here.
    void Add(SimSnapshot snapshot);
    /// perCamera past snapshots for every camera, spread over the six days before now, of the
    /// given people (pictures drawn on demand).
    void Seed(const QList<FaceAlarmSource::Camera>& cameras, const QList<SyntheticPerson>& people,
              int perCamera, const QDateTime& now);
    /// The snapshots of the device on those channels from from to to (both included), oldest
    /// first.
    std::vector<SimSnapshot> Find(int64_t device, const std::vector<int32_t>& channels,
                                  const QDateTime& from, const QDateTime& to) const;
    /// The JPEG of a device picture path; false for an unknown path.
    bool Picture(const std::string& devicePath, QByteArray* jpeg) const;
    int Count(int64_t device) const;

    /// The faces of a picture the site drew, as boxes on 0..8192 (numbered from 1).
    void AddKnownPicture(const QByteArray& jpeg, const QVector<Halvik::DetectSmallPicFace>& faces);
    /// false for a picture the site did not draw.
    bool KnownFaces(const QByteArray& jpeg, QVector<Halvik::DetectSmallPicFace>* faces) const;

    /// The face boxes of a scene drawn by FacePictureMaker::Scene(..., people, variant).
    static QVector<Halvik::DetectSmallPicFace> SceneBoxes(const QList<SyntheticPerson>& people,
                                                          int variant);
    /// The face box of a picture drawn by FacePictureMaker::Face(person, ...).
    static QVector<Halvik::DetectSmallPicFace> FaceBoxes(const SyntheticPerson& person);

private:
    const SimSnapshot* FindPath(const std::string& devicePath, bool* scene) const;

    mutable QMutex m_mutex;
    std::map<int64_t, std::deque<SimSnapshot>> m_snapshots;
    QHash<QByteArray, QVector<Halvik::DetectSmallPicFace>> m_known; // by SHA-1 of the JPEG
    uint64_t m_next = 1;
};

} // namespace Sim
