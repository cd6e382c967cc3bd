// The QA profiler's samplers: each makes one kind of record from what the engine reports now.
#pragma once

#include <chrono>
#include <optional>

#include "base/profiler_markers.h"
#include "qa/profiler_records.h"

namespace vorn {

template <class T>
class AutoQABaseSampler {
public:
    virtual ~AutoQABaseSampler() = default;

    virtual std::shared_ptr<T> ExecuteSample(int gameFrameId) = 0;
};

class AutoQAFPSSampler final : public AutoQABaseSampler<AutoQAFPSRecord> {
public:
    // The first record of each run has no rate: the time since the last frame of the previous run is no
    // frame.
    void BeginRun() { m_stopwatch.reset(); }

    std::shared_ptr<AutoQAFPSRecord> ExecuteSample(int gameFrameId) override;

private:
    std::optional<std::chrono::steady_clock::time_point> m_stopwatch;
};

class AutoQAMemorySampler final : public AutoQABaseSampler<AutoQAMemoryRecord> {
public:
    std::shared_ptr<AutoQAMemoryRecord> ExecuteSample(int gameFrameId) override;
};

class AutoQAMeshSampler final : public AutoQABaseSampler<AutoQAMeshRecord> {
public:
    std::shared_ptr<AutoQAMeshRecord> ExecuteSample(int gameFrameId) override;
};

class AutoQATextureSampler final : public AutoQABaseSampler<AutoQATextureRecord> {
public:
    std::shared_ptr<AutoQATextureRecord> ExecuteSample(int gameFrameId) override;
};

class AutoQAFunctionCodeSampler final : public AutoQABaseSampler<AutoQAFunctionCodeRecord> {
public:
    // Named markers under one heading of the sheet.
    struct RecorderGroup {
        explicit RecorderGroup(std::string name) : groupName(std::move(name)) {}

        // A marker that the engine does not know is left out.
        void AddRecorder(const std::string& displayName, const std::string& functionName);

        std::string groupName;
        bool enabledGroup = true;
        int count = 0;
        std::vector<std::string> displayNames;
        std::vector<std::string> functions;
        std::vector<ProfilerRecorder> recorders;
    };

    // The four groups of the engine's own markers, once.
    static void RigisterBuildInSamplers();
    // Adds the marker to the group of that name, which is made when there is none.
    static void RigisterSampler(const std::string& groupName, const std::string& displayName,
                                const std::string& functionName);
    static std::vector<RecorderGroup>& groups();
    static bool rigisteredBuildIn();

    std::shared_ptr<AutoQAFunctionCodeRecord> ExecuteSample(int gameFrameId) override;

private:
    static void ConstructBasicRecordGroup();
    static void ConstructEngineRenderRecordGroup();
    static void ConstructParticalSystemRecordGroup();
    static void ConstructUIRecordGroup();
};

}  // namespace vorn
