#include "Search/CRecognitionSearchDataMgr.h"

#include "FaceDataManager/CFaceDataBaseManager.h"
#include "Search/CRecognitionSearchQuery.h"

#include <ZtGUI/ZtMessageNotify.h>

namespace Orlenta {

CRecognitionSearchDataMgr::CRecognitionSearchDataMgr(QObject* parent,
                                                     CFaceDataBaseManager* database)
    : QObject(parent), m_database(database ? database : CFaceDataBaseManager::Instance())
{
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
