/*
 * Serves QA scripts through static functions that keep no state here. Sampling calls forward to
 * the runtime profiler, while the cost functions walk an object's whole tree, remember the
 * instance ids they have met and return the total as text. GetRenderMs takes a fresh sample from
 * the profiler's marker sampler, so StartSample has to come first. Describe binds the functions to
 * the names that scripts use.
 */
#include "qa/profiler_interface.h"

#include <filesystem>
#include <unordered_set>

#include "base/files.h"
#include "base/types/class.h"
#include "content/scene_loader.h"
#include "graphics/renderer.h"
#include "luahost/lua_helper.h"
#include "models/skinned_mesh_renderer.h"
#include "qa/runtime_profiler.h"
#include "resources/loader/res_asset_cache.h"
#include "resources/res_manager.h"

namespace vorn {
namespace {

// Turns a null object into an exception before any walk starts. The reference is borrowed, so the
// caller's Ref must outlive its use.
const SceneObject& Checked(const Ref<SceneObject>& obj) {
    if (!obj) throw Error("the object to measure is missing");
    return *obj;
}

// The meshes of mesh renderers, then those of skinned renderers: each pass sees a mesh once, so one that
// both use counts twice.
template <class Sum>
void ForEachMesh(const SceneObject& obj, Sum sum) {
    std::unordered_set<int> seen;
    for (const Ref<MeshRenderer>& renderer : obj.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->mesh && seen.insert(renderer->mesh->InstanceId()).second) sum(*renderer->mesh);
    }
    // Without this reset, a mesh already summed for a mesh renderer would be skipped in the second
    // pass.
    seen.clear();
    for (const Ref<SkinnedMeshRenderer>& renderer : obj.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        if (renderer->sharedMesh && seen.insert(renderer->sharedMesh->InstanceId()).second) {
            sum(*renderer->sharedMesh);
        }
    }
}

}  // namespace

void AutoQARuntimeProfilerInterface::StartSample(const Ref<AutoQARuntimProfilerInitParam>& param) {
    // Initialize runs first on each call, so a script needs no set-up call of its own.
    AutoQARuntimeProfiler::Initialize();
    AutoQARuntimeProfiler::StartSample(param);
}

void AutoQARuntimeProfilerInterface::EndSample() {
    AutoQARuntimeProfiler::EndSample();
}

void AutoQARuntimeProfilerInterface::EnterResourceTestScene() {
    constexpr std::string_view kScene = "AutoQAResourceTestScene";
    // The resource manager is asked only when the scene loader lacks the scene, so a build that
    // contains it works without a manager.
    if (SceneLoader::Exists(kScene)) {
        SceneLoader::Load(kScene);
        return;
    }
    // A scene of the downloaded content comes with its package.
    const Ref<ResManager> resources = LuaHelper::GetResManager();
    if (!resources) throw Error("there is no scene \"{}\" yet, and no resource manager to load it", kScene);
    resources->AsyncLoadLevel(kScene);
}

std::string AutoQARuntimeProfilerInterface::GetRelativeTextureMemoryCost(const Ref<SceneObject>& obj) {
    // One set spans all renderers, materials and properties: a 2 MiB texture used by three
    // materials adds 2 MiB, not 6.
    std::unordered_set<int> seen;
    std::int64_t bytes = 0;
    for (const Ref<Renderer>& renderer : Checked(obj).GetComponentsInChildren<Renderer>()) {
        for (const Ref<Material>& material : renderer->SharedMaterials()) {
            // Empty material slots and materials without a shader offer no texture properties to
            // look up.
            if (!material || !material->GetShader()) continue;
            for (const std::string& property : material->GetShader()->TextureProperties()) {
                const Ref<Texture> texture = material->GetTexture(PropertyId(property));
                if (texture && seen.insert(texture->InstanceId()).second) bytes += texture->MemorySize();
            }
        }
    }
    return AutoQARuntimeProfilerRecord::FormatSize(bytes);
}

std::string AutoQARuntimeProfilerInterface::GetRelativeMeshMemoryCost(const Ref<SceneObject>& obj) {
    std::int64_t bytes = 0;
    ForEachMesh(Checked(obj), [&](const Mesh& mesh) { bytes += mesh.MemorySize(); });
    return AutoQARuntimeProfilerRecord::FormatSize(bytes);
}

// Returns a bare decimal number, without the unit that the two memory costs carry.
std::string AutoQARuntimeProfilerInterface::GetRelativeMeshVertexCount(const Ref<SceneObject>& obj) {
    int vertices = 0;
    ForEachMesh(Checked(obj),
                [&](const Mesh& mesh) { vertices += static_cast<int>(mesh.Vertices().size()); });
    return std::to_string(vertices);
}

float AutoQARuntimeProfilerInterface::GetRenderMs() {
    AutoQAFunctionCodeSampler* sampler = AutoQARuntimeProfiler::functionCodeSampler();
    if (!sampler) throw Error("the QA profiler has not started: call StartSample first");
    // The 0 only fills the record's frame id: the record is read here and dropped, not pushed to
    // the writer.
    const std::shared_ptr<AutoQAFunctionCodeRecord> sample = sampler->ExecuteSample(0);
    float milliseconds = 0;
    for (const AutoQAFunctionCodeInfo& info : sample->infos) {
        // Must equal the heading that ConstructEngineRenderRecordGroup registers; if the two
        // differ, nothing matches and the result is 0. Markers that did not run in the last frame
        // have no entry and add nothing.
        if (info.groupName == "渲染") milliseconds += info.costMs;
    }
    return milliseconds;
}

float AutoQARuntimeProfilerInterface::GetSampleFPS() {
    return AutoQARuntimeProfiler::fps();
}

void AutoQARuntimeProfilerInterface::ClearAssetBundleCache() {
    try {
        ResAssetCache::DictStrongCache().clear();
    } catch (const std::exception&) {
        // The cache is only a speed-up: failing to empty it changes nothing else.
    }
}

void AutoQARuntimeProfilerInterface::WriteLog(const std::string& path, const std::string& content) {
    if (path.empty()) throw Error("WriteLog needs a path");
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name such as "log.txt" has an empty parent path, so there is no folder to make.
    if (!folder.empty()) std::filesystem::create_directories(folder);
    ReplaceFile(path, content);
}

void AutoQARuntimeProfilerInterface::Describe(Class<AutoQARuntimeProfilerInterface>& type) {
    // Scripts find the functions by these strings, so changing one breaks its callers even though
    // the C++ still compiles.
    type.Constructor<>()
        .Function("StartSample", &StartSample, Names("param"))
        .Function("EndSample", &EndSample)
        .Function("EnterResourceTestScene", &EnterResourceTestScene)
        .Function("GetRelativeTextureMemoryCost", &GetRelativeTextureMemoryCost, Names("obj"))
        .Function("GetRelativeMeshMemoryCost", &GetRelativeMeshMemoryCost, Names("obj"))
        .Function("GetRelativeMeshVertexCount", &GetRelativeMeshVertexCount, Names("obj"))
        .Function("GetRenderMs", &GetRenderMs)
        .Function("GetSampleFPS", &GetSampleFPS)
        .Function("ClearAssetBundleCache", &ClearAssetBundleCache)
        .Function("WriteLog", &WriteLog, Names("path", "content"));
}

const Described<AutoQARuntimeProfilerInterface> kInterface("AutoQARuntimeProfilerInterface");

}  // namespace vorn
