#pragma once

#include <functional>
#include <string>

namespace ztl {

/// Log levels. 2, 4, 5 and 6 are the levels the module's lines are written at; 6 carries routine
/// lines and the failures they report alike, so it counts as information, below a warning.
enum DLogLevel
{
    DLogDebug = 2,   ///< tracing
    DLogInfo = 4,    ///< details of a run
    DLogWarning = 5, ///< something is wrong; the work goes on
    DLogNotice = 6,  ///< information
    DLogError = 7,   ///< a failure
};

/// One formatted log line as the logger hands it to its sink.
struct DLogRecord
{
    std::string file; ///< from the top of the source tree: "UI/Common/SafePath.cpp"
    int line = 0;
    std::string function;
    int level = 0;
    std::string text;
};

using DLogSink = std::function<void(const DLogRecord&)>;

/// Writes one log line (printf format). The sink gets every line; the default output only those
/// at least as severe as the threshold. A line names its source file from the top of the source
/// tree.
void DPrintLog(const char* file, int line, const char* function, int level, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 5, 6)))
#endif
    ;

/// Replaces the sink (default: standard error) and answers the previous one. An empty sink
/// restores the default. Thread-safe.
DLogSink SetLogSink(DLogSink sink);

/// The default output drops lines less severe than level (default DLogWarning: warnings and
/// errors; environment ZTL_LOG_LEVEL overrides). Severity, least first: debug, info, notice,
/// warning, error.
void SetLogThreshold(int level);

/// Whether the default output writes a line of this level under the current threshold.
bool DLogShown(int level);

} // namespace ztl

#define ZTL_LOG(level, ...) ::ztl::DPrintLog(__FILE__, __LINE__, __func__, (level), __VA_ARGS__)
