// Talk ports of the simulated render: they draw nothing and carry one talk session each.
#include <Sim/SimRenderService.h>

#include <algorithm>

namespace Sim {

// Hands out the next number of m_nextPort under the lock, so two callers at once get different
// ports. On failure *port keeps its old value.
int SimRenderService::GetTalkPort(int, int* port)
{
    if (!port || failing(OpGetTalkPort))
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    Port entry;
    entry.kind = TalkPort;
    *port = m_nextPort++;
    m_ports.emplace(*port, entry);
    return 0;
}

// Keeps no format: the three numbers are ignored and only the talkAudio flag is raised, which
// StopTalkAudio lowers. The call is logged before the port is checked, so refused calls appear in
// the log too.
int SimRenderService::SetTalkAudioFormat(int talkPort, int, int, int)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    logCall("SetTalkAudioFormat", talkPort);
    auto it = m_ports.find(talkPort);
    if (it == m_ports.end() || it->second.kind != TalkPort)
        return -1;
    it->second.talkAudio = true;
    return 0;
}

int SimRenderService::StopTalkAudio(int talkPort)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    logCall("StopTalkAudio", talkPort);
    auto it = m_ports.find(talkPort);
    if (it == m_ports.end() || it->second.kind != TalkPort)
        return -1;
    it->second.talkAudio = false;
    return 0;
}

// Stores the callback without calling it and drops the user pointer.
int SimRenderService::SetTalkDataCallback(int talkPort, Pelm::TalkDataCallback callback, void*)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    logCall("SetTalkDataCallback", talkPort);
    auto it = m_ports.find(talkPort);
    if (it == m_ports.end() || it->second.kind != TalkPort)
        return -1;
    it->second.talkCallback = callback;
    return 0;
}

Pelm::TalkDataCallback SimRenderService::GetTalkDataSink()
{
    // Without captures the lambda converts to a plain function pointer, so the sink holds no state
    // and swallows whatever it is given.
    return [](const char*, int, void*) { return 0; };
}

int SimRenderService::GetTalkCount(int* count)
{
    if (!count || failing(OpGetTalkCount))
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    *count = int(std::count_if(m_ports.begin(), m_ports.end(), [](const auto& entry) {
        // Talk ports with a negative session are left out, so the count can be lower than the
        // number of talk ports.
        return entry.second.kind == TalkPort && entry.second.session >= 0;
    }));
    return 0;
}

} // namespace Sim
