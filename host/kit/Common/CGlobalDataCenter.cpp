#include <Common/CGlobalDataCenter.h>

namespace Common {

CGlobalDataCenter* CGlobalDataCenter::GetInstance()
{
    static CGlobalDataCenter instance;
    return &instance;
}

std::string CGlobalDataCenter::GetConfigDirPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_configDir;
}

std::string CGlobalDataCenter::GetConfigDirPathUnderC() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_configDirUnderC.empty() ? m_configDir : m_configDirUnderC;
}

void CGlobalDataCenter::SetConfigDirPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_configDir = path;
}

void CGlobalDataCenter::SetConfigDirPathUnderC(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_configDirUnderC = path;
}

} // namespace Common
