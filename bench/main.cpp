// vorn-bench [PREFIX]: runs the suites whose names start with PREFIX. Exits with 1 when one misses a target.
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>

#include "base/immortal.h"
#include "bench.h"

namespace vorn {
namespace {

// Sorted by name, which is the order in which the suites are listed and run. The keys are views,
// so a name must live as long as the map, as a string literal does.
struct Suites : std::map<std::string_view, void (*)()> {};

// Each thread counts for itself, so a measure misses what other threads allocate.
thread_local long s_allocations = 0;
std::string_view s_suite;
bool s_missed = false;
std::FILE* s_table = nullptr;

// True only when the child exits with 0: a missed target and a crash both give false.
bool RunInOwnProcess(std::string_view name, void (*run)()) {
    if (fork() == 0) {
        // The table keeps the standard output to itself; what the client prints is dropped.
        s_table = fdopen(dup(STDOUT_FILENO), "w");
        // The duplicate has to be taken first, since reopening stdout closes what it held.
        if (!std::freopen("/dev/null", "w", stdout)) std::exit(1);
        s_suite = name;
        run();
        // Without this exit the child would go back into main's loop and run the remaining suites
        // itself.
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

namespace {

constexpr double kSampleSeconds = 0.02;

// Only the difference of two readings has a meaning. Children covers processes that have ended and
// been waited for, so a run timed on it must wait for its own.
double SecondsNow(Side::Clock clock) {
    if (clock == Side::Clock::Wall) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    if (clock == Side::Clock::Children) {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec * 1e-6; };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// A sample repeats a run often enough to outlast the clock's and the scheduler's grain.
struct Sampler {
    explicit Sampler(const Side& side) : side(side) {
        Enter();
        const double once = SecondsOnItsClock([&] { side.run(); });
        // A run of 3 ms gives 0.02 / 0.003, rounded up to 7 repeats; one longer than 20 ms gives
        // 1. The floor of 1e-9 avoids a division by zero and holds the count near 20 million,
        // which fits an int.
        repeats = std::max(1, static_cast<int>(std::ceil(kSampleSeconds / std::max(once, 1e-9))));
    }

    // The first run after a switch goes untimed, so its one-off costs stay out of the sample.
    void Enter() const {
        if (!side.enter) return;
        side.enter();
        side.run();
    }

    double SecondsOnItsClock(const std::function<void()>& run) const {
        const double start = SecondsNow(side.clock);
        run();
        return SecondsNow(side.clock) - start;
    }

    double SecondsPerRun() const {
        Enter();
        return SecondsOnItsClock([&] {
                   for (int run = 0; run < repeats; ++run) side.run();
               }) /
               repeats;
    }

    // Only referred to, so the side must outlive its sampler.
    const Side& side;
    int repeats = 1;
};

}  // namespace

double RatioOfPairs(const Side& measured, const Side& baseline, int pairs) {
    const Sampler top(measured), bottom(baseline);
    std::vector<double> ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        // Either side goes first as often as the other, so that neither gains by what the other warmed.
        const double first = pair % 2 == 0 ? top.SecondsPerRun() : bottom.SecondsPerRun();
        const double second = pair % 2 == 0 ? bottom.SecondsPerRun() : top.SecondsPerRun();
        // The ratio is measured over baseline in either order: in an odd pair with the baseline
        // first at 2 ms and the measured side at 3 ms, second / first is 1.5.
        ratios.push_back(pair % 2 == 0 ? first / second : second / first);
    }
    return Median(std::move(ratios));
}

double Median(std::vector<double> values) {
    // Needs at least one value. An even count gives the upper of the middle two: 1, 2, 3, 4 has
    // its middle at index 2, which is 3.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

double SecondsOf(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double AllocationsOf(const std::function<void()>& run) {
    const long before = s_allocations;
    run();
    return static_cast<double>(s_allocations - before);
}

void Report(std::string_view what, double measured, double atMost) {
    // A measure equal to its target meets it, and a NaN misses, as it compares false.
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

// The driver's variable is set before the first fork, so the children inherit it; the final 0
// keeps a value the caller has already set.
int main(int argc, char** argv) {
    // The software driver draws on threads of its own, whose time a sample of this thread's would miss.
    setenv("LP_NUM_THREADS", "0", 0);
    const vorn::Suites& suites = vorn::Global<vorn::Suites>();
    std::vector<std::string_view> names;
    for (const auto& [name, run] : suites) names.push_back(name);

    std::string prefix;
    CLI::App command(
        "Runs the benchmark suites whose names start with PREFIX, each in a process of its own, and "
        "prints each measure beside its target. Exits with 1 when one misses its target.",
        "vorn-bench");
    command.add_option("PREFIX", prefix, "The start of the suites' names; all of them when it is left out");
    command.footer(fmt::format("Suites: {}", fmt::join(names, ", ")));
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so it has to be caught first, or a request for help
        // would end as an error.
        return command.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "vorn-bench: {}\n", error.what());
        return 2;
    }

    bool met = true;
    for (const auto& [name, run] : suites) {
        // An empty prefix matches every name. The &= doesn't short-circuit, so later suites still
        // run after one has missed.
        if (name.starts_with(prefix)) met &= vorn::RunInOwnProcess(name, run);
    }
    return met ? 0 : 1;
}
