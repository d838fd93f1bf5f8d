#pragma once

#include <QMetaType>

#include <cstdint>

/// A platform person-operation record that travels through queued signals unread.
struct PersonOperateRequest
{
    uint8_t bytes[7000];
};

static_assert(sizeof(PersonOperateRequest) == 7000);

Q_DECLARE_METATYPE(PersonOperateRequest)
