#pragma once

#include "Common/FaceData_info.h"
#include "Common/RecogInfo_e.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <Halvik/HalvikCBMessage.h>
#include <ztl/DMutex.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <cstdint>
#include <string>

class CFaceDataBaseManager;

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

/// The counting state of one detection group (camera id and group number).
struct FaceEventEntry
{
    int32_t icurrent = 0; ///< pictures counted so far
    int32_t itotal = 0;   ///< pictures the group holds, 0 until known
    QString iBigPic;      ///< the group's scene picture
    QString iDetectPic;   ///< the group's latest face picture
    quint64 lastUse = 0;  ///< when the group last counted a picture (for the bound)
};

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
    bool AcceptAlarm(const char* cameraId, const char* buffer, int size, const char* block,
                     int64_t* deviceId, int* channelPart, QString* folder);
    FaceEventEntry& CountPicture(const QString& key);

    QString SavePersonDetectPic(const QString& folder, const char* buffer, int size,
                                const Halvik::HalvikFaceDetectInfo* info);
    /// localPath, when given, receives the written path in the local 8-bit text ("" when none).
    QString SavePersonFacePic(const QString& folder, const char* buffer, int size,
                              const Halvik::HalvikFaceRecogInfo* info,
                              QByteArray* localPath = nullptr);
    QString SaveGlobalPic(const QString& folder, const Halvik::HalvikFacePicInfo* scene,
                          const char* buffer, int size, int alarmType);
    QString SaveCandidatePic(int64_t deviceId, const std::string& eventId, const QString& folder,
                             const char* buffer, int size, const Halvik::HalvikFaceRecogInfo* info,
                             RecogInfo_e* match);

    enum class WriteResult
    {
        Written,
        Failed,
        Refused
    };
    /// Writes data as a new picture named stem, a number and ".jpg", registered with the
    /// resource manager first; an existing file is never replaced. inside false: the picture
    /// does not lie in its buffer and is not written. localPath, when given, receives the
    /// path in the local 8-bit text.
    WriteResult WritePicture(const QString& stem, const char* data, qint64 size, bool inside,
                             QString* path, QByteArray* localPath = nullptr);
    void InsertRecord(const FaceData_info& record);

    ResourceManagerList* m_pResourceList = nullptr;
    QuarnLogic::IDeviceManager* m_pDeviceManager = nullptr;
    Halvik::IHalvikAlarm* m_pAlarm = nullptr;
    ztl::DMutex m_mutex;
    CFaceDataBaseManager* m_pDataBase = nullptr;
    QList<QString> m_cameraList;
    QMap<QString, FaceEventEntry> m_eventMap;
    QString m_lastKey;
    quint64 m_useCounter = 0;
    QHash<QString, quint64> m_lastNumbers; ///< last file number taken per name stem
};

} // namespace Orlenta
