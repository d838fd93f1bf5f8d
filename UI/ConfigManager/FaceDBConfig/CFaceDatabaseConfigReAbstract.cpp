// Re-extraction of the features of whole libraries, with its progress dialog.
#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"

#include "ConfigManager/FaceDBParts/CGroupInfoTableModel.h"
#include "ConfigManager/FaceDBParts/CReAbstractFeatureProgressMgr.h"
#include "ConfigManager/FaceDBConfig/FaceDBPageHelpers.h"

#include <Halvik/IHalvikIntelligent.h>

#include <map>

namespace Orlenta {
using namespace FaceDBPage;

void CFaceDatabaseConfig::OnBtnReAbstractGroup()
{
    if (!m_intelligent)
        return;
    m_currentOperation = OpReAbstract;
    m_reAbstractStopped = false;
    if (m_model->rowCount() == 0) {
        inform(this, tr("Please select at least one face library!"));
        return;
    }
    std::map<int64_t, std::vector<std::string>> byDevice;
    for (const auto& library : m_model->GetCheckedLibraries())
        byDevice[library.first].push_back(library.second.toStdString());
    for (auto& entry : byDevice) {
        Halvik::GroupReAbstractRequest request;
        request.count = static_cast<int32_t>(entry.second.size());
        request.groupIds = entry.second;
        m_reAbstractPending.append(entry.first);
        m_intelligent->ReAbstractGroupFeature(entry.first, &request);
    }
}

void CFaceDatabaseConfig::OnReAbstractProgress(int percent)
{
    if (m_reAbstractStopped) {
        m_reAbstractDialog->SetState(1);
        return;
    }
    m_reAbstractDialog->SetValue(percent);
    if (percent >= 100)
        m_reAbstractDialog->SetState(1);
}

void CFaceDatabaseConfig::OnShowProgressWidget()
{
    m_reAbstractDialog->SetValue(0);
    m_reAbstractDialog->SetState(0);
    m_reAbstractDialog->show();
}

void CFaceDatabaseConfig::OnStopReabstractGroupInfo()
{
    if (!m_intelligent)
        return;
    m_currentOperation = OpStopReAbstract;
    int32_t token = m_reAbstractToken;
    m_intelligent->StopReAbstractFeature(m_reAbstractDevice, &token);
}

void CFaceDatabaseConfig::OnBtnFinish()
{
    m_reAbstractDialog->close();
}

} // namespace Orlenta
