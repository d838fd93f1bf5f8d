#pragma once

#include "Common/FaceData_info.h"
#include "Common/RecogInfo_e.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <Halvik/HalvikCBMessage.h>
#include <ztl/DMutex.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

class CFaceDataBaseManager;
struct CandidateRecord;

namespace Halvik {
class IHalvikAlarm;
struct HalvikFaceDetectInfo;
struct HalvikFaceRecogInfo;
struct HalvikFacePicInfo;
} // namespace Halvik
namespace QuarnLogic {
class IDeviceManager;
}

namespace Orlenta {

/// A picture of a detection group kept in memory until a row or a snapshot names it.
struct PendingPicture
{
    QString stem;    ///< the file name without its number and ".jpg"
    QByteArray data; ///< empty: nothing pending
};

/// The counting state of one detection group (camera id and group number).
struct FaceEventEntry
{
    int32_t icurrent = 0; ///< pictures counted so far
    int32_t itotal = 0;   ///< pictures the group holds, 0 until known
    QString iBigPic;      ///< the group's scene picture, once written
    QString iDetectPic;   ///< the group's latest face picture, once written
    PendingPicture pendingScene;
    PendingPicture pendingFace;
    quint64 lastUse = 0; ///< when the group last counted a picture (for the bound)
};

/// A detection group: its camera id and its group number.
using FaceEventKey = QPair<QString, int32_t>;

/// Face-event intake: turns the platform's face alarms of subscribed cameras into picture files
/// under the face folder, rows of FaceRecognition and FaceCandidate, and signals. The platform
/// calls it on its own thread; every handler holds the intake mutex for its whole run (and the
/// database takes its own mutex inside). Receivers on the main thread get the signals queued.
class CFaceDetectDataManager : public QObject
{
    Q_OBJECT
public:
    /// Open detection groups kept at most; the least recently counted one goes first.
    static const int kMaxOpenGroups = 1024;
    /// Bytes of pictures that open groups keep in memory at most (same order of eviction).
    static const int kMaxPendingBytes = 256 << 20;

    CFaceDetectDataManager();
    /// Removes the alarm callback (waiting for a call in flight) before anything else goes.
    ~CFaceDetectDataManager() override;

    /// Keeps the list and registers the alarm callback with the platform's alarm interface.
    /// 0 when registered; -1 for a null list, a host without the alarm interface or a refused
    /// registration (no alarm arrives then).
    int Init(ResourceManagerList* list, CFaceDataBaseManager* dataBase);
    /// The cameras ("<device id>$1$0$<channel>") whose alarms are kept; others are dropped.
    void SetCameraList(const QList<QString>& cameras);

    /// The platform's alarm callback (user: the intake). Answers 0.
    static int OnFaceAlarm(int handle, const Halvik::HalvikCBMessage* message, void* user);

    /// Recognition alarm: camera id, picture buffer and its size, recognition block.
    void SaveFaceRecogData(char* pszCameraID, char* pBuffer, int dwBuferSize, char* pAlarmInfo);

    /// The name of a face device (kinds 1, 2, 3 and 5); "" for other devices or none.
    QString GetDeviceName(int64_t deviceId);
    /// Free space in MiB of the disk that holds path; 0 when it cannot be told.
    static quint64 GetFreeDiskSpaceMB(const QString& path);
    /// Detection groups still waiting for pictures.
    int OpenGroupCount();

signals:
    /// One snapshot of a detection group: its face picture and the event.
    void sgnTransPic(QString facePath, FaceData_info record);
    /// One candidate of a recognition event, after its FaceCandidate row.
    void sgnTranRecogPics(RecogInfo_e match);
    void sgnFaceDetectFaceData(char* pszCameraID, char* pBuffer, int dwBuferSize, char* pAlarmInfo,
                               bool bRecog);

public slots:
    /// Detection alarm: camera id, picture buffer and its size, detection block, rule-tagged.
    void SaveFaceDetectFaceData(char* pszCameraID, char* pBuffer, int dwBuferSize, char* pAlarmInfo,
                                bool bRecog);

private:
    /// What an accepted alarm names: its device, channel and folder.
    struct AlarmSource
    {
        int64_t deviceId = 0;
        int channelPart = 0;
        QString folder;
        std::string channelName;
    };

    bool AcceptAlarm(const char* cameraId, const char* buffer, int size, const char* block,
                     int blockChannel, AlarmSource* source);
    /// The face folder of the settings, read again only when SystemConfig.ini has changed.
    QString FacePath();
    FaceEventEntry& CountPicture(const FaceEventKey& key);
    /// Drops the least recently used group other than keep.
    void DropOldestGroup(const FaceEventKey& keep);
    /// Drops a group with the pictures it still holds.
    void RemoveGroup(QMap<FaceEventKey, FaceEventEntry>::iterator group);
    /// Keeps a copy of the group's scene or face picture until it is written or replaced.
    void KeepPending(const FaceEventKey& key, bool scene, const QString& stem, const char* data,
                     int size);

    enum class WriteResult
    {
        Written,
        Failed,
        Refused
    };
    /// Writes the group's pending pictures, the alarm's own first; false when that one was not
    /// written (the other then stays pending). written gets the files made.
    bool WriteGroupPictures(FaceEventEntry* entry, bool ownIsFace, QStringList* written);
    /// Writes a pending picture and forgets it.
    WriteResult WritePending(PendingPicture* picture, QString* path);
    WriteResult SavePersonDetectPic(PendingPicture* picture, QString* path);
    WriteResult SavePersonFacePic(const QString& folder, const char* buffer, int size,
                                  const Halvik::HalvikFaceRecogInfo* info, QString* path);
    WriteResult SaveGlobalPic(const QString& folder, const Halvik::HalvikFacePicInfo* scene,
                              const char* buffer, int size, QString* path);
    /// The candidates' pictures, rows and matches; false when no candidate could be kept.
    bool SaveCandidatePic(const AlarmSource& source, const std::string& eventId, const char* buffer,
                          int size, const Halvik::HalvikFaceRecogInfo* info,
                          std::vector<CandidateRecord>* rows, std::vector<RecogInfo_e>* matches,
                          QStringList* written);

    /// Writes data as a new picture named stem, a number and ".jpg" and then registers it with
    /// the resource manager; an existing file is never replaced, a refused one is removed.
    /// inside false: the picture does not lie in its buffer and is not written.
    WriteResult WritePicture(const QString& stem, const char* data, qint64 size, bool inside,
                             QString* path);
    /// False (with a log line) when the row was not stored.
    bool InsertRecord(const FaceData_info& record);

    ResourceManagerList* m_pResourceList = nullptr;
    QuarnLogic::IDeviceManager* m_pDeviceManager = nullptr;
    Halvik::IHalvikAlarm* m_pAlarm = nullptr;
    ztl::DMutex m_mutex;
    CFaceDataBaseManager* m_pDataBase = nullptr;
    QList<QString> m_cameraList;
    QMap<FaceEventKey, FaceEventEntry> m_eventMap;
    FaceEventKey m_lastKey;
    quint64 m_useCounter = 0;
    qint64 m_pendingBytes = 0;
    QString m_facePath;
    bool m_facePathRead = false;
    struct stat m_configStamp = {};
    QHash<QString, quint64> m_lastNumbers; ///< last file number taken per name stem
};

} // namespace Orlenta
