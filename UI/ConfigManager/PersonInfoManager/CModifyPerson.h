#pragma once

#include "ConfigManager/PersonInfoManager/CPersonBase.h"

#include <cstdint>

namespace Orlenta {

/// The changed fields of one registered person, with the person's device, UID and library.
class CModifyPerson : public CPersonBase
{
    Q_OBJECT
public:
    using CPersonBase::CPersonBase;

    void SetUID(std::string uid) { m_uid = std::move(uid); }
    std::string GetUID() const { return m_uid; }
    void SetGroupId(std::string id) { m_groupId = std::move(id); }
    std::string GetGroupId() const { return m_groupId; }

    int64_t m_lDeviceHandle = 0;

private:
    std::string m_uid;
    std::string m_groupId;
};

} // namespace Orlenta
