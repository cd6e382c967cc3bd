// vorn-bench [PREFIX]: runs the suites whose names start with PREFIX. Exits with 1 when one misses a target.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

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
    constexpr int kRunsPerSide = 3;
    const auto fastest = [](const std::function<void()>& run) {
        double seconds = std::numeric_limits<double>::infinity();
        for (int time = 0; time < kRunsPerSide; ++time) seconds = std::min(seconds, SecondsOf(run));
        return seconds;
    };
    measured();
    baseline();
    std::vector<double> ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        const double first = fastest(measured);
        ratios.push_back(first / fastest(baseline));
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
