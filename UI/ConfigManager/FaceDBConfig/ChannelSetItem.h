#pragma once

#include <QString>

/// One defence channel the add/edit dialog can offer: id -1 is none.
struct ChannelSetItem
{
    static constexpr int kDefaultThreshold = 80;

    int id = -1;
    QString name;
    int threshold = kDefaultThreshold;
};
