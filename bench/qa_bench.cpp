#include "base/profiler_markers.h"
#include "bench.h"
#include "graphics/camera.h"
#include "qa/runtime_profiler.h"
#include "support/test_quads.h"
#include "support/test_screen.h"
#include "support/test_world.h"

namespace vorn {
namespace {

constexpr int kRate = 30;

// A frame of something to draw, with meshes and textures for the samplers to list.
void BuildScene() {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 50;
    camera->GetTransform().SetPosition({50, 50, -10});
    for (int index = 0; index < 100; ++index) {
        AddQuad({static_cast<float>(index % 10 * 10), static_cast<float>(index / 10 * 10), 8, 8},
                Color{index / 100.0f, 0.5f, 0.5f, 1});
    }
}

// As many frames as the slowest rate takes, so that each run holds one sample of every kind.
void Frames() {
    TestWorld::Step(kRate);
}

const Suite kSampling("qa/sampling", [] {
    const TestWorld world;
    const TestScreen screen(480, 320);
    BuildScene();
    AutoQARuntimeProfiler::Initialize();
    const Ref<AutoQARuntimProfilerInitParam> param = New<AutoQARuntimProfilerInitParam>();
    param->sampleResultsSaveFolderPath = world.folder / "samples";
    param->memorySampleRate = param->meshSampleRate = param->textureSampleRate =
        param->functionCodeSampleRate = kRate;
    const Side sampling(Frames, [&] { AutoQARuntimeProfiler::StartSample(param); });
    const Side plain(Frames, [] { AutoQARuntimeProfiler::EndSample(); });
    Report("frames while sampling at rates of 30, to frames without", RatioOfPairs(sampling, plain), 1.05);

    AutoQARuntimeProfiler::EndSample();
    // A thousand scopes a frame of a marker that no recorder reads, many more than the frame has.
    const ProfilerMarker unread("Bench.Unread");
    const Side marked([&] {
        for (int frame = 0; frame < kRate; ++frame) {
            for (int scope = 0; scope < 1000; ++scope) const auto measured = unread.Measure();
            TestWorld::Step();
        }
    });
    Report("frames with 1,000 scopes of an unread marker, to frames without",
           RatioOfPairs(marked, Side(Frames)), 1.02);

    // Every marker counting and written to a capture's log, against the log shut.
    const std::string capture = world.folder / "capture";
    const Side logged(Frames, [&] { ProfilerLog::Start(capture); });
    const Side shut(Frames, [] { ProfilerLog::Stop(); });
    Report("frames while a capture logs every marker, to frames without", RatioOfPairs(logged, shut), 1.05);
});

}  // namespace
}  // namespace vorn
