// vorn-bench [PREFIX]: runs the suites whose names start with PREFIX. Exits with 1 when one misses a target.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "base/immortal.h"
#include "bench.h"

namespace vorn {
namespace {

struct Suites : std::map<std::string_view, void (*)()> {};

class FastestRun final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                seconds = std::min(seconds, run.real_accumulated_time / run.iterations);
            }
        }
    }

    double seconds = std::numeric_limits<double>::infinity();
};

thread_local long s_allocations = 0;
std::string_view s_suite;
bool s_missed = false;
std::FILE* s_table = nullptr;

bool RunInOwnProcess(std::string_view name, void (*run)()) {
    if (fork() == 0) {
        // The table keeps the standard output to itself; what the client prints is dropped.
        s_table = fdopen(dup(STDOUT_FILENO), "w");
        if (!std::freopen("/dev/null", "w", stdout)) std::exit(1);
        s_suite = name;
        run();
        std::exit(s_missed);
    }
    int status = 0;
    wait(&status);
    if (!WIFEXITED(status)) fmt::print(stderr, "{} crashed\n", name);
    return status == 0;
}

}  // namespace

Suite::Suite(std::string_view name, void (*run)()) {
    Global<Suites>().emplace(name, run);
}

double SecondsPerRun(const std::function<void()>& run) {
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("run",
                                 [&](benchmark::State& state) {
                                     for (auto iteration : state) run();
                                 })
        ->MinTime(0.05)
        ->Repetitions(9)
        ->UseRealTime();
    FastestRun fastest;
    benchmark::RunSpecifiedBenchmarks(&fastest);
    return fastest.seconds;
}

double SecondsOf(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double RatioOfPairs(const std::function<void()>& measured, const std::function<void()>& baseline, int pairs) {
    constexpr double kBatchSeconds = 0.005;
    const auto batch = [](const std::function<void()>& run, int runs) {
        return SecondsOf([&] {
            for (int index = 0; index < runs; ++index) run();
        });
    };
    const double once = std::max(batch(baseline, 1), batch(measured, 1));
    const int runs = std::max(1, static_cast<int>(kBatchSeconds / std::max(once, 1e-9)));
    std::vector<double> ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        // Each side goes first in every other pair.
        const double first = batch(pair % 2 ? baseline : measured, runs);
        const double second = batch(pair % 2 ? measured : baseline, runs);
        ratios.push_back(pair % 2 ? second / first : first / second);
    }
    std::ranges::nth_element(ratios, ratios.begin() + pairs / 2);
    return ratios[pairs / 2];
}

double AllocationsOf(const std::function<void()>& run) {
    const long before = s_allocations;
    run();
    return static_cast<double>(s_allocations - before);
}

void Report(std::string_view what, double measured, double atMost) {
    const bool met = measured <= atMost;
    s_missed |= !met;
    fmt::print(s_table, "{:<22} {:<64} {:>8.3g}  at most {:<5g} {}\n", s_suite, what, measured, atMost,
               met ? "ok" : "MISSED");
    std::fflush(s_table);
}

}  // namespace vorn

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++vorn::s_allocations;
    void* memory = std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    bool met = true;
    for (const auto& [name, run] : vorn::Global<vorn::Suites>()) {
        if (name.starts_with(argc > 1 ? argv[1] : "")) met &= vorn::RunInOwnProcess(name, run);
    }
    return met ? 0 : 1;
}
