#pragma once

#include <functional>
#include <string>

namespace ztl {

/// Log levels the module uses.
enum DLogLevel
{
    DLogDebug = 2,
    DLogInfo = 4,
    DLogWarning = 5,
    DLogError = 6,
};

/// One formatted log line as the logger hands it to its sink.
struct DLogRecord
{
    std::string file;
    int line = 0;
    std::string function;
    int level = 0;
    std::string text;
};

using DLogSink = std::function<void(const DLogRecord&)>;

/// Writes one log line (printf format). Lines below the threshold level are dropped.
void DPrintLog(const char* file, int line, const char* function, int level, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 5, 6)))
#endif
    ;

/// Replaces the sink (default: standard error) and answers the previous one. An empty sink
/// restores the default. Thread-safe.
DLogSink SetLogSink(DLogSink sink);

/// Lines below this level are dropped (default DLogInfo; environment ZTL_LOG_LEVEL overrides).
void SetLogThreshold(int level);

} // namespace ztl

#define ZTL_LOG(level, ...) ::ztl::DPrintLog(__FILE__, __LINE__, __func__, (level), __VA_ARGS__)
