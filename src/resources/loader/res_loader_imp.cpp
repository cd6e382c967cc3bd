/*
 * Loads the asset that a request names, and starts the next queued request when one ends.
 * CRLoadAssetImplement lowers the name and calls Obtain, which shares one record among the
 * requests for the same asset: the first runs an AssetLoad, and the others wait for its result.
 * AssetLoad waits for the packages, then takes the asset from the asset cache or from its own
 * package. Results and failures go out through ResLoad. The records, the queue and the counter of
 * due steps are global, and b_working stops packages from ageing meanwhile.
 */
#include "resources/loader/res_loader_imp.h"

#include <queue>

#include "base/scope_exit.h"
#include "base/text.h"
#include "resources/loader/res_asset_cache.h"
#include "resources/loader/res_asset_load.h"
#include "resources/loader/res_bundle_cache.h"
#include "resources/loader/res_call_back.h"
#include "resources/loader/res_coroutine.h"
#include "resources/res_load.h"
#include "resources/res_utils.h"

namespace vorn {
namespace {

using enum ResLoadingStatus;
using enum AsyncLoadResult::AsyncLoadStatus;

// What the requests for one asset share.
struct ResAssetLoadingInfo {
    // The result is for those who waited for it. Later requests find it in the asset cache.
    void ReleaseLock() {
        // With three requests on one asset, the first two releases end here and the third drops
        // the result. E_FAIL is kept, so later requests for this asset fail without a new load.
        if (--m_iLocker > 0 || m_eStatus == E_FAIL) return;
        m_eStatus = E_NONE;
        m_oAssetObj = nullptr;
    }

    ResLoadingStatus m_eStatus = E_NONE;
    std::string m_strAssetPath;
    Ref<EngineObject> m_oAssetObj;
    int m_iLocker = 0;
};

// The working set of one load.
struct ResLoadAssetParam final : Object, Pooled<ResLoadAssetParam, 128> {
    static constexpr int s_iMaxDependCount = 256;

    // Clearing a vector keeps its capacity, so a pooled set allocates again only for a load with
    // more than 256 packages.
    ResLoadAssetParam() { oListStartedBundleTask.reserve(s_iMaxDependCount); }

    // Drops the references, so that a set waiting in the pool keeps no record and no asset alive.
    void Reset() {
        oListStartedBundleTask.clear();
        oListWaitingLoad.clear();
    }

    ResBundleLoad::Records oListStartedBundleTask;
    ResAssetLoad::Slots oListWaitingLoad;
};

struct Loads {
    TextMap<ResAssetLoadingInfo> s_oAssetLoadingDB;
    std::queue<Ref<AsyncLoadResult>> s_LoadQueuer;
    int stepsDue = 0;
};

struct Failure {
    AsyncLoadError error = AsyncLoadError::LoadThisAssetFailed;
    // Follows `error` unless it is given, which relies on the order of the members. With only
    // `.text` set, the request fails with LoadThisAssetFailed but shows the other name.
    AsyncLoadError text = error;
};

// Brings an asset from its packages into the asset cache. It works from a copy of what the request asks for,
// because the callbacks may write to the record.
class AssetLoad {
public:
    AssetLoad(AsyncLoadResult& request, ResAssetLoadingInfo& info)
        : m_request(request),
          m_info(info),
          m_ownPackage(request.m_strBundlePath),
          m_packages(request.m_oDependList),
          m_type(ResUtils::MapToBundleType(request.WantedType())),
          m_isSync(request.m_isSync) {
        // Set before the first wait, so that a request arriving in between waits instead of
        // loading the asset a second time. The record is held by reference throughout, so its
        // entry must stay in the table until this object is gone.
        m_info.m_eStatus = E_LOADING;
    }
    AssetLoad(const AssetLoad&) = delete;

    // Also when the routine is stopped, and then another request may try.
    ~AssetLoad() {
        if (m_info.m_eStatus == E_LOADING) m_info.m_eStatus = E_NONE;
        // The packages stay locked up to here, which is after the asset has been loaded from them
        // and put into its cache.
        ResBundleLoad::ReleaseBundleLockBatch(m_work->oListStartedBundleTask);
        ResLoadAssetParam::ReturnToQueue(*m_work);
    }

