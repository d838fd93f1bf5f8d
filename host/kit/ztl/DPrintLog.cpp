/*
 * Formats printf-style messages into records and passes them to an installed sink, or else writes
 * those that reach the threshold to stderr. With a sink in place the threshold is not applied. One
 * mutex guards both settings and is held while the sink runs, so a sink must not call the
 * functions of this log itself.
 */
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
    // A static local is made on first use, so logging also works during the static initialisation
    // of other files.
    static std::mutex mutex;
    return mutex;
}

DLogSink& currentSink()
{
    static DLogSink sink;
    return sink;
}

// Level 6 is information, though its number lies above the warning's.
int severity(int level)
{
    if (level <= DLogDebug)
        return 0;
    if (level < DLogWarning)
        return 1;
    if (level == DLogNotice)
        return 2;
    if (level == DLogWarning)
        return 3;
    return 4;
}

int& threshold()
{
    // The environment is read once, on first use; text that is not a number counts as 0.
    static int level = [] {
        const char* env = std::getenv("ZTL_LOG_LEVEL");
        return env ? std::atoi(env) : int(DLogWarning);
    }();
    return level;
}

bool shown(int level)
{
    // Ranks are compared, not level numbers: with the threshold at warning (rank 3), a notice
    // (rank 2) is hidden although its number is higher. Callers must hold the sink mutex.
    return severity(level) >= severity(threshold());
}

// A build names its sources by absolute paths or relative to its build folder ("../../UI/...");
// a line names them from the top of the source tree ("UI/...").
std::string sourceName(const char* file)
{
    std::string name = file ? file : "";
    const std::string root = ZTL_SOURCE_ROOT;
    if (name.compare(0, root.size(), root) == 0)
        return name.substr(root.size());
    std::size_t start = 0;
    // Skips 3 characters for "../" and 2 for "./", told apart by the second one: "../../UI/a.cpp"
    // becomes "UI/a.cpp".
    while (name.compare(start, 3, "../") == 0 || name.compare(start, 2, "./") == 0)
        start += name[start + 1] == '.' ? 3 : 2;
    return name.substr(start);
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
    record.file = sourceName(file);
    record.line = line;
    record.function = function ? function : "";
    record.level = level;
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up its argument list, so it measures with a copy and leaves the
    // original for the real formatting.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // An empty message or a formatting error leaves the text empty, but the record is still
    // delivered.
    if (length > 0) {
        // One more byte for the terminating null, which is not copied into the record.
        std::vector<char> text(std::size_t(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        record.text.assign(text.data(), std::size_t(length));
    }
    va_end(args);

    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink())
        currentSink()(record);
    else if (shown(level))
        writeDefault(record);
}

// Returns the former sink so that the caller can put it back later. An empty sink brings back the
// output to stderr.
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

// Looks at the threshold only; an installed sink also receives the levels for which this returns
// false.
bool DLogShown(int level)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    return shown(level);
}

} // namespace ztl
