// The engine keeps process-wide state for its one run, so each test needs a process of its own. CTest starts
// one for each test; asked for more than one test, this program does the same itself, as many at once as
// there are processors, and tells of each.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <list>
#include <thread>

#include "base/text.h"
#include "support/program.h"

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;

// Set in the processes that this program starts, which run what they are given as it stands.
constexpr const char* kAlone = "VORN_TEST_ALONE";

// Of what gtest takes, the options that the program itself answers for all its tests.
bool IsOwnOption(std::string_view argument) {
    return argument.starts_with("--gtest_filter") || argument.starts_with("--gtest_output");
}

// A filter that names one test, or none, needs no listing.
bool NamesOneTestAtMost(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (!argument.starts_with("--gtest_filter=")) continue;
        return argument.find_first_of("*?:-") == std::string::npos;
    }
    return false;
}

Program Alone(const std::vector<std::string>& arguments) {
    return Program(Program::Built("vorn-tests"), arguments, {{kAlone, "1"}});
}

// The tests that the options choose, as "Suite.Name".
std::vector<std::string> ChosenTests(std::vector<std::string> arguments) {
    arguments.emplace_back("--gtest_list_tests");
    Program listing = Alone(arguments);
    if (listing.Wait() != 0) {
        fmt::print(stderr, "The tests could not be listed:\n{}{}", listing.Output(), listing.Errors());
        std::exit(1);
    }
    std::vector<std::string> tests;
    std::string suite;
    for (const std::string& line : Split(listing.Output(), '\n')) {
        const std::string name(Trim(line.substr(0, line.find('#'))));
        if (name.empty()) continue;
        if (line.starts_with(' ')) {
            tests.push_back(suite + name);
        } else {
            suite = name;
        }
    }
    return tests;
}

// Runs each test in a process of its own, as many at once as there are processors, and says how each went.
int RunEachAlone(const std::vector<std::string>& tests, const std::vector<std::string>& options) {
    struct Running {
        Running(std::string name, const std::vector<std::string>& arguments)
            : test(std::move(name)), program(Alone(arguments)) {}

        std::string test;
        Program program;
        Clock::time_point start = Clock::now();
    };
    const std::size_t most = std::max(1u, std::thread::hardware_concurrency());
    std::list<Running> running;
    std::vector<std::string> failed;
    const auto tell = [&](Running& ended) {
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - ended.start).count();
        if (const int status = ended.program.Wait(); status == 0) {
            // A failure's own output already has its line of the start.
            fmt::print("[ RUN      ] {}\n[       OK ] {} ({} ms)\n", ended.test, ended.test, milliseconds);
        } else {
            fmt::print("{}{}[  FAILED  ] {} (status {}, {} ms)\n", ended.program.Output(),
                       ended.program.Errors(), ended.test, status, milliseconds);
            failed.push_back(ended.test);
        }
        std::fflush(stdout);
    };

    fmt::print("[==========] Running {} tests, each in a process of its own.\n", tests.size());
    for (std::size_t next = 0; next < tests.size() || !running.empty();) {
        while (next < tests.size() && running.size() < most) {
            std::vector<std::string> arguments = options;
            arguments.push_back("--gtest_filter=" + tests[next]);
            running.emplace_back(tests[next++], arguments);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        running.remove_if([&](Running& each) {
            if (!each.program.HasEnded()) return false;
            tell(each);
            return true;
        });
    }
    fmt::print("[==========] {} tests ran.\n[  PASSED  ] {} tests.\n", tests.size(),
               tests.size() - failed.size());
    if (failed.empty()) return 0;
    fmt::print("[  FAILED  ] {} tests, listed below:\n", failed.size());
    for (const std::string& test : failed) fmt::print("[  FAILED  ] {}\n", test);
    return 1;
}

}  // namespace
}  // namespace vorn

int main(int argc, char** argv) {
    // As CTest sets it for each test: the driver's cache on disk would let one test find another's shaders.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (std::getenv(vorn::kAlone) || GTEST_FLAG_GET(list_tests) || vorn::NamesOneTestAtMost(arguments)) {
        return RUN_ALL_TESTS();
    }
    const std::vector<std::string> tests = vorn::ChosenTests(arguments);
    if (tests.size() <= 1) return RUN_ALL_TESTS();
    std::vector<std::string> options;
    for (const std::string& argument : arguments) {
        if (!vorn::IsOwnOption(argument)) options.push_back(argument);
    }
    return vorn::RunEachAlone(tests, options);
}
