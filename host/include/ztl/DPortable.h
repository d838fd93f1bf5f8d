#pragma once

#include <cstdint>
#include <string>

namespace ztl {

/// Milliseconds since an arbitrary start, as a monotonic 32-bit tick (wraps like the Windows one).
uint32_t GetTickCount();

/// Blocks the calling thread for the given milliseconds.
void Sleep(uint32_t milliseconds);

/// Debug output for developers (standard error on this platform).
void DebugOutput(const std::string& text);

} // namespace ztl