    Routine Run(Failure& failure) {
        ResCallBack::CallProgress(*m_request, 0);
        if (!m_ownPackage) co_return Fail(failure, {.text = AsyncLoadError::bundleMapUnFound});

        m_request->RecordLoadBundle(START);
        co_await LoadPackages();
        m_request->RecordLoadBundle(END);
        // Unset when the asset's own package is not in the cache, or is not among the packages
        // that the request lists.
        if (!m_ownRecord) co_return Fail(failure, {});

        m_request->RecordLoadAsset(START);
        co_await LoadAsset();
        if (!m_info.m_oAssetObj) {
            Log::Error("没有找到Asset，{}有问题！！！！", m_info.m_strAssetPath);
            co_return Fail(failure, {AsyncLoadError::LoadDepAssetFailed});
        }
        m_request->RecordLoadAsset(END);
        // Comes last: waiting requests go on when the status leaves E_LOADING, and must then find
        // the object in place.
        m_info.m_eStatus = E_OK;
    }

private:
    void Fail(Failure& failure, Failure why) const {
        m_info.m_eStatus = E_FAIL;
        failure = why;
    }

    // Each package is a step, and the asset is the last.
    void ReportStep(std::size_t step) const {
        // With three packages the steps are 0, 0.25 and 0.5, and 0.75 for the asset. The final 1
        // is reported by CRLoadAssetImplement.
        ResCallBack::CallProgress(*m_request,
                                  static_cast<float>(step) / (m_work->oListStartedBundleTask.size() + 1));
    }

    Routine LoadPackages() {
        auto& records = m_work->oListStartedBundleTask;
        // All reads are started before the first is waited for, so that they can overlap.
        ResBundleLoad::StartAll(m_packages, m_isSync, records);
        for (std::size_t index = 0; index < records.size(); ++index) {
            ResBundleLoadingInfo& record = *records[index];
            ReportStep(index);
            // The package may be in the middle of an asynchronous read that another request began.
            // Finishing it here settles the record, so the loop below does not wait a frame.
            if (m_isSync) ResBundleLoad::FinishRead(record);
            while (record.m_eStatus == E_LOADING) co_await NextFrame();

            // A dependency that is missing is only logged, and the load goes on. A missing own
            // package leaves m_ownRecord unset, and that ends the load in Run.
            if (!ResBundleCache::HasCache(record.m_strBundleName)) {
                Log::Error("LoadDepBundle failed: asset[{}], bundle[{}], status[{}]", m_info.m_strAssetPath,
                           record.m_strBundleName, NameOf(record.m_eStatus));
            } else if (record.m_strBundleName == m_ownPackage) {
                m_ownRecord = record;
            }
        }
    }

    Routine LoadAsset() {
        const std::string& path = m_info.m_strAssetPath;
        ReportStep(m_work->oListStartedBundleTask.size());
        // The asset may have entered the cache while the packages were being read.
        if (ResAssetCache::GetFromCache(&m_info.m_oAssetObj, path) > 0) co_return;

        auto& slots = m_work->oListWaitingLoad;
        // The slot must exist before the load, which writes by index. The list belongs to m_work
        // and so outlives the awaited routine.
        slots.resize(1);
        if (m_isSync) {
            ResAssetLoad::LoadAssetSyncFromBundle(*m_ownRecord, path, m_type, slots, 0);
        } else {
            co_await ResAssetLoad::CRLoadAssetAsyncFromBundle(m_ownRecord, path, m_type, slots, 0);
        }
        m_info.m_oAssetObj = slots.front();
        ResAssetCache::PutToCache(slots.front(), path);
    }

