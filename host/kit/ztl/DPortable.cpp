/*
 * Small helpers for a millisecond counter, a pause and a line of text on stderr.
 */
#include <ztl/DPortable.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace ztl {

uint32_t GetTickCount()
{
    using namespace std::chrono;
    // The steady clock ignores changes of the system time. The 32-bit value wraps after about 49.7
    // days, but the unsigned difference of two ticks stays right across one wrap if the gap is
    // shorter than that.
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Sleep(uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void DebugOutput(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

} // namespace ztl
