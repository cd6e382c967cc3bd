/*
 * Opens a scene for a request, with its packages or without. CRLoadLevel waits for the packages,
 * takes references on them while the scene opens, and hands over to OpenScene; the editor variant
 * goes to OpenScene directly. The inner routines write their outcome into a local of the outer
 * one, which awaits them and so outlives them. End then turns that outcome into a failure or a
 * success.
 */
#include "resources/loader/res_level_imp.h"

#include "base/scope_exit.h"
#include "base/text.h"
#include "content/paths.h"
#include "content/scene_loader.h"
#include "resources/loader/res_bundle_load.h"
#include "resources/loader/res_call_back.h"
#include "resources/res_load.h"

namespace vorn {
namespace {

Routine OpenScene(Ref<AsyncLoadResult> request, std::string scene, AsyncLoadError& outcome) {
    const LoadSceneMode mode = request->loadSceneAdditive ? LoadSceneMode::Additive : LoadSceneMode::Single;
    // Set in advance, so that each early return and each refused load reports it; only the last
    // line replaces it.
    outcome = AsyncLoadError::NotLevel;
    // Nothing is unloaded for the sake of a scene that is not there.
    if (!request->needUnloadSceneName.empty() && SceneLoader::Exists(scene)) {
        const Ref<SceneOperation> unload = SceneLoader::UnloadAsync(request->needUnloadSceneName);
        co_await unload;
        // When the old scene could not be unloaded, the new one is not loaded either.
        if (!unload || unload->Failed()) co_return;
    }

    const Ref<SceneOperation> load = SceneLoader::LoadAsync(scene, mode);
    // Polled frame by frame instead of awaited, so that progress can be reported. A null operation
    // skips the loop and keeps NotLevel.
    while (load && !load->IsDone()) {
        ResCallBack::CallProgress(*request, load->Progress());
        co_await NextFrame();
    }
    if (load && !load->Failed()) outcome = AsyncLoadError::OK;
}

Routine OpenSceneWithPackages(Ref<AsyncLoadResult> request, AsyncLoadError& outcome) {
    const std::string name = request->m_strAssetName;
    const std::string path = ResLevelImp::GetScenePath(name);
    const std::optional<std::string> package(ResManifest::GetBundlePath(path));

    ResBundleLoad::Records records;
    // Declared before any loading starts, so the holds are released on each way out, also when the
    // routine is destroyed while it waits.
    const ScopeExit release([&] { ResBundleLoad::ReleaseBundleLockBatch(records); });
    ResBundleLoad::StartAll(ResManifest::GetDeps(package), false, records);
    for (std::size_t index = 0; index < records.size(); ++index) {
        const ResBundleLoadingInfo& record = *records[index];
        // With four packages this reports 0, 0.25, 0.5 and 0.75; the scene's own progress is
        // reported after that.
        ResCallBack::CallProgress(*request, static_cast<float>(index) / records.size());
        while (record.m_eStatus == ResLoadingStatus::E_LOADING) co_await NextFrame();
        // The cache entry decides here and not the status, which only goes into the log.
        if (ResBundleCache::HasCache(record.m_strBundleName)) continue;

        Log::Error("LoadDepBundle failed: asset[{}], bundle[{}], status[{}]]", name, record.m_strBundleName,
                   NameOf(record.m_eStatus));
        outcome = AsyncLoadError::LoadDepABFailed;
        co_return;
    }

    ResLevelImp::MapToBundle(package, ResLevelImp::RefOp::Add);
    // Guards run in reverse order, so the references are cut first and the locks released after.
    // Until then the locks keep the packages from being idle.
    const ScopeExit cut([&] { ResLevelImp::MapToBundle(package, ResLevelImp::RefOp::Cut); });
    // Its path tells it from a scene of the same name in another folder.
    const std::string scene(package ? path : WithoutExtension(FileNameOf(name)));
    co_await OpenScene(request, scene, outcome);
}

void End(AsyncLoadResult& request, AsyncLoadError outcome) {
    if (outcome != AsyncLoadError::OK) return ResLoad::FailRequest(request, outcome);
    request.MarkSucceeded();
    ResLoad::CallNextFrameFinish(request);
}

}  // namespace

std::string ResLevelImp::GetScenePath(std::string_view name) {
    // "City/Night" gives "assets/scenes/city/night" followed by the scene extension.
    return fmt::format("assets/scenes/{}{}", ToLower(name), SceneLoader::kExtension);
}

Routine ResLevelImp::CRLoadLevel(Ref<AsyncLoadResult> request) {
    const ResLoad::InFlight inFlight;
    AsyncLoadError outcome{};
    co_await OpenSceneWithPackages(request, outcome);
    // A failed load never reports completion.
    if (outcome == AsyncLoadError::OK) ResCallBack::CallProgress(*request, 1);
    End(*request, outcome);
}

Routine ResLevelImp::CRLoadLevelEditor(Ref<AsyncLoadResult> request) {
    const ResLoad::InFlight inFlight;
    request->m_oAssetObject = nullptr;
    if (!request->needUnloadSceneName.empty()) Log::Error(request->needUnloadSceneName);
    AsyncLoadError outcome{};
    co_await OpenScene(request, GetScenePath(request->m_strAssetName), outcome);
    End(*request, outcome);
}

}  // namespace vorn
