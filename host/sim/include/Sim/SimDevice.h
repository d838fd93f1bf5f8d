#pragma once

#include <Sim/SiteDescription.h>

#include <QuarnLogic/IDevice.h>

#include <string>

namespace Sim {

/// A device object handed out by SimDeviceManager::GetDevice: a snapshot of the device at that
/// moment, so later changes to the registry do not reach a holder; freed by Release.
class SimDevice : public QuarnLogic::IDevice
{
public:
    explicit SimDevice(const SiteDevice& device);

    int GetDeviceKind() override;
    const char* GetName() override;
    int GetChannelIds(int kind, std::vector<int>* out) override;
    QuarnLogic::IChannel* GetChannel(int kind, int channelNo) override;
    bool CheckChannelAbility1(int channelNo) override;
    bool CheckChannelAbility2(int channelNo) override;
    void Release() override;
    int GetStreamCount() override;

private:
    ~SimDevice() override = default;

    const SiteChannel* findChannel(int kind, int channelNo) const;

    SiteDevice m_device;
    std::string m_name;
};

} // namespace Sim
