/*
 * Prints a table of frame costs, a heading and then one line for each phase, ranking the frames by
 * their whole time.
 */
#include "Timings.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace {

constexpr double FrameBudget = 1000. / 60;

} // namespace

void PrintHeading() {
    fmt::print("{:<10}{:>7}{:>8}{:>8}{:>8}{:>11}{:>13}{:>11}\n", "ms", "frames", "median", "99%", "worst", "over 16.7",
               "worst logic", "processor");
}

void PrintTimings(std::string_view phase, std::span<const FrameCost> frames) {
    std::vector<double> times;
    double processor = 0;
    for (const FrameCost& frame : frames) {
        times.push_back(frame.Whole);
        processor += frame.Processor;
    }
    std::ranges::sort(times);
    // Of 200 sorted times the median is the one at index 100 and the 99% the one at index 198; a
    // frame of exactly the budget does not count as over it.
    fmt::print("{:<10}{:>7}{:>8.1f}{:>8.1f}{:>8.1f}{:>11}{:>13.1f}{:>11.1f}\n", phase, times.size(),
               times[times.size() / 2], times[times.size() * 99 / 100], times.back(),
               times.end() - std::ranges::upper_bound(times, FrameBudget),
               std::ranges::max(frames, {}, &FrameCost::Logic).Logic, processor / double(frames.size()));
    std::fflush(stdout);
}
