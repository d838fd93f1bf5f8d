#include "FaceGather/CFaceGather.h"

#include "Common/XmlProvinceData.h"

namespace Orlenta {

CFaceGather::CFaceGather(QWidget* parent) : QWidget(parent)
{
    XmlProvinceData tables;
    tables.LoadProvinceXml();
    tables.LoadNationXml();
    m_provinces = tables.GetProvinceList();
    m_nations = tables.GetNationList();
}

CFaceGather::~CFaceGather() = default;

void CFaceGather::SetResourceManager(ResourceManagerList* list)
{
    if (!list)
        return;
    m_resourceList = list;
}

void CFaceGather::SetCurrentPage(int index)
{
    m_currentPage = index;
}

} // namespace Orlenta
