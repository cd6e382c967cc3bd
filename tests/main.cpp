// The engine keeps process-wide state for its one run, so each test needs a process of its own. CTest starts
// one for each test; asked for more than one test, this program does the same itself, a few at a time, and
// tells of each.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "support/temporary_folder.h"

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

class Child {
public:
    Child(const std::vector<std::string>& arguments, const std::string& output) {
        std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe")};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> command;
        for (std::string& word : words) command.push_back(word.data());
        command.push_back(nullptr);
        const FileDescriptor written(open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));

        m_id = fork();
        if (m_id != 0) return;
        setenv(kAlone, "1", 1);
        dup2(written.Get(), STDOUT_FILENO);
        dup2(written.Get(), STDERR_FILENO);
        execv(command.front(), command.data());
        _exit(127);
    }

    int Id() const { return m_id; }

private:
    int m_id;
};

// The tests that the options choose, as "Suite.Name".
std::vector<std::string> ChosenTests(std::vector<std::string> arguments, const TemporaryFolder& folder) {
    arguments.emplace_back("--gtest_list_tests");
    const std::string listing = folder / "list";
    int status = 0;
    waitpid(Child(arguments, listing).Id(), &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fmt::print(stderr, "The tests could not be listed:\n{}", ReadFile(listing));
        std::exit(1);
    }
    std::vector<std::string> tests;
    std::string suite;
    for (const std::string& line : Split(ReadFile(listing), '\n')) {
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
int RunEachAlone(const std::vector<std::string>& tests, const std::vector<std::string>& options,
                 const TemporaryFolder& folder) {
    struct Running {
        std::string test, output;
        Clock::time_point start;
    };
    const std::size_t most = std::max(1u, std::thread::hardware_concurrency());
    std::map<int, Running> running;
    std::vector<std::string> failed;
    std::size_t next = 0;
    const auto finishOne = [&] {
        int status = 0;
        const int id = waitpid(-1, &status, 0);
        const auto found = running.find(id);
        if (found == running.end()) return;
        const Running ended = std::move(found->second);
        running.erase(found);
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - ended.start).count();
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            // A failure's own output already has its line of the start.
            fmt::print("[ RUN      ] {}\n[       OK ] {} ({} ms)\n", ended.test, ended.test, milliseconds);
        } else {
            const std::string how = WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status))
                                                        : fmt::format("exit {}", WEXITSTATUS(status));
            fmt::print("{}[  FAILED  ] {} ({}, {} ms)\n", ReadFile(ended.output), ended.test, how,
                       milliseconds);
            failed.push_back(ended.test);
        }
        std::fflush(stdout);
    };

    fmt::print("[==========] Running {} tests, each in a process of its own.\n", tests.size());
    while (next < tests.size() || !running.empty()) {
        if (next < tests.size() && running.size() < most) {
            std::vector<std::string> arguments = options;
            arguments.push_back("--gtest_filter=" + tests[next]);
            const std::string output = folder / fmt::format("{}.out", next);
            const Child child(arguments, output);
            running.emplace(child.Id(), Running{tests[next], output, Clock::now()});
            ++next;
            continue;
        }
        finishOne();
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
    std::vector<std::string> options;
    for (const std::string& argument : arguments) {
        if (!vorn::IsOwnOption(argument)) options.push_back(argument);
    }
    const vorn::TemporaryFolder folder;
    const std::vector<std::string> tests = vorn::ChosenTests(arguments, folder);
    if (tests.size() <= 1) return RUN_ALL_TESTS();
    return vorn::RunEachAlone(tests, options, folder);
}
