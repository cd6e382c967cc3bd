/*
 * Makes the profiler's records from what the engine reports at the moment of the call. The frame
 * rate sampler remembers the time of its previous call, while the memory, mesh and texture
 * samplers keep nothing between calls. The marker sampler reads recorders held in one global list
 * of groups, shared by all its instances and filled by RigisterSampler. Its own groups are
 * registered on the first sample at the latest, and the records it returns hold copies of the
 * names and timings.
 */
#include "qa/profiler_samplers.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "graphics/graphics.h"
#include "script/lua_state.h"

namespace vorn {
namespace {

// Reached through Global, so the static functions and all sampler instances see the same groups
// and the same flag.
struct Groups {
    std::vector<AutoQAFunctionCodeSampler::RecorderGroup> all;
    bool builtIn = false;
};

// The list is built anew on each call, so a sample covers the assets present now and costs more as
// their number grows.
template <class T>
std::vector<Ref<T>> AllOf() {
    std::vector<Ref<T>> found;
    for (const Ref<Asset>& asset : Asset::FindAll(TypeOf<T>())) found.push_back(asset.template As<T>());
    return found;
}

template <class Format>
std::string FormatName(Format format) {
    return TypeOf<Format>().EnumName(static_cast<std::int64_t>(format));
}

// Each pair is the label for the sheet and then the engine's marker name, such as "GC" and
// "GC.Collect".
void AddGroup(const char* group, std::initializer_list<std::pair<const char*, const char*>> markers) {
    for (const auto& [displayName, marker] : markers) {
        AutoQAFunctionCodeSampler::RigisterSampler(group, displayName, marker);
    }
}

}  // namespace

std::shared_ptr<AutoQAFPSRecord> AutoQAFPSSampler::ExecuteSample(int gameFrameId) {
    auto record = std::make_shared<AutoQAFPSRecord>();
    record->frameId = gameFrameId;
    const auto now = std::chrono::steady_clock::now();
    // With no earlier time there is no frame to measure: the record goes out with its rate still
    // -1, which grades as "UnRecoded".
    if (!m_stopwatch) {
        m_stopwatch = now;
        return record;
    }
    // Whole milliseconds, as a stopwatch gives them: a frame of less than one has an infinite rate.
    const auto ms =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now - *m_stopwatch).count());
    // The time is cut to whole milliseconds: 16.7 ms counts as 16, giving 62.5 frames per second
    // and a cost of 0.016 s.
    record->fps = 1000.0f / static_cast<float>(ms);
    record->frameCostSeconds = static_cast<float>(ms) * 0.001f;
    record->engineDeltaTimeSeconds = Time::DeltaTime();
    // The next interval starts at the time read above, so no time is lost between samples and the
    // cut fractions do not add up.
    m_stopwatch = now;
    return record;
}

// Leaves pssInBytes at -1; FillPss has to be called separately, before the record is pushed.
std::shared_ptr<AutoQAMemoryRecord> AutoQAMemorySampler::ExecuteSample(int gameFrameId) {
    auto record = std::make_shared<AutoQAMemoryRecord>();
    record->frameId = gameFrameId;
    record->scriptsMemoryCostInBytes = LuaState::Shared()->HeapBytes();
    record->assetsMemoryCostInBytes = Graphics::DriverMemory();
    return record;
}

std::shared_ptr<AutoQAMeshRecord> AutoQAMeshSampler::ExecuteSample(int gameFrameId) {
    auto record = std::make_shared<AutoQAMeshRecord>();
    record->frameId = gameFrameId;
    for (const Ref<Mesh>& mesh : AllOf<Mesh>()) {
        // Read once, so that the row and the total agree.
        const std::int64_t size = mesh->MemorySize();
        record->meshInfos.push_back({mesh->Name(), size, static_cast<int>(mesh->Vertices().size())});
        record->totalMemorySize += size;
    }
    return record;
}

std::shared_ptr<AutoQATextureRecord> AutoQATextureSampler::ExecuteSample(int gameFrameId) {
    auto record = std::make_shared<AutoQATextureRecord>();
    record->frameId = gameFrameId;
    for (const Ref<Texture2D>& texture : AllOf<Texture2D>()) {
        // The values are matched to AutoQATextureInfo by position, so a change in the order of its
        // fields must be repeated here and for render textures.
        record->texture2dsInfo.push_back({texture->Name(), texture->MemorySize(),
                                          FormatName(texture->Format()), texture->Width(), texture->Height(),
                                          texture->MipmapCount()});
        record->totalMemorySize += texture->MemorySize();
    }
    for (const Ref<RenderTexture>& texture : AllOf<RenderTexture>()) {
        // The 0 for mipmaps keeps GetJuggement from reporting them on a render texture. Both kinds
        // add to the same total, which ends up in the sheet's name.
        record->renderTexturesInfo.push_back({texture->Name(), texture->MemorySize(),
                                              FormatName(texture->Format()), texture->Width(),
                                              texture->Height(), 0});
        record->totalMemorySize += texture->MemorySize();
    }
    return record;
}

