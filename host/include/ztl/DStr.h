#pragma once

#include <cstddef>

namespace ztl {

/// Bounded string formatting: never writes past size bytes and always terminates. Answers the
/// number of characters written, or -1 when the text did not fit (it is then cut).
class DStr
{
public:
    static int Format(char* buffer, std::size_t size, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;
};

} // namespace ztl
