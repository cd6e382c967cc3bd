/*
 * Keeps the loaded packages by name and decides when they are unloaded. Entering a package starts
 * a ticking routine if none is running, and each tick ages the idle entries and unloads those
 * marked earlier. Locks, references and revivals hold that back, while the explicit clearing calls
 * do not wait for age. The table, the set of temporary names and the routine live together in one
 * global Cache.
 */
#include "resources/loader/res_bundle_cache.h"

#include "resources/loader/res_bundle_load.h"
#include "resources/loader/res_coroutine.h"
#include "resources/loader/res_loader_imp.h"

namespace vorn {
namespace {

struct Cache {
    OrderedMap<std::string, BundleAsset> s_oDictStrongCache;
    std::set<std::string> m_Temporarys;
    Ref<RunningRoutine> ageing;
};

// The name must be cached, since the result of the lookup is used unchecked.
void Unload(const std::string& name, bool unloadAll) {
    auto& packages = Global<Cache>().s_oDictStrongCache;
    packages.Find(name)->Destory(unloadAll);
    packages.Remove(name);
}

// Works in two passes: the names are gathered first, so that the table does not change while it is
// walked.
void UnloadEach(auto isDue) {
    std::vector<std::string> due;
    for (auto& [name, package] : Global<Cache>().s_oDictStrongCache) {
        if (isDue(package)) due.push_back(name);
    }
    for (const std::string& name : due) {
        // The loading record goes with its package, but stays if a request still holds it or a
        // read is pending.
        ResBundleLoad::RecycleDB(name);
        Unload(name, false);
    }
}

bool IsIdle(const BundleAsset& package) {
    return package.HasUnRef() && !package.IsLock();
}

// True for one that was marked on an earlier tick.
bool Age(BundleAsset& package) {
    // With a life of 10 and steps of 1, ten idle ticks bring it to 0, the eleventh to -1, which
    // marks it, and the twelfth unloads it.
    if (package.IsZombie()) return true;
    if (IsIdle(package)) package.LifeCut(ResBundleCache::CUTSTEP);
    return false;
}

}  // namespace

BundleAsset::BundleAsset(std::string name, Ref<Package> bundle)
    : Bundle(std::move(bundle)),
      Name(std::move(name)),
      IsWhite(ResManifest::IsWhite(Name)),
      IsTemporary(ResManifest::IsTemporary(Name)) {
    Revive();
}

std::int16_t BundleAsset::AddRef() {
    // Takes back the mark but leaves Life as it is; only Revive refills it.
    _isZombie = false;
    return ChangeCount(1);
}

std::int16_t BundleAsset::CutRef() {
    return ChangeCount(-1);
}

void BundleAsset::Revive() {
    Life = IsWhite ? std::numeric_limits<float>::max() : LEFETIME;
    _isZombie = false;
}

void BundleAsset::LifeCut(float seconds) {
    if (!HasUnRef()) return;
    Life -= seconds;
    if (Life < 0) _isZombie = true;
}

bool BundleAsset::IsZombie() {
    if (_lock) Revive();
    return _isZombie;
}

void BundleAsset::Destory(bool unloadAll) {
    // The member is emptied first, so a second call finds nothing to unload.
    if (const Ref<Package> bundle = std::exchange(Bundle, nullptr)) bundle->Unload(unloadAll);
}

std::int16_t BundleAsset::ChangeCount(int change) {
    constexpr int kLargest = std::numeric_limits<std::int16_t>::max();
    if (!IsCounted()) return kLargest;
    // The count stops at zero, so a surplus cut is not owed by the next reference. At 40000 the
    // caller is told 32767, while RefCount keeps 40000.
    RefCount = std::max(RefCount + change, 0);
    return static_cast<std::int16_t>(std::min(RefCount, kLargest));
}

int ResBundleCache::PutToCache(const Ref<Package>& package, const std::string& name) {
    if (!package || name.empty()) return 0;
    auto& [packages, temporaries, ageing] = Global<Cache>();
    if (!ageing || ageing->IsDone()) ageing = ResCoroutine::StartCoroutine(CoroutineUpdate());

    if (!packages.TryAdd(name, BundleAsset(name, package))) Revive(name);
    if (packages.Find(name)->IsTemporary) temporaries.insert(name);
    return 1;
}

Ref<Package> ResBundleCache::GetFromCache(const std::string& name) {
    const BundleAsset* package = GetBundleAssetFromCache(name);
    return package ? package->Bundle : nullptr;
}

BundleAsset* ResBundleCache::GetBundleAssetFromCache(const std::string& name) {
    return Global<Cache>().s_oDictStrongCache.Find(name);
}

void ResBundleCache::Lock(const std::string& name) {
    if (BundleAsset* package = GetBundleAssetFromCache(name)) package->Lock();
}

void ResBundleCache::ReleaseLock(const std::string& name) {
    if (BundleAsset* package = GetBundleAssetFromCache(name)) package->ReleaseLock();
}

void ResBundleCache::Revive(const std::string& name) {
    if (BundleAsset* package = GetBundleAssetFromCache(name)) package->Revive();
}

void ResBundleCache::RemoveCache(const std::string& name, bool unloadAll) {
    BundleAsset* package = GetBundleAssetFromCache(name);
    if (!package) return;
    package->CutRef();
    // Tested after the cut, so the last reference counts as gone. White and temporary packages
    // keep no count, are never idle, and so stay.
    if (unloadAll && IsIdle(*package)) Unload(name, true);
}

void ResBundleCache::ChangeReferences(std::optional<std::string_view> package, RefOp op) {
    for (const std::string& name : *ResManifest::GetDeps(package)) {
        BundleAsset* cached = GetBundleAssetFromCache(name);
        if (cached) op == RefOp::Add ? cached->AddRef() : cached->CutRef();
    }
}

void ResBundleCache::ClearTemporarys() {
    // A name leaves the set once its package is unloaded or is found to be gone already; a locked
    // one is kept for the next call.
    std::erase_if(Global<Cache>().m_Temporarys, [](const std::string& name) {
        const BundleAsset* package = GetBundleAssetFromCache(name);
        if (package && package->IsLock()) return false;
        if (package) Unload(name, false);
        return true;
    });
}

void ResBundleCache::ForceClearUnref() {
    UnloadEach(&IsIdle);
}

const OrderedMap<std::string, BundleAsset>& ResBundleCache::DictStrongCache() {
    return Global<Cache>().s_oDictStrongCache;
}

const std::set<std::string>& ResBundleCache::BundleTemporarys() {
    return Global<Cache>().m_Temporarys;
}

Routine ResBundleCache::CoroutineUpdate() {
    for (WaitSeconds tick(CUTSTEP);;) {
        co_await tick;
        // Ticks that fall while the loader is working are skipped and not made up later, so no
        // package ages during that time.
        if (!ResLoaderImp::b_working) UnloadEach(&Age);
    }
}

}  // namespace vorn
