/*
 * Formats printf-style text into a caller's buffer, reporting truncation as failure.
 */
#include <ztl/DStr.h>

#include <cstdarg>
#include <cstdio>

namespace ztl {

int DStr::Format(char* buffer, std::size_t size, const char* format, ...)
{
    if (!buffer || size == 0)
        return -1;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    if (n < 0) {
        buffer[0] = '\0';
        return -1;
    }
    // n excludes the terminator, so 8 characters into size 8 give -1, with 7 kept.
    return std::size_t(n) < size ? n : -1;
}

} // namespace ztl
