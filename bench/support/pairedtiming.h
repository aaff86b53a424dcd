#pragma once
// A figure timed beside its floor in the same run: the two take turns round
// by round, and their medians are printed side by side with the ratio.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <type_traits>
#include <utility>
#include <vector>

namespace bench {

// Milliseconds on the monotonic clock.
inline double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// This thread's CPU time in milliseconds, so that other work on the machine weighs on neither side.
inline double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

using Clock = double (*)();

template <typename F>
double timed(F&& work, Clock clock = wallMs)
{
    const double start = clock();
    std::forward<F>(work)();
    return clock() - start;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The widths of a benchmark's printed figures, so that its lines stand in columns.
struct Columns {
    int what;
    int floorName;
    int width = 9;
    int precision = 3;
};

// "what  figure ms   floor  floor ms   ratio r", then `tail`.
inline void printFigures(const Columns& c, const char* what, const std::vector<double>& figure, const char* floorName,
                         const std::vector<double>& floor, const char* tail = "")
{
    const double f = median(figure), b = median(floor);
    std::printf("%-*s %*.*f ms   %-*s %*.*f ms   ratio %.2f%s\n", c.what, what, c.width, c.precision, f, c.floorName,
                floorName, c.width, c.precision, b, b > 0 ? f / b : 0, tail);
}

namespace detail {
// A part that returns nothing is timed here; one that returns a double gives its own time, for
// parts with untimed work of their own.
template <typename F>
double timeOf(F& part, Clock clock)
{
    if constexpr (std::is_void_v<std::invoke_result_t<F&>>) return timed(part, clock);
    else return part();
}
} // namespace detail

// One round of a pair: the figure and its floor, in the order asked.
template <typename Figure, typename Floor>
void pairedRound(bool figureFirst, std::vector<double>& figures, Figure&& figure, std::vector<double>& floors,
                 Floor&& floor, Clock clock = wallMs)
{
    if (!figureFirst) floors.push_back(detail::timeOf(floor, clock));
    figures.push_back(detail::timeOf(figure, clock));
    if (figureFirst) floors.push_back(detail::timeOf(floor, clock));
}

} // namespace bench
