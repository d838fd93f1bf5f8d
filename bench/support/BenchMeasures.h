#pragma once

// Measures the benchmarks share: the calling thread's CPU time, the process's peak memory and
// the median of a few rounds.
#include <algorithm>
#include <ctime>
#include <vector>

#include <sys/resource.h>

namespace Bench {

/// The CPU time the calling thread has used so far, in seconds.
inline double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

/// The process's peak resident memory so far, in KiB.
inline long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// The median of the figures of a few rounds; there is at least one.
inline double Median(std::vector<double> figures)
{
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}

} // namespace Bench
