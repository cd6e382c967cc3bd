/*
 * Initialize makes the phone probe, the samplers and the writer thread; StartSample then registers
 * FrameTick with the ticker host, whose Update calls it with the frame number. FrameTick turns one
 * frame into records and pushes them to the writer's queue, which leaves file work off the frame.
 * What lasts between calls sits in three global structs, and a run counts as on while usingParams
 * is set. Initialize has to succeed before StartSample. EndSample takes FrameTick off again but
 * leaves the writer running until the application quits.
 */
#include "qa/runtime_profiler.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/text.h"
#include "base/types/class.h"
#include "phone/phone.h"
#include "qa/profiler_writer.h"
#include "scene/scene_object.h"

namespace vorn {
namespace {

// The writer's wait between passes: 1 ms while a run pushes records every frame, 2000 ms outside a
// run.
constexpr int kSamplingIdleMs = 1;
constexpr int kIdleMs = 2000;

struct ProfilerState {
    float fps = 0;
    bool initFlag = false;
    std::unique_ptr<AutoQAFPSSampler> fpsSampler;
    std::unique_ptr<AutoQAMemorySampler> memorySampler;
    std::unique_ptr<AutoQAMeshSampler> meshSampler;
    std::unique_ptr<AutoQATextureSampler> textureSampler;
    std::unique_ptr<AutoQAFunctionCodeSampler> functionCodeSampler;
    Ref<AutoQARuntimProfilerInitParam> usingParams;
};

struct TickerState {
    Ref<AutoQATickerHost> instance;
    std::vector<AutoQATickerHost::TickHandler> tickHandler;
    std::vector<AutoQATickerHost::ApplicationQuitHandler> applicationQuitHandler;
};

struct NativeState {
    std::string appPackageName;
    std::shared_ptr<PhoneObject> memoryAPI;
};

ProfilerState& Profiler() {
    return Global<ProfilerState>();
}

TickerState& Ticker() {
    return Global<TickerState>();
}

// With a rate of 30, frame 90 is due (90 % 30 = 0) and frame 100 is not. Zero and negative rates
// other than EVERYFRAME turn a sampler off, and the test for at least 1 comes first so that a rate
// of 0 never reaches the division.
bool IsDue(int rate, int frameId) {
    if (rate == AutoQARuntimProfilerInitParam::EVERYFRAME) return true;
    return rate >= 1 && frameId % rate == 0;
}

// Keeps what an earlier Initialize made before it failed. Replacing the function code sampler
// would also leave pointers handed out by functionCodeSampler() dangling.
template <class Sampler>
void MakeOnce(std::unique_ptr<Sampler>& sampler) {
    if (!sampler) sampler = std::make_unique<Sampler>();
}

template <class Handler>
void RemoveLast(std::vector<Handler>& handlers, Handler handler) {
    const auto last = std::ranges::find(handlers.rbegin(), handlers.rend(), handler);
    // A reverse iterator's base lies one past its element, so the step forward comes before
    // base(). Taking A out of {A, B, A} erases index 2 and leaves {A, B}; a handler that is not in
    // the list changes nothing.
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

}  // namespace

std::string AutoQARuntimProfilerInitParam::ToString() const {
    return fmt::format(
        "AutoQARuntimProfilerInitParam({}, memory {}, mesh {}, texture {}, function code {}, pss "
        "above {})",
        sampleResultsSaveFolderPath, memorySampleRate, meshSampleRate, textureSampleRate,
        functionCodeSampleRate, fillPssMemoryCost);
}

void AutoQARuntimeProfiler::Initialize() {
    ProfilerState& state = Profiler();
    if (state.initFlag) return;
    // First, because it throws on a phone without the probe: this call has then started no thread
    // and registered no quit handler, so trying again does not register Dispose twice.
    AutoQAAndroidNativeAPI::Init();
    MakeOnce(state.fpsSampler);
    MakeOnce(state.memorySampler);
    MakeOnce(state.meshSampler);
    MakeOnce(state.textureSampler);
    MakeOnce(state.functionCodeSampler);
    AutoQARuntimeProfilerWriter::SetUp();
    AutoQARuntimeProfilerWriter::SetIdleMillSeconds(kIdleMs);
    AutoQATickerHost::RigisterApplicationQuit(&AutoQARuntimeProfilerWriter::Dispose);
    // Set last, so an exception in a step above leaves StartSample refusing to run.
    state.initFlag = true;
}

void AutoQARuntimeProfiler::StartSample(const Ref<AutoQARuntimProfilerInitParam>& param) {
    ProfilerState& state = Profiler();
    // Tested before the parameters, so a call during a run returns quietly even with a null param.
    if (state.usingParams) return;
    if (!param) throw Error("a sampling run needs its parameters");
    if (!state.initFlag) throw Error("the QA profiler is not initialised");
    if (param->sampleResultsSaveFolderPath.empty()) throw Error("a sampling run needs an output folder");
    // Before the run counts as on: a folder that cannot be made leaves the profiler idle.
    AutoQARuntimeProfilerWriter::SetOutPutFolder(param->sampleResultsSaveFolderPath);
    state.usingParams = param;
    // Before FrameTick is registered, so the sampler has begun the run by the time its first
    // sample is asked for.
    state.fpsSampler->BeginRun();
    AutoQARuntimeProfilerWriter::SetIdleMillSeconds(kSamplingIdleMs);
    AutoQATickerHost::RigisterTick(&FrameTick);
}

void AutoQARuntimeProfiler::EndSample() {
    ProfilerState& state = Profiler();
    if (!state.usingParams) return;
    state.usingParams = nullptr;
    AutoQARuntimeProfilerWriter::SetIdleMillSeconds(kIdleMs);
    AutoQATickerHost::UnRigisterTick(&FrameTick);
}

bool AutoQARuntimeProfiler::IsSampling() {
    return Profiler().usingParams != nullptr;
}

void AutoQARuntimeProfiler::FrameTick(float, int frameId) {
    ProfilerState& state = Profiler();
    // Update walks a copy of the handler list, so FrameTick can still be called in the frame in
    // which an earlier handler ended the run. Without this test the next line would dereference
    // null.
    if (!state.usingParams) return;
    const AutoQARuntimProfilerInitParam& param = *state.usingParams;

    // Taken on each frame of a run, whatever the rates say. The value kept for fps() stays
    // readable after the run ends.
    const std::shared_ptr<AutoQAFPSRecord> rate = state.fpsSampler->ExecuteSample(frameId);
    state.fps = rate->fps;
    AutoQARuntimeProfilerWriter::PushRecord(rate);
    if (IsDue(param.memorySampleRate, frameId)) {
        const std::shared_ptr<AutoQAMemoryRecord> memory = state.memorySampler->ExecuteSample(frameId);
        // With the default limit of 1 << 30 = 1073741824 bytes, 300 MiB of scripts and 800 MiB of
        // assets make 1153433600, so PSS is read; a sum equal to the limit does not. FillPss has
        // to come before the push, since the writer's thread may take the record as soon as it is
        // queued.
        if (param.fillPssMemoryCost < memory->scriptsMemoryCostInBytes + memory->assetsMemoryCostInBytes) {
            memory->FillPss();
        }
        AutoQARuntimeProfilerWriter::PushRecord(memory);
    }
    if (IsDue(param.textureSampleRate, frameId)) {
        AutoQARuntimeProfilerWriter::PushRecord(state.textureSampler->ExecuteSample(frameId));
    }
    if (IsDue(param.meshSampleRate, frameId)) {
        AutoQARuntimeProfilerWriter::PushRecord(state.meshSampler->ExecuteSample(frameId));
    }
    if (IsDue(param.functionCodeSampleRate, frameId)) {
        AutoQARuntimeProfilerWriter::PushRecord(state.functionCodeSampler->ExecuteSample(frameId));
    }
}

float AutoQARuntimeProfiler::fps() {
    return Profiler().fps;
}

AutoQAFunctionCodeSampler* AutoQARuntimeProfiler::functionCodeSampler() {
    return Profiler().functionCodeSampler.get();
}

AutoQATickerHost& AutoQATickerHost::Get() {
    BuildInstance();
    return *Ticker().instance;
}

// The handlers live in global state and are called through this one component. If a scene change
// destroyed it, a run would stop sampling without having ended; a second one would call each
// handler twice a frame.
void AutoQATickerHost::BuildInstance() {
    TickerState& state = Ticker();
    if (state.instance) return;
    const Ref<SceneObject> host = SceneObject::Create("AutoQATickerHost");
    host->SetHidden(true);
    host->KeepAcrossScenes();
    state.instance = host->AddComponent<AutoQATickerHost>();
}

void AutoQATickerHost::RigisterTick(TickHandler handler) {
    BuildInstance();
    Ticker().tickHandler.push_back(handler);
}

void AutoQATickerHost::UnRigisterTick(TickHandler handler) {
    RemoveLast(Ticker().tickHandler, handler);
}

void AutoQATickerHost::RigisterApplicationQuit(ApplicationQuitHandler handler) {
    BuildInstance();
    Ticker().applicationQuitHandler.push_back(handler);
}

void AutoQATickerHost::UnRigisterApplicationQuit(ApplicationQuitHandler handler) {
    RemoveLast(Ticker().applicationQuitHandler, handler);
}

void AutoQATickerHost::Update() {
    // A copy, since a handler may register or unregister one.
    const std::vector<TickHandler> handlers = Ticker().tickHandler;
    // A handler registered during the loop first runs on the next frame, and one unregistered
    // during it still runs on this one.
    for (const TickHandler handler : handlers) handler(Time::DeltaTime(), Time::FrameCount());
}

void AutoQATickerHost::OnApplicationQuit() {
    const std::vector<ApplicationQuitHandler> handlers = Ticker().applicationQuitHandler;
    for (const ApplicationQuitHandler handler : handlers) handler();
}

void AutoQAAndroidNativeAPI::Init() {
    Phone& phone = Phone::Instance();
    const std::shared_ptr<PhoneObject> activity = phone.StaticObject(Phone::kPlayerClass, "currentActivity");
    if (!activity) throw Error("the phone has no current activity");
    const std::array arguments{activity};
    std::shared_ptr<PhoneObject> memory =
        phone.Construct("com.talvix.vorn3.runtimeprofiler.MemoryAPI", arguments);
    if (!memory) throw Error("the phone has no com.talvix.vorn3.runtimeprofiler.MemoryAPI");
    // Nothing is stored until both the activity and the probe are found. The probe goes in last,
    // so a package-name call that throws leaves memoryAPI() as it was.
    NativeState& state = Global<NativeState>();
    state.appPackageName = activity->Call("getPackageName", {});
    state.memoryAPI = std::move(memory);
}

std::int64_t AutoQAAndroidNativeAPI::GetTotalPss() {
    const std::shared_ptr<PhoneObject>& memory = memoryAPI();
    if (!memory) return -1;
    try {
        const std::optional<std::int64_t> kilobytes =
            ParseNumber<std::int64_t>(memory->Call("GetTotalPss", {}));
        // The probe answers with text in kilobytes: "204800" becomes 204800 << 10 = 209715200
        // bytes. Text that does not parse gives -1, while a reading of 0 stays 0.
        return kilobytes ? *kilobytes << 10 : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

const std::string& AutoQAAndroidNativeAPI::appPackageName() {
    return Global<NativeState>().appPackageName;
}

const std::shared_ptr<PhoneObject>& AutoQAAndroidNativeAPI::memoryAPI() {
    return Global<NativeState>().memoryAPI;
}

// The quoted names are separate from the C++ members, so renaming a member does not rename the
// described field.
void AutoQARuntimProfilerInitParam::Describe(Class<AutoQARuntimProfilerInitParam>& type) {
    type.Constructor<>()
        .Constant("EVERYFRAME", EVERYFRAME)
        .Field("sampleResultsSaveFolderPath", &AutoQARuntimProfilerInitParam::sampleResultsSaveFolderPath)
        .Field("memorySampleRate", &AutoQARuntimProfilerInitParam::memorySampleRate)
        .Field("meshSampleRate", &AutoQARuntimProfilerInitParam::meshSampleRate)
        .Field("textureSampleRate", &AutoQARuntimProfilerInitParam::textureSampleRate)
        .Field("functionCodeSampleRate", &AutoQARuntimProfilerInitParam::functionCodeSampleRate)
        .Field("fillPssMemoryCost", &AutoQARuntimProfilerInitParam::fillPssMemoryCost);
}

const Described<AutoQARuntimProfilerInitParam> kInitParam("AutoQARuntimProfilerInitParam");
const Described<AutoQATickerHost> kTickerHost("AutoQATickerHost");

}  // namespace vorn
