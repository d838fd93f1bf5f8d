#include <Sim/SimChannel.h>

#include <utility>

namespace Sim {

SimChannel::SimChannel(int32_t channelNo, std::string name)
    : m_channelNo(channelNo), m_name(std::move(name))
{
}

int32_t SimChannel::GetChannelNo()
{
    return m_channelNo;
}

const char* SimChannel::GetName()
{
    return m_name.c_str();
}

void SimChannel::Release()
{
    delete this;
}

} // namespace Sim