void AutoQAFunctionCodeSampler::RecorderGroup::AddRecorder(const std::string& displayName,
                                                           const std::string& functionName) {
    ProfilerRecorder recorder = ProfilerRecorder::Find(functionName);
    // Returning before the first push keeps the three lists and count in step; ExecuteSample reads
    // them all with one index.
    if (!recorder.Valid()) return;
    recorder.Enable();
    displayNames.push_back(displayName);
    functions.push_back(functionName);
    recorders.push_back(recorder);
    ++count;
}

// Hands out the live list, so a caller can switch a group off through enabledGroup. Registering a
// new group may move the elements, so references to them must not be kept across that.
std::vector<AutoQAFunctionCodeSampler::RecorderGroup>& AutoQAFunctionCodeSampler::groups() {
    return Global<Groups>().all;
}

bool AutoQAFunctionCodeSampler::rigisteredBuildIn() {
    return Global<Groups>().builtIn;
}

void AutoQAFunctionCodeSampler::RigisterBuildInSamplers() {
    // Sets the flag and tests its old value in one step, so later calls return here and the
    // markers are not added twice.
    if (std::exchange(Global<Groups>().builtIn, true)) return;
    ConstructBasicRecordGroup();
    ConstructEngineRenderRecordGroup();
    ConstructParticalSystemRecordGroup();
    ConstructUIRecordGroup();
}

void AutoQAFunctionCodeSampler::RigisterSampler(const std::string& groupName, const std::string& displayName,
                                                const std::string& functionName) {
    std::vector<RecorderGroup>& all = groups();
    // Groups are matched by exact name and stay in the order they were made, which is also the
    // order of the rows. Markers are not compared: one registered twice gets two rows and counts
    // twice in the total.
    auto group = std::ranges::find(all, groupName, &RecorderGroup::groupName);
    // A new group stays in the list even if its marker turns out to be unknown; it then adds no
    // rows.
    if (group == all.end()) group = all.insert(all.end(), RecorderGroup(groupName));
    group->AddRecorder(displayName, functionName);
}

void AutoQAFunctionCodeSampler::ConstructBasicRecordGroup() {
    AddGroup("基础", {{"Instantiate", "Instantiate"},
                      {"GC", "GC.Collect"},
                      {"WaitForTargetFPS", "WaitForTargetFPS"},
                      {"Gfx.WaitForPresent", "Gfx.WaitForPresent"},
                      {"Graphics.PresentAndSync", "Graphics.PresentAndSync"}});
}

// GetRenderMs sums this whole group, so a marker added here also raises its result.
void AutoQAFunctionCodeSampler::ConstructEngineRenderRecordGroup() {
    AddGroup("渲染", {{"摄像机总耗时", "Camera.Render"},
                      {"绘制", "Drawing"},
                      {"剔除", "Culling"},
                      {"不透明物体渲染", "Render.OpaqueGeometry"},
                      {"透明物体渲染", "Render.TransparentGeometry"},
                      {"阴影准备", "Shadows.PrepareShadowmap"},
                      {"阴影渲染", "Shadows.RenderShadowMap"},
                      {"后处理", "Camera.ImageEffects"}});
}

void AutoQAFunctionCodeSampler::ConstructParticalSystemRecordGroup() {
    AddGroup("粒子相关", {{"粒子更新", "ParticleSystem.Update"},
                          {"粒子提交VBO", "ParticleSystem.SubmitVBO"},
                          {"粒子绘制", "ParticleSystem.Draw"}});
}

void AutoQAFunctionCodeSampler::ConstructUIRecordGroup() {
    AddGroup("UI相关", {{"Canvas合批", "Canvas.BuildBatch"}});
}

std::shared_ptr<AutoQAFunctionCodeRecord> AutoQAFunctionCodeSampler::ExecuteSample(int gameFrameId) {
    RigisterBuildInSamplers();
    auto record = std::make_shared<AutoQAFunctionCodeRecord>();
    record->frameId = gameFrameId;
    std::int64_t nanoseconds = 0;
    for (const RecorderGroup& group : groups()) {
        // A group that is switched off is missing from the total as well as from the rows.
        if (!group.enabledGroup) continue;
        for (int index = 0; index < group.count; ++index) {
            const ProfilerRecorder& recorder = group.recorders[index];
            const int calls = recorder.LastCount();
            // Markers that did not run in the last frame get no row.
            if (calls <= 0) continue;
            const std::int64_t spent = recorder.LastNanoseconds();
            record->infos.push_back({group.groupName, group.functions[index], group.displayNames[index],
                                     static_cast<float>(spent) / 1'000'000, calls});
            // Summed as integers and converted once, so rounding does not build up: 1,250,000 and
            // 2,000,000 ns give 3.25 ms.
            nanoseconds += spent;
        }
    }
    // With no marker hit this is 0, not the default of -1.
    record->totalCostMs = static_cast<float>(nanoseconds) / 1'000'000;
    return record;
}

}  // namespace vorn
