/*
 * Starts a program with fork and exec, its output and errors going to two files in a temporary
 * folder, which are read back whole whenever they are asked for. Waiting is polling: the process
 * is checked without blocking until something has happened or the deadline has passed. The exit
 * status is collected once and kept, and the other methods rely on it to know whether the process
 * id is still theirs to use.
 */
#include "support/program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "base/error.h"
#include "base/files.h"

namespace vorn {
namespace {

constexpr int kNotFound = 127, kSignalled = 128;

std::vector<std::string> EnvironmentWith(const Program::Environment& variables) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
    // The given variables went in first, and the test's own of the same name are left out, so no
    // name is there twice.
    for (char** own = environ; *own; ++own) {
        const std::string entry = *own;
        if (!variables.contains(entry.substr(0, entry.find('=')))) entries.push_back(entry);
    }
    return entries;
}

// The pointers lead into the strings, which must stay alive and unchanged while they are used. The
// null at the end is how exec finds the end of the list.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string Program::Built(std::string_view name) {
    // Takes the folder of the running test: from "/build/tests", the name "vorn" gives
    // "/build/vorn".
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Program::Program(const std::string& path, const std::vector<std::string>& arguments,
                 const Environment& variables) {
    // Whatever allocates is done before the fork. In the child, a lock that another thread held at
    // that moment would never be released.
    std::vector<std::string> words{path}, entries = EnvironmentWith(variables);
    words.insert(words.end(), arguments.begin(), arguments.end());
    const std::vector<char*> command = PointersTo(words), environment = PointersTo(entries);
    const FileDescriptor output(open(m_streams.Write("output", "").c_str(), O_WRONLY | O_CLOEXEC));
    const FileDescriptor errors(open(m_streams.Write("errors", "").c_str(), O_WRONLY | O_CLOEXEC));

    m_id = fork();
    if (m_id < 0) throw Error("cannot start {}", path);
    if (m_id > 0) return;
    // It must not outlive a test that crashes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies made by dup2 stay open across exec, while the originals close by themselves.
    dup2(output.Get(), STDOUT_FILENO);
    dup2(errors.Get(), STDERR_FILENO);
    // Returns only on failure. `_exit` then skips the exit handlers and buffers inherited from the
    // test, and the caller learns of it as status 127, not as an exception.
    execvpe(command.front(), command.data(), environment.data());
    _exit(kNotFound);
}

// Once the end has been collected, the system may give the id to another process, so no signal is
// sent then. Otherwise the wait after the kill keeps a zombie from staying behind.
Program::~Program() {
    if (HasEnded()) return;
    kill(m_id, SIGKILL);
    waitpid(m_id, nullptr, 0);
}

std::string Program::Output() const {
    return ReadFile(m_streams / "output");
}

std::string Program::Errors() const {
    return ReadFile(m_streams / "errors");
}

void Program::WaitForOutput(std::string_view text) {
    const auto written = [&] { return Output().find(text) != std::string::npos; };
    WaitUntil(text, [&] { return HasEnded() || written(); });
    // Looks again, as a program may write the text and end between two checks. Without the text,
    // the wait can only have stopped at the end, so the status is set.
    if (!written()) {
        throw Error("it ended with {} before writing \"{}\":\n{}{}", *m_status, text, Output(), Errors());
    }
}

int Program::Wait() {
    WaitUntil("its end", [&] { return HasEnded(); });
    return *m_status;
}

void Program::Signal(int signal) {
    if (!HasEnded()) kill(m_id, signal);
}

bool Program::HasEnded() {
    // The system reports an end only once, so the status is stored and not asked for again. An
    // exit with 3 gives 3, and SIGTERM, which is 15, gives 143.
    if (int status = 0; !m_status && waitpid(m_id, &status, WNOHANG) == m_id) {
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    }
    return m_status.has_value();
}

void Program::WaitUntil(std::string_view what, const std::function<bool()>& happened) const {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    // Checks before it looks at the time, so what has already happened returns at once.
    while (!happened()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw Error("still waiting for \"{}\":\n{}{}", what, Output(), Errors());
        }
        std::this_thread::sleep_for(2ms);
    }
}

}  // namespace vorn
