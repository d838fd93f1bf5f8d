#pragma once

#include <QuarnLogic/IChannel.h>

#include <string>

namespace Sim {

/// A channel object handed out by a SimDevice: a copy of the channel, freed by Release.
class SimChannel : public QuarnLogic::IChannel
{
public:
    SimChannel(int32_t channelNo, std::string name);

    int32_t GetChannelNo() override;
    const char* GetName() override;
    void Release() override;

private:
    ~SimChannel() override = default;

    int32_t m_channelNo;
    std::string m_name;
};

} // namespace Sim
