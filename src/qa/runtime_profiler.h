// The QA runtime profiler: while a sampling run is on, a hidden ticker builds a frame-rate record every
// frame, and memory, texture, mesh and marker-timing records at their own intervals, and hands them to the
// record writer. Testers start and end runs from Lua.
#pragma once

#include "qa/profiler_samplers.h"
#include "scene/behaviour.h"

namespace vorn {

class PhoneObject;

// The parameters of one sampling run. The profiler holds on to it during the run, so a script that changes a
// rate changes it from the next frame.
class AutoQARuntimProfilerInitParam final : public Object {
public:
    static constexpr int EVERYFRAME = -100000;

    std::string ToString() const override;

    static void Describe(Class<AutoQARuntimProfilerInitParam>& type);

    std::string sampleResultsSaveFolderPath;
    int memorySampleRate = EVERYFRAME;
    int meshSampleRate = EVERYFRAME;
    int textureSampleRate = EVERYFRAME;
    int functionCodeSampleRate = EVERYFRAME;
    // PSS is read only when the Lua heap and the driver's memory together take more bytes than this.
    int fillPssMemoryCost = 1 << 30;
};

class AutoQARuntimeProfiler {
public:
    AutoQARuntimeProfiler() = delete;

    // Once; a failure leaves it to be tried again.
    static void Initialize();
    // Ignored while a run is on. A folder that cannot be made is an error, and no run starts.
    static void StartSample(const Ref<AutoQARuntimProfilerInitParam>& param);
    static void EndSample();
    static bool IsSampling();
    static void FrameTick(float deltaTime, int frameId);

    // The rate of the last frame-rate record; 0 before the first.
    static float fps();
    // Made by Initialize.
    static AutoQAFunctionCodeSampler* functionCodeSampler();
};

// The hidden object whose frames and quit drive the profiler.
class AutoQATickerHost final : public Behaviour {
public:
    using TickHandler = void (*)(float deltaTime, int frameId);
    using ApplicationQuitHandler = void (*)();

    static AutoQATickerHost& Get();
    static void BuildInstance();
    // Registering adds to the end, so a handler registered twice runs twice; unregistering takes off the
    // last registration.
    static void RigisterTick(TickHandler handler);
    static void UnRigisterTick(TickHandler handler);
    static void RigisterApplicationQuit(ApplicationQuitHandler handler);
    static void UnRigisterApplicationQuit(ApplicationQuitHandler handler);

private:
    void Update() override;
    void OnApplicationQuit() override;
};

// The studio's memory probe on the phone, made with the running activity.
class AutoQAAndroidNativeAPI {
public:
    AutoQAAndroidNativeAPI() = delete;

    // Throws when the phone has no activity or no probe.
    static void Init();
    // In bytes; -1 when it cannot be read.
    static std::int64_t GetTotalPss();

    static const std::string& appPackageName();
    static const std::shared_ptr<PhoneObject>& memoryAPI();
};

}  // namespace vorn
