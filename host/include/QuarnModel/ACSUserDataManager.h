#pragma once

namespace QuarnModel {

/// The host's access-control personnel data.
class ACSUserDataManager
{
public:
    virtual ~ACSUserDataManager() = default;
};

} // namespace QuarnModel
