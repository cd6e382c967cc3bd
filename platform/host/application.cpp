/*
 * Tells scripts about the platform, build and folders they run with, and takes their requests to
 * quit or to open an address. The platform, build kind and network come from settings; the rest is
 * state shared by the whole process, and the folder paths are empty until SetFolders has run. Log
 * lines take a longer way: PendingLog queues them under a lock, the first posts DeliverLog to the
 * frame loop, and that passes the batch to the handlers.
 */
#include "host/application.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <deque>
#include <filesystem>
#include <mutex>

#include "base/immortal.h"
#include "base/scope_exit.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/types/class.h"
#include "host/window.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

// An empty quitStatus means that nobody has asked to quit, which keeps a request with status 0
// apart from none.
struct ApplicationState {
    std::string dataPath;
    std::string dataFolder;
    int targetFrameRate = 0;
    std::optional<int> quitStatus;
};

struct ApplicationEvents {
    Application::MemoryWarningHandler memoryWarning;
    Application::LogLineHandler logReceived;
};

struct LogLine {
    std::string condition, stackTrace;
    LogType type;
};

// The lines that wait for the main thread. The first line of a batch posts the delivery.
class PendingLog {
public:
    PendingLog()
        : m_subscription(Log::Subscribe([this](std::string_view message, std::string_view stack,
                                               LogType type) { Take(message, stack, type); })) {}

    std::deque<LogLine> TakeAll() {
        const std::lock_guard lock(m_mutex);
        // Lowered under the same lock that empties the queue, so a line that arrives just
        // afterwards posts a delivery of its own and is not left waiting.
        m_posted = false;
        return std::exchange(m_lines, {});
    }

    // Only the main thread delivers, so only it can be inside a handler.
    static inline thread_local bool s_delivering = false;

private:
    void Take(std::string_view message, std::string_view stack, LogType type) {
        // Drops what the handlers themselves log; otherwise a handler that logs would cause
        // another delivery each time, without end. The flag is separate for each thread, so lines
        // from other threads are still queued during a delivery.
        if (s_delivering) return;
        const std::lock_guard lock(m_mutex);
        m_lines.push_back({std::string(message), std::string(stack), type});
        // Only the line that finds the flag down posts, so a hundred lines before the next
        // delivery cause just one.
        if (!std::exchange(m_posted, true)) FrameLoop::Post(&Application::DeliverLog);
    }

    std::mutex m_mutex;
    std::deque<LogLine> m_lines;
    bool m_posted = false;
    // Declared last, so that it starts when the mutex and the queue already exist, and is
    // destroyed before them.
    Log::Subscription m_subscription;
};

// It starts with a scheme, so the desktop's opener cannot take it for an option.
bool IsAddress(std::string_view text) {
    // "mailto:a" passes, as the first character that a scheme cannot have is its colon. "/tmp/a"
    // fails at the slash, and "-a:b" at the test for a leading letter. Empty text finds no such
    // character, so front() is not reached. A null character is refused because the C string
    // handed on would end there.
    const std::size_t schemeEnd = ToLower(text).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
    return schemeEnd != text.npos && text[schemeEnd] == ':' && std::isalpha(text.front()) &&
           text.find('\0') == text.npos;
}

}  // namespace

RuntimePlatform Application::Platform() {
    using enum RuntimePlatform;
    // The game keeps no content folder on a macOS player or on Linux, so neither is offered.
    return Settings::Choice<RuntimePlatform>("platform", {{"android", Android},
                                                          {"iphone", IPhone},
                                                          {"windows", WindowsPlayer},
                                                          {"windows-editor", WindowsEditor},
                                                          {"macos-editor", MacEditor}});
}

bool Application::IsEditor() {
    // Derived from the platform, so there is no second setting that could disagree with it.
    return Platform() == RuntimePlatform::WindowsEditor || Platform() == RuntimePlatform::MacEditor;
}

bool Application::IsDevelopmentBuild() {
    return Settings::Choice<bool>("development_build", {{"true", true}, {"false", false}});
}

NetworkReachability Application::Reachability() {
    using enum NetworkReachability;
    return Settings::Choice<NetworkReachability>(
        "network.reachability",
        {{"lan", ViaLocalNetwork}, {"mobile", ViaMobileData}, {"none", NotReachable}});
}

void Application::SetFolders(const std::string& package, const std::string& persistentData) {
    // Made first, because canonical fails for a path that does not exist. The package goes through
    // weakly_canonical, which accepts one that is missing. Both paths end up absolute, so a later
    // change of the working directory does not affect them.
    std::filesystem::create_directories(persistentData);
    Global<ApplicationState>().dataPath =
        std::filesystem::weakly_canonical(std::filesystem::absolute(package));
    Global<ApplicationState>().dataFolder = std::filesystem::canonical(persistentData);
}

const std::string& Application::DataPath() {
    return Global<ApplicationState>().dataPath;
}

