#pragma once

#include "Common/RecogInfo_e.h"
#include "Plugin/Services/ResourceManagerList.h"
#include "Search/CRecognitionSearchCondition.h"

#include <QObject>

#include <vector>

class CFaceDataBaseManager;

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
    /// 0. The page starts no find on the devices, so no answer is its own and none is kept.
    static int DeviceFindCallback(int handle, const Halvik::HalvikCBMessage* message, void* user);

    CRecognitionSearchCondition& Condition() { return m_condition; }
    const CRecognitionSearchCondition& Condition() const { return m_condition; }

    /// Searches FaceCandidate with the conditions and emits the matches, newest first. Ages
    /// whose end is not above the start are refused with a notification; nothing is emitted.
    void SearchLocalCandidates();

signals:
    void sgnUpdateViewInfo(std::vector<RecogInfo_e> records, int count);

private:
    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
    CFaceDataBaseManager* m_database = nullptr;
    CRecognitionSearchCondition m_condition;
};

} // namespace Orlenta
