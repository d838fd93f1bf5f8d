#include "Search/CRecognitionSearchDataMgr.h"

#include "FaceDataManager/CFaceDataBaseManager.h"
#include "Plugin/Services/HostServices.h"
#include "Search/CRecognitionSearchQuery.h"

#include <Halvik/IHalvikIntelligent.h>
#include <ZtGUI/ZtMessageNotify.h>

namespace Orlenta {

CRecognitionSearchDataMgr::CRecognitionSearchDataMgr(QObject* parent,
                                                     CFaceDataBaseManager* database)
    : QObject(parent), m_database(database ? database : CFaceDataBaseManager::Instance())
{
}

CRecognitionSearchDataMgr::~CRecognitionSearchDataMgr()
{
    if (m_intelligent)
        m_intelligent->UnregisterCallback(&CRecognitionSearchDataMgr::DeviceFindCallback, this);
}

void CRecognitionSearchDataMgr::SetResourceManager(ResourceManagerList* list)
{
    if (!list || m_intelligent)
        return;
    m_intelligent = GetHalvikIntelligent(list);
    if (m_intelligent &&
        m_intelligent->RegisterCallback(&CRecognitionSearchDataMgr::DeviceFindCallback, this) != 0)
        m_intelligent = nullptr;
}

int CRecognitionSearchDataMgr::DeviceFindCallback(int, const Halvik::HalvikCBMessage* message,
                                                  void* user)
{
    return message && user ? 0 : -1;
}

void CRecognitionSearchDataMgr::SearchLocalCandidates()
{
    if (!CRecognitionSearchQuery::AgesValid(m_condition)) {
        ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(
            tr("start age can not pass end age!"));
        return;
    }
    std::vector<RecogInfo_e> records = CRecognitionSearchQuery::Run(m_database, m_condition);
    const int count = int(records.size());
    emit sgnUpdateViewInfo(std::move(records), count);
}

} // namespace Orlenta
