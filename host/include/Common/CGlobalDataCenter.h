#pragma once

#include <mutex>
#include <string>

namespace Common {

/// Process-wide data the host program sets up at start: its configuration folders. Paths are
/// 8-bit texts in the local code page (UTF-8 on this platform).
class CGlobalDataCenter
{
public:
    static CGlobalDataCenter* GetInstance();

    std::string GetConfigDirPath() const;
    std::string GetConfigDirPathUnderC() const;

    /// Set by the host program before it loads any plug-in.
    void SetConfigDirPath(const std::string& path);
    void SetConfigDirPathUnderC(const std::string& path);

private:
    CGlobalDataCenter() = default;
    mutable std::mutex m_mutex;
    std::string m_configDir;
    std::string m_configDirUnderC;
};

} // namespace Common
