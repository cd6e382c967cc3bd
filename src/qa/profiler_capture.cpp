/*
 * Records profiler logs in parts of limited length and offers a small window to start and stop
 * them. InitPath has to set the folder and Awake has to mark the profiler as usable before
 * StartSample does anything. The window's button starts a recording, Update closes each full part
 * and opens the next, and FinishPart writes a summary beside the log. The state is shared by the
 * whole process, so the static functions work without an instance.
 */
#include "qa/profiler_capture.h"

#include <filesystem>

#include "base/files.h"
#include "base/game_time.h"
#include "base/immortal.h"
#include "base/local_time.h"
#include "base/profiler_markers.h"
#include "base/types/class.h"
#include "host/application.h"
#include "host/screen.h"
#include "scene/scene_object.h"

namespace vorn {
namespace {

// Shared by every instance, as there is one profiler.
struct CaptureState {
    // Copied from the component's own fields in Awake, so the static functions can read them.
    bool _profileGPU = true, _profileUI = true, _profileMemory = true;
    bool useable = false;
    std::string savefolder;
    bool pathInited = false;
    bool isSampleing = false;
    // Stays the same for all parts of one recording; only the part number tells their files apart.
    std::string currentFileName;
    int part = 0;
    int startFrame = 0;
    double startSampleTime = 0;
    // Runs on across the parts, unlike startFrame, which is set anew for each one.
    int totalFramws = 0;
    std::string oprations;
    std::string preSaveSize;
};

CaptureState& Capture() {
    return Global<CaptureState>();
}

std::string Options(const CaptureState& state) {
    // All three on give "|gpu||ui||memory|"; with only the UI on it is "|ui|".
    return fmt::format("{}{}{}", state._profileGPU ? "|gpu|" : "", state._profileUI ? "|ui|" : "",
                       state._profileMemory ? "|memory|" : "");
}

// Writes the summary, then reads the part's size; false when the size cannot be read.
bool FinishPart() {
    CaptureState& state = Capture();
    // Having nothing to finish counts as success.
    if (!state.isSampleing || !state.useable || !state.pathInited) return true;
    ProfilerLog::Stop();
    // Cleared before the files are touched, so even a failed write leaves the recording ended and
    // a new one can start.
    state.isSampleing = false;
    const std::string base = VornProfilerSDK::CurrentBase();
    try {
        // The summary has four lines: first frame, last frame, options and length in seconds.
        ReplaceFile(base + ".frame",
                    fmt::format("{}\n{}\n{}\n{}", state.startFrame, Time::FrameCount(), state.oprations,
                                static_cast<float>(Time::RealTime() - state.startSampleTime)));
        const auto bytes = std::filesystem::file_size(base + ".raw");
        // Bytes over 2^20, so 3145728 bytes show as "3.00MB".
        state.preSaveSize = fmt::format("{:.2f}MB", static_cast<double>(bytes) / (1 << 20));
        return true;
    } catch (const std::exception& failure) {
        Log::Error("[VornProfiler]{}", failure.what());
        return false;
    }
}

}  // namespace

void VornProfilerSDK::InitPath(const std::string& path) {
    // Comes first: if the folder cannot be made, this throws and the path is not marked as set.
    std::filesystem::create_directories(path);
    CaptureState& state = Capture();
    state.savefolder = path;
    state.pathInited = true;
}

std::string VornProfilerSDK::CurrentBase() {
    const CaptureState& state = Capture();
    // Part 2 of a recording "name" gives "folder/name_2". The start and the finish of a part both
    // build this path, so neither name nor part may change between them.
    return fmt::format("{}/{}_{}", state.savefolder, state.currentFileName, state.part);
}

void VornProfilerSDK::StartSample() {
    CaptureState& state = Capture();
    // Does nothing, without a message, when a recording is running or the setup is incomplete.
    if (state.isSampleing || !state.useable || !state.pathInited) return;
    state.startSampleTime = Time::RealTime();
    state.startFrame = Time::FrameCount();
    state.oprations = Options(state);
    ProfilerLog::Start(CurrentBase());
    state.isSampleing = true;
}

void VornProfilerSDK::EndSample() {
    FinishPart();
}

bool VornProfilerSDK::isSampleing() {
    return Capture().isSampleing;
}

bool VornProfilerSDK::useable() {
    return Capture().useable;
}

const std::string& VornProfilerSDK::preSaveSize() {
    return Capture().preSaveSize;
}

void VornProfilerSDK::Awake() {
    CaptureState& state = Capture();
    if (Application::IsEditor() || !Application::IsDevelopmentBuild()) {
        state.useable = false;
        Log::Info("[VornProfiler]Profiler无法在Release版本上工作，删除自身");
        GetSceneObject().DestroyNow();
        // Ends here, as the scene object that carries this component has just been destroyed.
        return;
    }
    state._profileGPU = profileGPU;
    state._profileUI = profileUI;
    state._profileMemory = profileMemory;
    const auto width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // Starts at the middle of the screen: 2000 by 1000 pixels give a window at (1000, 500), 200
    // wide and 200 high.
    rect = {width * 0.5f, height * 0.5f, width * 0.1f, height * 0.2f};
    state.useable = true;
    GetSceneObject().KeepAcrossScenes();
}

void VornProfilerSDK::Update() {
    CaptureState& state = Capture();
    if (!state.isSampleing) return;
    ++state.totalFramws;
    // With a limit of 300 and a start at frame 100, the part goes on through frame 400 and is
    // closed at 401.
    if (Time::FrameCount() - state.startFrame <= frameFragmentCount) return;
    // After a failure no further part is started, and the recording stays stopped.
    if (!FinishPart()) return;
    // Raised between finishing and starting, so the summary belongs to the old part and the new
    // log gets its own file.
    ++state.part;
    StartSample();
}

void VornProfilerSDK::OnGUI() {
    if (!Capture().pathInited) return;
    // The returned rectangle is kept, so a dragged window stays where it was put.
    rect = Gui::Window(
        0, rect, [this](int id) { DoVornProfilerWindow(id); }, "VornProfiler");
}

void VornProfilerSDK::DoVornProfilerWindow(int) {
    CaptureState& state = Capture();
    const auto width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    if (GuiLayout::Button(state.isSampleing ? "停止采样" : "开始采样", {.height = height * 0.1f})) {
        if (state.isSampleing) {
            EndSample();
        } else {
            // Name and part are set before StartSample, which builds the log's path from them.
            state.totalFramws = 0;
            state.part = 0;
            state.currentFileName = LocalTime::Now().Format("%Y%m%d%I%M%S");
            StartSample();
        }
    }
    if (state.isSampleing) {
        GuiLayout::Label(fmt::format("已采样{}帧", state.totalFramws), {.width = width * 0.09f});
    } else if (!state.preSaveSize.empty()) {
        GuiLayout::Label(fmt::format("log {}", state.preSaveSize), {.width = width * 0.09f});
    }
    Gui::DragWindow();
}

void Example::Start() {
    // Sets the path, which also makes the window appear, since OnGUI draws nothing before that.
    VornProfilerSDK::InitPath(fmt::format("{}/VornProfiler/{}", Application::DataFolder(),
                                          LocalTime::Now().Format("%Y_%m_%d_%I_%M_%S")));
}

void VornProfilerSDK::Describe(Class<VornProfilerSDK, GuiBehaviour>& type) {
    type.Message("DoVornProfilerWindow", &VornProfilerSDK::DoVornProfilerWindow)
        .Stored("rect", &VornProfilerSDK::rect)
        .Stored("profileGPU", &VornProfilerSDK::profileGPU)
        .Stored("profileUI", &VornProfilerSDK::profileUI)
        .Stored("profileMemory", &VornProfilerSDK::profileMemory);
}

void Example::Describe(Class<Example, Behaviour>&) {}

const Described<VornProfilerSDK> kVornProfilerSDK("VornProfilerSDK");
const Described<Example> kExample("Example");

}  // namespace vorn
