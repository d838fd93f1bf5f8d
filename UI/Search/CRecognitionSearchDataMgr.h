#pragma once

#include "Common/CRequestLedger.h"
#include "Common/RecogInfo_e.h"
#include "Plugin/Services/ResourceManagerList.h"
#include "Search/CRecognitionSearchCondition.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <vector>

class CFaceDataBaseManager;
struct PictureExportRequest;

namespace Halvik {
class IHalvikIntelligent;
struct HalvikCBMessage;
} // namespace Halvik

namespace Orlenta {

/// The conditions and the local query of the "Recognition Search" page. The page writes the
/// conditions before each search; the results come back through sgnUpdateViewInfo.
class CRecognitionSearchDataMgr : public QObject
{
    Q_OBJECT
public:
    /// database: the store searched; null means the process-wide manager.
    explicit CRecognitionSearchDataMgr(QObject* parent = nullptr,
                                       CFaceDataBaseManager* database = nullptr);
    /// Unregisters the find callback; no call of it runs any more afterwards.
    ~CRecognitionSearchDataMgr() override;

    /// Takes the platform's intelligent interface and registers the find callback with it (user:
    /// this manager). Without the interface nothing is registered.
    void SetResourceManager(ResourceManagerList* list);
    Halvik::IHalvikIntelligent* Intelligent() const { return m_intelligent; }

    /// The platform's find callback (any platform thread): -1 for a null message or user, else
    /// 0. Relays a find start (518) of the device this manager is finding on, while that find is
    /// pending, as sgnFindRecognition, and every picture export (528) as sgnExportPic.
    static int DeviceFindCallback(int handle, const Halvik::HalvikCBMessage* message, void* user);

    /// 0 searches the local table, 1 the device's recognition records.
    void SetSearchMode(int mode);
    int SearchMode() const { return m_mode; }
    /// Keeps the device and runs the search of the mode: the local query, or a find of the
    /// device's records within the condition's time window (its first page is fetched when the
    /// device answers).
    void StartSearch(int64_t deviceId);
    /// Fetches page (1 on) of the current device find; false when no request went out.
    bool FetchDevicePage(int page);
    int64_t FindHandle() const { return m_findHandle; }
    /// Sends a picture export whose answer (528) this manager relays; the platform's result.
    int ExportPictures(PictureExportRequest* request);
    /// An export's answer is no longer awaited.
    void ForgetExports();
    /// The answers the callback took and dropped.
    const CRequestLedger& Ledger() const { return m_ledger; }
    int Total() const { return m_total; }
    /// The records of a device page.
    static constexpr int kDevicePageSize = 35;

    CRecognitionSearchCondition& Condition() { return m_condition; }
    const CRecognitionSearchCondition& Condition() const { return m_condition; }

    /// Searches FaceCandidate with the conditions and emits the matches, newest first. Ages
    /// whose end is not above the start are refused with a notification; nothing is emitted.
    void SearchLocalCandidates();

signals:
    void sgnUpdateViewInfo(std::vector<RecogInfo_e> records, int count);
    void sgnFindRecognition(int64_t handle, int total);
    /// A picture export ended; files: the pictures that failed.
    void sgnExportPic(bool ok, QVector<QString> files);

public slots:
    void OnFindRecognition(int64_t handle, int total);

private:
    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
    CFaceDataBaseManager* m_database = nullptr;
    int32_t m_mode = 0;
    int32_t m_total = 0;
    int64_t m_findHandle = 0;
    CRecognitionSearchCondition m_condition;

    // Read by the find callback.
    std::atomic<int64_t> m_deviceId{0};
    std::atomic<CRequestLedger::Token> m_start{0};
    CRequestLedger m_ledger;
    // Main thread: the find whose start was handled.
    CRequestLedger::Token m_answered = 0;
};

} // namespace Orlenta
