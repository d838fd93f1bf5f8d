#pragma once

#include <QString>

#include <cstdint>

/// A device as the device multi-select combo keeps it; id -1 is the "All" entry.
struct DevNameItem
{
    QString name;
    int64_t id = -1;
};