// Inside the package file wherever the data path is one, as it is on Android.
std::string Application::ShippedFolder() {
    // With an error code the test does not throw: a path that cannot be examined counts as a
    // folder. A package file "/app/game.apk" gives "/app/game.apk!assets", and a folder "/game"
    // gives "/game/assets".
    std::error_code unknown;
    const bool packageFile =
        Platform() == RuntimePlatform::Android || std::filesystem::is_regular_file(DataPath(), unknown);
    return DataPath() + (packageFile ? "!assets" : "/assets");
}

const std::string& Application::DataFolder() {
    return Global<ApplicationState>().dataFolder;
}

// Creates the folder at each call, which does nothing when it is there and restores it when it has
// been deleted.
std::string Application::CacheFolder() {
    std::string folder = DataFolder() + "/Cache";
    std::filesystem::create_directories(folder);
    return folder;
}

int Application::TargetFrameRate() {
    return Global<ApplicationState>().targetFrameRate;
}

// The rate is stored as given, with no check of its range; it is 0 until something sets it.
void Application::SetTargetFrameRate(int rate) {
    Global<ApplicationState>().targetFrameRate = rate;
}

// Nothing is thrown for an address that cannot be opened; the log tells of it. Without a window,
// the address is logged and goes no further.
void Application::OpenURL(const std::string& address) {
    if (!IsAddress(address)) {
        Log::Warning("Cannot open \"{}\": it is not an address", address);
    } else if (!Window::IsOpen()) {
        Log::Info("Open address: {}", address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Cannot open \"{}\": {}", address, SDL_GetError());
    }
}

void Application::Quit(int status) {
    // The first request wins: after Quit(3), Quit(0) leaves the status at 3. This only records it,
    // and the caller runs on.
    if (!QuitStatus()) Global<ApplicationState>().quitStatus = status;
}

std::optional<int> Application::QuitStatus() {
    return Global<ApplicationState>().quitStatus;
}

bool Application::AskAdvertisingId(const AdvertisingIdHandler& callback) {
    // Without a source the answer is false and the callback is not called.
    return s_advertisingIdentifierSource && s_advertisingIdentifierSource(callback);
}

Application::MemoryWarningHandler& Application::MemoryWarning() {
    return Global<ApplicationEvents>().memoryWarning;
}

void Application::SendMemoryWarning() {
    MemoryWarning().InvokeGuarded();
}

Application::LogLineHandler& Application::LogReceived() {
    // Listening starts with the first look at the handlers, which describing the class takes.
    Global<PendingLog>();
    return Global<ApplicationEvents>().logReceived;
}

void Application::DeliverLog() {
    // The queue is emptied before the handlers are looked at, so lines that nobody listens for are
    // discarded and do not pile up.
    const std::deque<LogLine> lines = Global<PendingLog>().TakeAll();
    const LogLineHandler handlers = LogReceived();
    if (!handlers) return;
    // Raised only around the handlers, for Take to see. The scope guard lowers it however the loop
    // ends; left up, it would keep this thread's later lines from ever reaching a handler.
    PendingLog::s_delivering = true;
    const ScopeExit done([] { PendingLog::s_delivering = false; });
    for (const LogLine& line : lines) handlers.InvokeGuarded(line.condition, line.stackTrace, line.type);
}

void Application::Describe(Class<Application>& type) {
    type.Variable("platform", &Platform)
        .Variable("isEditor", &IsEditor)
        .Variable("isDevelopmentBuild", &IsDevelopmentBuild)
        .Variable("isFocused", &FrameLoop::IsFocused)
        .Variable("reachability", &Reachability)
        .Variable("dataPath", &DataPath)
        .Variable("shippedFolder", &ShippedFolder)
        .Variable("dataFolder", &DataFolder)
        .Variable("cacheFolder", &CacheFolder)
        .Variable("targetFrameRate", &TargetFrameRate, &SetTargetFrameRate)
        .Function("OpenURL", &OpenURL, Names("address"))
        .Function("Quit", &Quit, Names("status"), Defaults(0))
        .Function("AskAdvertisingId", &AskAdvertisingId, Names("callback"))
        .StaticEvent("memoryWarning", &MemoryWarning())
        .StaticEvent("logReceived", &LogReceived());
}

const Described<Application> kApplication("Engine.Application");
// MacPlayer and LinuxPlayer have names here, though no platform setting leads to them.
const DescribedEnum<RuntimePlatform> kRuntimePlatform("Engine.RuntimePlatform",
                                                      {{"Android", RuntimePlatform::Android},
                                                       {"IPhone", RuntimePlatform::IPhone},
                                                       {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
                                                       {"WindowsEditor", RuntimePlatform::WindowsEditor},
                                                       {"MacPlayer", RuntimePlatform::MacPlayer},
                                                       {"MacEditor", RuntimePlatform::MacEditor},
                                                       {"LinuxPlayer", RuntimePlatform::LinuxPlayer}});
const DescribedEnum<NetworkReachability> kNetworkReachability(
    "Engine.NetworkReachability", {{"NotReachable", NetworkReachability::NotReachable},
                                   {"ViaMobileData", NetworkReachability::ViaMobileData},
                                   {"ViaLocalNetwork", NetworkReachability::ViaLocalNetwork}});

}  // namespace vorn
