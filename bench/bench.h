// A benchmark here is a suite that sets a scene up, measures it against a baseline, and reports the ratio
// beside its target. Each suite runs in a process of its own.
//
//   const Suite kFrames("scene/frame", [] {
//       ...
//       Report("a frame, to a plain loop", SecondsPerRun(frame) / SecondsPerRun(loop), 3);
//   });
#pragma once

#include <functional>
#include <string_view>

namespace vorn {

struct Suite {
    Suite(std::string_view name, void (*run)());
};

// The time of one run, in the fastest of several series.
double SecondsPerRun(const std::function<void()>& run);
// The time of exactly one run, for work that cannot be repeated as it is.
double SecondsOf(const std::function<void()>& run);
// The time of a run of `measured` over that of `baseline`, from batches of the two run in turn, so that
// whatever else the machine does slows both alike: the median over the pairs. A batch lasts about 5 ms, or
// one run where a run takes longer.
double RatioOfPairs(const std::function<void()>& measured, const std::function<void()>& baseline,
                    int pairs = 31);
// How often the calling thread goes to the C++ heap in one run.
double AllocationsOf(const std::function<void()>& run);

void Report(std::string_view what, double measured, double atMost);

}  // namespace vorn
