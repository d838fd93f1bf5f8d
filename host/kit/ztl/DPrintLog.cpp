#include <ztl/DPrintLog.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace ztl {
namespace {

std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

DLogSink& currentSink()
{
    static DLogSink sink;
    return sink;
}

int& threshold()
{
    static int level = [] {
        const char* env = std::getenv("ZTL_LOG_LEVEL");
        return env ? std::atoi(env) : int(DLogInfo);
    }();
    return level;
}

void writeDefault(const DLogRecord& r)
{
    std::fprintf(stderr, "[%d] %s:%d %s: %s\n", r.level, r.file.c_str(), r.line, r.function.c_str(),
                 r.text.c_str());
}

} // namespace

void DPrintLog(const char* file, int line, const char* function, int level, const char* format, ...)
{
    DLogRecord record;
    record.file = file ? file : "";
    record.line = line;
    record.function = function ? function : "";
    record.level = level;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length > 0) {
        std::vector<char> text(std::size_t(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        record.text.assign(text.data(), std::size_t(length));
    }
    va_end(args);

    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink())
        currentSink()(record);
    else if (level >= threshold())
        writeDefault(record);
}

DLogSink SetLogSink(DLogSink sink)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    DLogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void SetLogThreshold(int level)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    threshold() = level;
}

} // namespace ztl
