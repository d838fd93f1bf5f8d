#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"

namespace Orlenta {

CFaceDatabaseConfig::CFaceDatabaseConfig(QWidget* parent) : QWidget(parent) {}

CFaceDatabaseConfig::~CFaceDatabaseConfig() = default;

void CFaceDatabaseConfig::SetResourceManager(ResourceManagerList* list)
{
    if (!list)
        return;
    m_resourceList = list;
}

void CFaceDatabaseConfig::SetCurrentPage(int index)
{
    m_currentPage = index;
}

} // namespace Orlenta
