#include <QuarnModel/GetConfigPath.h>

#include <Common/CGlobalDataCenter.h>

namespace QuarnModel {

GetConfigPath* GetConfigPath::instance()
{
    static GetConfigPath service;
    return &service;
}

std::string GetConfigPath::GetAbsolutePath(const std::string& fileName) const
{
    std::string dir = Common::CGlobalDataCenter::GetInstance()->GetConfigDirPath();
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir + fileName;
}

} // namespace QuarnModel
