#pragma once

#include <string>

namespace QuarnModel {

/// The host's configuration-path service: absolute paths of files in the configuration folder.
class GetConfigPath
{
public:
    static GetConfigPath* instance();

    /// The configuration folder followed by "/" and fileName (UTF-8 texts).
    std::string GetAbsolutePath(const std::string& fileName) const;

private:
    GetConfigPath() = default;
};

} // namespace QuarnModel
