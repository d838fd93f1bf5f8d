#include "Common/FaceEventMetaTypes.h"

#include "Common/FaceData_info.h"
#include "Common/RecogInfo_e.h"

void RegisterFaceEventMetaTypes()
{
    qRegisterMetaType<FaceData_info>("FaceData_info");
    qRegisterMetaType<RecogInfo_e>("RecogInfo_e");
    qRegisterMetaType<std::vector<RecogInfo_e>>("std::vector<RecogInfo_e>");
}