    const Ref<AsyncLoadResult> m_request;
    ResAssetLoadingInfo& m_info;
    const std::optional<std::string> m_ownPackage;
    const PackageList m_packages;
    const Type& m_type;
    const bool m_isSync;
    const Ref<ResLoadAssetParam> m_work = ResLoadAssetParam::GetNewObject();
    Ref<ResBundleLoadingInfo> m_ownRecord;
};

// Waits for another request's load of the asset, or else loads it.
Routine Obtain(Ref<AsyncLoadResult> request, Ref<EngineObject>& asset, Failure& failure) {
    ResAssetLoadingInfo& info = Global<Loads>().s_oAssetLoadingDB[request->m_strAssetName];
    info.m_strAssetPath = request->m_strAssetName;
    ++info.m_iLocker;
    const ScopeExit release([&] { info.ReleaseLock(); });

    while (info.m_eStatus == E_LOADING) co_await NextFrame();
    // A request that waited in vain returns no asset and leaves `failure` at its defaults, so it
    // gets the general error and not the loader's own.
    if (info.m_eStatus == E_FAIL) co_return;
    // The result that was waited for may have been unloaded since.
    if (info.m_oAssetObj) {
        request->m_iFromeCache = 1;
    } else {
        AssetLoad load(*request, info);
        co_await load.Run(failure);
    }
    // Copied out before the guard above runs, because the last release empties the record.
    asset = info.m_oAssetObj;
}

void StartNextInQueue() {
    auto& queue = Global<Loads>().s_LoadQueuer;
    if (queue.empty()) {
        // With nothing left to load, the packages may age again.
        ResLoaderImp::b_working = false;
        return;
    }
    const Ref<AsyncLoadResult> request = std::move(queue.front());
    queue.pop();
    // A request that the cache can serve needs no routine. This call comes from inside a step, so
    // it only adds to the count of due steps.
    if (ResLoad::GetCache(*request)) return ResLoaderImp::OnFinish();
    ResCoroutine::StartCoroutine(ResLoaderImp::CRLoadAssetImplement(request));
}

}  // namespace

Routine ResLoaderImp::CRLoadAssetImplement(Ref<AsyncLoadResult> request) {
    const ResLoad::InFlight inFlight;
    b_working = true;
    request->m_iFromeCache = 0;
    // The records and the asset cache go by lower-case names, so "Hero" and "hero" share one load.
    request->m_strAssetName = ToLower(request->m_strAssetName);

    Ref<EngineObject> asset;
    Failure failure;
    co_await Obtain(request, asset, failure);
    if (!asset) co_return FailRequest(*request, failure.error, NameOf(failure.text));
    // When the result is not taken, the routine ends without reporting completion or success.
    if (!ResLoad::TakeResult(*request, asset)) co_return;

    ResCallBack::CallProgress(*request, 1);
    request->MarkSucceeded();
    if (request->m_iFromeCache == 0) b_working = false;
    ResLoad::CallNextFrameFinish(*request);
}

void ResLoaderImp::FailRequest(AsyncLoadResult& request, AsyncLoadError error, std::string text,
                               bool logError) {
    ResLoad::FailRequest(request, error, std::move(text), logError);
}

void ResLoaderImp::Enqueue(const Ref<AsyncLoadResult>& request) {
    Global<Loads>().s_LoadQueuer.push(request);
}

bool ResLoaderImp::HasQueued() {
    return !Global<Loads>().s_LoadQueuer.empty();
}

// A request that ends at once asks for the next step from inside this one. Those steps run in turn, so that a
// long queue does not nest as deep as it is long.
void ResLoaderImp::OnFinish() {
    int& stepsDue = Global<Loads>().stepsDue;
    // A nested call raises the count from 1 to 2 and returns. The outer loop then lowers it to 1
    // and runs that step itself. The count must get back to 0, or later calls would all return
    // here.
    if (++stepsDue > 1) return;
    for (; stepsDue > 0; --stepsDue) Guarded(&StartNextInQueue);
}

void ResLoaderImp::UnloadAsset(std::string_view name, bool unloadAll) {
    // Lowered to match the names under which assets are cached.
    ResAssetCache::RemoveCache(ToLower(name), unloadAll);
}

void ResLoaderImp::UnloadBundle(std::string_view name, bool unloadAll) {
    ResBundleCache::RemoveCache(ToLower(name), unloadAll);
}

void ResLoaderImp::ClearBundleTemporarys() {
    ResBundleCache::ClearTemporarys();
}

}  // namespace vorn
