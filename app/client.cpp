#include "app/client.h"

#include <poll.h>
#include <semaphore.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "base/files.h"
#include "base/game_time.h"
#include "base/profiler_markers.h"
#include "base/scope_exit.h"
#include "base/settings.h"
#include "base/text.h"
#include "content/scene_loader.h"
#include "content/zip_archive.h"
#include "graphics/frame_renderer.h"
#include "host/application.h"
#include "host/screen.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

constexpr int kDefaultFrameRate = 60;
const ProfilerMarker kWaitMarker("WaitForTargetFPS");

// Long enough for the scripts' OnApplicationQuit and the saving of what they leave.
constexpr auto kOrderlyQuitTime = std::chrono::seconds(3);

std::atomic<int> s_signalled = 0;
sem_t s_quitting;

// The frame loop quits in order at the next frame. A call into the window system may never return, when the
// display has gone or hangs, so a little later the process ends without it.
void EndUnlessQuitInOrder() {
    while (sem_wait(&s_quitting) != 0) {
    }
    std::this_thread::sleep_for(kOrderlyQuitTime);
    std::_Exit(128 + s_signalled);
}

// A second signal ends the process at once, for when a script never returns.
void CatchQuitSignals() {
    sem_init(&s_quitting, 0, 0);
    std::thread(&EndUnlessQuitInOrder).detach();
    struct sigaction action {};
    action.sa_handler = [](int signal) {
        s_signalled = signal;
        sem_post(&s_quitting);
    };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

std::string UsersDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fmt::format("{}/vorn", data);
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fmt::format("{}/.local/share/vorn", home);
    }
    throw Error("there is no home folder, so --data is required");
}

}  // namespace

Client::Client(ClientOptions options) : m_options(std::move(options)) {
    CatchQuitSignals();
    ApplySettings();
    ApplySize();
    if (m_options.fixedStep) Time::UseFixedStep();
    OpenPackage();
    if (!SceneLoader::Exists(m_options.scene)) throw Error("there is no scene \"{}\"", m_options.scene);
    if (!m_options.screenshot.empty()) CreateFoldersFor(std::filesystem::absolute(m_options.screenshot));
    OpenSurface();
}

int Client::Run() {
    {
        const ScopeExit shutDown(&FrameLoop::Shutdown);
        SceneLoader::Load(m_options.scene);
        RunFrames();
        if (!m_options.screenshot.empty()) {
            ReplaceFile(m_options.screenshot, FrameRenderer::Capture()->EncodePng());
        }
    }
    return ExitStatus();
}

void Client::ApplySettings() const {
    if (m_options.headless) Settings::Override("audio.output", "none");
    for (const std::string& setting : m_options.settings) {
        const std::size_t equals = setting.find('=');
        if (equals == setting.npos) throw Error("--set takes KEY=VALUE, not \"{}\"", setting);
        Settings::Override(setting.substr(0, equals), setting.substr(equals + 1));
    }
    // Read for their errors, which would otherwise come in every frame.
    Application::Platform();
    Application::Reachability();
}

void Client::ApplySize() const {
    if (m_options.size.empty()) return;
    const std::vector<std::string> sides = Split(m_options.size, 'x');
    const int width = ParseNumber<int>(sides.front()).value_or(0),
              height = ParseNumber<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > Screen::kLargestSide) {
        throw Error("--size takes WxH, each from 1 to {}, not \"{}\"", Screen::kLargestSide, m_options.size);
    }
    Screen::SetSize(width, height);
}

void Client::OpenPackage() const {
    const bool unpacked = Application::Platform() != RuntimePlatform::Android && IsFolder(m_options.package);
    if (!unpacked) const ZipArchive readable(m_options.package);
    Application::SetFolders(m_options.package,
                            m_options.dataFolder.empty() ? UsersDataFolder() : m_options.dataFolder);
}

void Client::OpenSurface() {
    if (m_options.headless) {
        Surface::Current();
    } else {
        m_window.emplace("Vorn");
    }
}

void Client::RunFrames() {
    m_frameStart = std::chrono::steady_clock::now();
    for (std::int64_t frame = 1;; ++frame) {
        if (m_window) m_window->Poll();
        FrameLoop::Step();
        if (s_signalled != 0 || Application::QuitStatus() || frame == m_options.frames) return;
        if (!m_options.fixedStep) WaitForNextFrame();
    }
}

// A late frame moves the beat, so that the next ones do not hurry to catch up.
void Client::WaitForNextFrame() {
    const auto measured = kWaitMarker.Measure();
    using namespace std::chrono;
    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kDefaultFrameRate;
    const auto now = steady_clock::now();
    m_frameStart = std::max(m_frameStart + nanoseconds(1s) / rate, now);

    // Unlike a sleep, this ends when a signal comes.
    const nanoseconds wait = m_frameStart - now;
    const timespec timeout{wait / 1s, (wait % 1s).count()};
    ppoll(nullptr, 0, &timeout, nullptr);
}

int Client::ExitStatus() const {
    const int asked = Application::QuitStatus().value_or(0);
    return asked == 0 && m_options.frames && Log::HasLoggedException() ? 1 : asked;
}

}  // namespace vorn
