// A benchmark here is a suite that sets a scene up, measures it against a baseline, and reports the ratio
// beside its target. Each suite runs in a process of its own.
//
//   const Suite kFrames("scene/frame", [] {
//       ...
//       Report("a frame, to a plain loop", RatioOfPairs(frame, loop), 3);
//   });
//
// The two sides of a ratio run in turns, one sample of each to a pair, and the ratio is the median of the
// pairs' ratios. What else the machine does at the time then falls on both sides of a pair alike, so the
// figure holds on a machine that others share. A sample counts processor time, not the time on the clock,
// so that the moments when the scheduler runs another program count on neither side.
#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <vector>

namespace vorn {

struct Suite {
    Suite(std::string_view name, void (*run)());
};

// One side of a ratio: what is timed, and what puts the world in that side's state before its sample. After
// entering, one run that is not timed lets the world settle.
struct Side {
    template <std::invocable Run>
    Side(Run run) : run(std::move(run)) {}
    template <std::invocable Run, std::invocable Enter>
    Side(Run run, Enter enter) : run(std::move(run)), enter(std::move(enter)) {}

    std::function<void()> run;
    std::function<void()> enter;
    // Whose processor time a sample counts: this thread's, or that of the programs that the run waited for.
    // Work that waits on the network or on frames is timed by the clock on the wall instead.
    enum class Clock { Thread, Children, Wall } clock = Clock::Thread;
};

template <std::invocable Run>
Side OnTheWallClock(Run run) {
    Side side(std::move(run));
    side.clock = Side::Clock::Wall;
    return side;
}

// How many times longer a run of `measured` takes than one of `baseline`. Long runs may take fewer pairs.
double RatioOfPairs(const Side& measured, const Side& baseline, int pairs = 15);
// For a suite that times its pairs itself.
double Median(std::vector<double> values);
// The time of exactly one run, for work that cannot be repeated as it is.
double SecondsOf(const std::function<void()>& run);
// How often the calling thread goes to the C++ heap in one run.
double AllocationsOf(const std::function<void()>& run);

void Report(std::string_view what, double measured, double atMost);

}  // namespace vorn
