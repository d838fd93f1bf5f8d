#include <Sim/SimChannel.h>
#include <Sim/SimDevice.h>

#include <algorithm>

namespace Sim {
namespace {

const int kVideoKind = 1;

} // namespace

SimDevice::SimDevice(const SiteDevice& device) : m_device(device), m_name(device.name.toStdString())
{
}

int SimDevice::GetDeviceKind()
{
    return m_device.kind;
}

const char* SimDevice::GetName()
{
    return m_name.c_str();
}

int SimDevice::GetChannelIds(int kind, std::vector<int>* out)
{
    if (!out)
        return -1;
    out->clear();
    for (const SiteChannel& channel : m_device.channels) {
        if (channel.kind == kind)
            out->push_back(channel.number);
    }
    std::sort(out->begin(), out->end());
    return 0;
}

QuarnLogic::IChannel* SimDevice::GetChannel(int kind, int channelNo)
{
    const SiteChannel* channel = findChannel(kind, channelNo);
    return channel ? new SimChannel(channel->number, channel->name.toStdString()) : nullptr;
}

bool SimDevice::CheckChannelAbility1(int channelNo)
{
    const SiteChannel* channel = findChannel(kVideoKind, channelNo);
    return channel && channel->check1;
}

bool SimDevice::CheckChannelAbility2(int channelNo)
{
    const SiteChannel* channel = findChannel(kVideoKind, channelNo);
    return channel && channel->check2;
}

void SimDevice::Release()
{
    delete this;
}

int SimDevice::GetStreamCount()
{
    return m_device.streams;
}

const SiteChannel* SimDevice::findChannel(int kind, int channelNo) const
{
    for (const SiteChannel& channel : m_device.channels) {
        if (channel.kind == kind && channel.number == channelNo)
            return &channel;
    }
    return nullptr;
}

} // namespace Sim
