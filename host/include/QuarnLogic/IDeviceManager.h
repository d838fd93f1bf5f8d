#pragma once

namespace QuarnLogic {

class IQuarnLogicObserver;

/// The host's device registry. Safe to call from any thread.
class IDeviceManager
{
public:
    virtual ~IDeviceManager() = default;
    virtual int AddObserver(IQuarnLogicObserver* observer) = 0;
    virtual int RemoveObserver(IQuarnLogicObserver* observer) = 0;
};

} // namespace QuarnLogic
