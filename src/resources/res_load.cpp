/*
 * Picks the way an asset or level request is served and takes it to its end. LoadAsset tries the
 * shipped resources or the cache first, and otherwise parks the request, queues it or starts a
 * load routine. Success goes through CallNextFrameFinish and failure through FailRequest. OnFinish
 * then either starts a collection or lets the serial queue go on. UnloadUnusedAssets sets
 * m_PrepareGC, which diverts new asynchronous loads into Parked until Collect clears it and starts
 * them.
 */
#include "resources/res_load.h"

#include "base/game_time.h"
#include "content/paths.h"
#include "content/resources.h"
#include "graphics/sprite.h"
#include "resources/loader/name_copy.h"
#include "resources/loader/res_asset_cache.h"
#include "resources/loader/res_call_back.h"
#include "resources/loader/res_coroutine.h"
#include "resources/loader/res_level_imp.h"
#include "resources/loader/res_loader_imp.h"
#include "resources/res_const.h"
#include "resources/res_utils.h"

namespace vorn {
namespace {

// Requests held back while m_PrepareGC is set. Collect takes both lists at once.
struct Parked {
    std::vector<Ref<AsyncLoadResult>> m_cacheAssetsReq;
    std::vector<Ref<AsyncLoadResult>> m_cacheLevelReq;
};

// An image is cached as whichever of the two was asked for first.
Ref<EngineObject> AsWanted(const Ref<EngineObject>& asset, const Type& wanted) {
    // A cached texture that is wanted as a sprite gets a new one over the whole image: 64 by 32
    // pixels give the rectangle 0, 0, 64, 32. The cache keeps the texture, so the next such
    // request makes another sprite.
    if (const auto texture = wanted == TypeOf<Sprite>() ? asset.As<Texture2D>() : nullptr) {
        const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        return New<Sprite>(*texture, whole, Vector2());
    }
    if (const auto sprite = wanted == TypeOf<Texture2D>() ? asset.As<Sprite>() : nullptr) {
        return sprite->GetTexture();
    }
    return ResUtils::MapBundleObject(asset, wanted);
}

// The request is taken by value, so the routine holds a reference to it while it waits for the
// next frame.
Routine FinishNextFrame(Ref<AsyncLoadResult> request) {
    co_await NextFrame();
    ResCallBack::CallFinish(*request);
}

Routine StepNextFrame() {
    co_await NextFrame();
    ResLoad::OnFinish();
}

}  // namespace

Ref<AsyncLoadResult> ResLoad::LoadAsset(const Ref<AsyncLoadResult>& request) {
    if (!ResConst::UseAssetBundle) {
        LoadFromResources(request);
        return request;
    }
    // The cache comes before the checks below, so a cached asset is served even while a collection
    // is due.
    if (GetCache(*request)) return request;

    request->m_iFromeCache = 0;
    if (m_PrepareGC && !request->m_isSync) {
        Global<Parked>().m_cacheAssetsReq.push_back(request);
    } else if (ResLoaderImp::b_working && !request->m_isParallel && !request->m_isSync) {
        // Only requests that are neither parallel nor synchronous wait their turn. With b_working
        // set, a parallel request still gets a routine of its own.
        ResLoaderImp::Enqueue(request);
    } else {
        ResCoroutine::StartCoroutine(ResLoaderImp::CRLoadAssetImplement(request));
    }
    return request;
}

Ref<AsyncLoadResult> ResLoad::AsyncLoadLevel(const Ref<AsyncLoadResult>& request) {
    if (!ResConst::UseAssetBundle) {
        ResCoroutine::StartCoroutine(ResLevelImp::CRLoadLevelEditor(request));
    } else if (m_PrepareGC) {
        Global<Parked>().m_cacheLevelReq.push_back(request);
    } else {
        ResCoroutine::StartCoroutine(ResLevelImp::CRLoadLevel(request));
    }
    return request;
}

bool ResLoad::GetCache(AsyncLoadResult& request) {
    Ref<EngineObject> asset;
    // A negative result means a miss. The lookup uses the lower-case name, while the request keeps
    // its own spelling.
    if (ResAssetCache::GetFromCache(&asset, NameCopy::InLowerCase(request.m_strAssetName)) < 0) return false;
    request.m_iFromeCache = 1;
    // True even though the request failed, because it has ended. With false, LoadAsset would load
    // it again and end it twice.
    if (!TakeResult(request, asset)) return true;
    request.MarkSucceeded();
    ResCallBack::CallProgress(request);
    CallNextFrameFinish(request);
    return true;
}

bool ResLoad::TakeResult(AsyncLoadResult& request, const Ref<EngineObject>& asset) {
    request.m_oAssetObject = AsWanted(asset, request.WantedType());
    if (request.m_oAssetObject) return true;
    Log::Error("没有找到Asset，{}有问题！！！！", request.m_strAssetName);
    FailRequest(request, AsyncLoadError::LoadDepAssetFailed);
    return false;
}

// A synchronous request that succeeds within its own call gets its finish callback a frame later,
// so the caller has the request in hand by then. Without a callback there is nothing to put off,
// and the loader moves on directly.
void ResLoad::CallNextFrameFinish(AsyncLoadResult& request) {
    if (!request.fnCBFinish) {
        EndsInCall(request) ? OnFinishInCall() : OnFinish();
    } else if (EndsInCall(request)) {
        ResCoroutine::StartCoroutine(FinishNextFrame(request));
    } else {
        ResCallBack::CallFinish(request);
    }
}

void ResLoad::FailRequest(AsyncLoadResult& request, AsyncLoadError error, std::string text, bool logError) {
    // Copied because the log line comes after CallFail, and by then the pooled request may have
    // been reset for another use.
    const std::string name = request.m_strAssetName;
    request.m_bIsDone = true;
    request.m_eError = error;
    request.m_strError = text;
    request.m_oAssetObject = nullptr;
    ResCallBack::CallFail(request);
    if (logError && ResConst::s_bEnableNotFindErrorLog) {
        Log::Error("AsyncLoadAsset failed, asset[{}], ex[{}]", name, text);
    }
}

void ResLoad::FailRequest(AsyncLoadResult& request, AsyncLoadError error) {
    FailRequest(request, error, NameOf(error));
}

void ResLoad::OnFinish() {
    if (m_PrepareGC) {
        // The serial queue is not advanced here. Collect does that when it is done.
        ResCoroutine::StartCoroutine(Collect());
    } else {
        ResLoaderImp::OnFinish();
    }
}

void ResLoad::OnFinishNextFrame() {
    RunningRoutine::Start(StepNextFrame());
}

void ResLoad::OnFinishInCall() {
    ResLoaderImp::HasQueued() ? OnFinishNextFrame() : OnFinish();
}

bool ResLoad::EndsInCall(const AsyncLoadResult& request) {
    // A synchronous request started in frame 120 ends in its call if this is asked in frame 120,
    // but no longer in frame 121.
    return request.m_isSync && request.m_lLoadFrameNum == Time::FrameCount();
}

void ResLoad::UnloadUnusedAssets() {
    m_PrepareGC = true;
    // With a load routine still running, the collection is left to the OnFinish that follows the
    // end of a request.
    if (s_inFlight == 0) OnFinish();
}

void ResLoad::UnloadAsset(std::string_view name, bool unloadAll) {
    if (ResConst::UseAssetBundle) ResLoaderImp::UnloadAsset(name, unloadAll);
}

void ResLoad::UnloadBundle(std::string_view name, bool unloadAll) {
    if (ResConst::UseAssetBundle) ResLoaderImp::UnloadBundle(name, unloadAll);
}

void ResLoad::ClearBundleTemporarys() {
    if (ResConst::UseAssetBundle) ResLoaderImp::ClearBundleTemporarys();
}

Routine ResLoad::MyResourcesLoad(const Type& type, std::string name, Objects& list, bool useEditor) {
    const auto report = [&](const char* why) {
        Log::Error("MyResourcesLoad failed, asset[{}], ex[{}]", name, why);
    };
    // An empty list is how the caller learns of a failure, so earlier contents must not remain.
    list.clear();
    co_await EndOfFrame();
    // Only an editor could read the project's own files.
    if (useEditor) co_return report("Async return null");

    // Resource names carry no extension: "ui/icon.png" is asked for as "ui/icon".
    const Ref<AssetOperation> load = Resources::LoadAsync(std::string(WithoutExtension(name)), type);
    co_await load;
    if (!load->Result()) co_return report("return null");
    list.push_back(load->Result());
}

// False has two outcomes. An empty name leaves an error in the request, while a sprite from the
// atlas folder gets an error picture as its asset and no error code. A texture from the same
// folder passes.
bool ResLoad::CheckAssets(AsyncLoadResult& request) {
    if (request.m_strAssetName.empty()) {
        Log::Error(" 不合法! m_strAssetName 为null or 空字符串");
        request.m_eError = AsyncLoadError::StrAssetNameIsNullOrEmpty;
        return false;
    }
    if (request.WantedType() == TypeOf<Sprite>() &&
        request.m_strAssetName.find("ui/atlas") != std::string::npos) {
        Log::Error("{} 不合法! 不能在图集中加载资源", request.m_strAssetName);
        request.m_oAssetObject = Resources::Load<Sprite>("Sprite/Error");
        return false;
    }
    return true;
}

void ResLoad::LoadFromResources(const Ref<AsyncLoadResult>& request) {
    if (!request->m_isSync) {
        ResCoroutine::StartCoroutine(CRLoadAssetEditor(request));
        return;
    }
    request->m_oAssetObject =
        Resources::Load(WithoutExtension(request->m_strAssetName), request->WantedType());
    request->MarkSucceeded();
    // Set after MarkSucceeded, so a missing asset still ends through the finish path, with no
    // asset and this error code.
    if (!request->m_oAssetObject) request->m_eError = AsyncLoadError::AssetNotExist;
    CallNextFrameFinish(*request);
}

Routine ResLoad::CRLoadAssetEditor(Ref<AsyncLoadResult> request) {
    // Counts as running until the routine's frame is destroyed, on failure as well as on success.
    const InFlight inFlight;
    ResCallBack::CallProgress(*request);
    Objects loaded;
    // The list lives in this routine's frame, so it outlasts the inner routine that fills it by
    // reference.
    co_await MyResourcesLoad(request->WantedType(), request->m_strAssetName, loaded, true);
    if (loaded.empty()) {
        co_return FailRequest(*request, AsyncLoadError::EditorLoadFailed, "editor asset load failed");
    }

    request->m_oAssetObject = loaded.front();
    request->MarkSucceeded();
    CallNextFrameFinish(*request);
}

Routine ResLoad::Collect() {
    co_await Resources::UnloadUnusedAssets();
    m_PrepareGC = false;
    // Taken out in one step, so a request parked by a callback during the loops below goes into a
    // fresh list and does not disturb them.
    const Parked parked = std::exchange(Global<Parked>(), {});
    for (const auto& request : parked.m_cacheAssetsReq) {
        // Started directly, without passing through LoadAsset and its cache check a second time.
        ResCoroutine::StartCoroutine(ResLoaderImp::CRLoadAssetImplement(request));
    }
    for (const auto& request : parked.m_cacheLevelReq) {
        ResCoroutine::StartCoroutine(ResLevelImp::CRLoadLevel(request));
    }
    // Makes up for the step that OnFinish left out when it started the collection.
    ResLoaderImp::OnFinish();
}

}  // namespace vorn
