#pragma once

#include <Halvik/HalvikCBMessage.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Sim {

/// The callbacks registered with one platform interface. Deliver calls every registered pair in
/// registration order; Unregister answers only when no call to that pair is in flight (except a
/// call of the unregistering thread itself, which may unregister from inside its callback).
class CallbackRegistry
{
public:
    /// 0; -1 for a null callback or a pair that is already registered.
    int Register(Halvik::HalvikCallback callback, void* user);
    /// 0; -1 for a pair that is not registered.
    int Unregister(Halvik::HalvikCallback callback, void* user);
    /// Calls every registered pair with the message; answers how many were called.
    int Deliver(int handle, const Halvik::HalvikCBMessage* message);
    /// The same with a message of its own for each call: prepare gives it before the call, done
    /// runs as soon as the call has returned.
    int DeliverEach(int handle, const std::function<const Halvik::HalvikCBMessage*()>& prepare,
                    const std::function<void()>& done);
    int Count() const;

private:
    struct Entry
    {
        Halvik::HalvikCallback callback = nullptr;
        void* user = nullptr;
        int inFlight = 0;
        bool removed = false;
    };

    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace Sim
