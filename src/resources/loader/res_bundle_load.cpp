/*
 * Keeps one record for each package name and drives its read. A request takes a hold on the
 * record; then a cached package is locked and revived, a pending read is joined, a failed record
 * is returned as it is, and otherwise a routine opens the file. Each read that runs to its end
 * passes through Settle, which fills the package cache and sets the status. Releasing the last
 * hold unlocks the cache entry.
 */
#include "resources/loader/res_bundle_load.h"

#include "base/game_time.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "resources/loader/res_bundle_cache.h"
#include "resources/loader/res_coroutine.h"

namespace vorn {
namespace {

using enum ResLoadingStatus;

struct Loadings {
    TextMap<Ref<ResBundleLoadingInfo>> s_oBundleLoadingDB;
};

// Nothing when it throws.
auto Attempt(auto open) -> decltype(open()) {
    try {
        return open();
    } catch (const std::exception& exception) {
        Log::Error("CRLoadBundle: load exception: {}", exception.what());
        return nullptr;
    }
}

Ref<Package> Reported(const Ref<Package>& package, std::string_view name) {
    if (!package) Log::Error("LoadFromFileAsync 空bundle: {}", name);
    return package;
}

}  // namespace

void ResBundleLoadingInfo::Reset() {
    m_eStatus = E_NONE;
    m_strBundleName.clear();
    m_oLoadingCoroutine = nullptr;
    m_iLocker = 0;
    m_abr = nullptr;
}

Ref<ResBundleLoadingInfo> ResBundleLoad::StartBundleLoadingCoroutine(const std::string& name, bool isSync) {
    Ref<ResBundleLoadingInfo>& known = Global<Loadings>().s_oBundleLoadingDB[name];
    if (!known) known = ResBundleLoadingInfo::GetNewObject();
    // An own reference, because the steps below may change the table that `known` points into.
    const Ref<ResBundleLoadingInfo> record = known;
    record->m_strBundleName = name;
    record->m_isSync = isSync;
    // The hold is taken before any return, so each caller owes exactly one release. It must also
    // precede the read: a synchronous one settles inside StartCoroutine, and Settle looks at this
    // count.
    ++record->m_iLocker;
    if (record->m_eStatus == E_LOADING || record->m_eStatus == E_FAIL || ReviveBundle(*record)) return record;

    const Ref<RunningRoutine> reading = ResCoroutine::StartCoroutine(CRLoadBundleImplement(record));
    // A routine that ended inside the call has already cleared this field through Settle, and
    // storing it now would keep a finished routine.
    if (!reading->IsDone()) record->m_oLoadingCoroutine = reading;
    return record;
}

void ResBundleLoad::StartAll(const PackageList& packages, bool isSync, Records& records) {
    if (!packages) return;
    for (const std::string& name : *packages) {
        if (!name.empty()) records.push_back(StartBundleLoadingCoroutine(name, isSync));
    }
}

void ResBundleLoad::FinishRead(ResBundleLoadingInfo& record) {
    // Emptying m_abr first tells the routine that awaits this read that it has been dealt with, so
    // the package is not settled twice.
    const Ref<PackageOperation> read = std::exchange(record.m_abr, nullptr);
    if (!read) return;
    read->Finish();
    Settle(record, Reported(read->Result(), record.m_strBundleName));
}

void ResBundleLoad::ReleaseBundleLockBatch(const Records& records) {
    std::ranges::for_each(records, &ReleaseBundleLock);
}

void ResBundleLoad::ReleaseBundleLock(const Ref<ResBundleLoadingInfo>& record) {
    if (record) DoReleaseBundleLock(*record);
}

void ResBundleLoad::RecycleDB(const std::string& name) {
    auto& records = Global<Loadings>().s_oBundleLoadingDB;
    const auto found = records.find(name);
    if (found == records.end() || found->second->m_iLocker > 0 || found->second->m_abr) return;
    ResBundleLoadingInfo::ReturnToQueue(*found->second);
    records.erase(found);
}

void ResBundleLoad::CheckLoadBundleTimeout(int line, int& count, std::string_view assetPath,
                                           std::string_view depPath, float startTime) {
    constexpr double kPatience = 5;
    constexpr int kLastReport = 5;
    const double used = Time::RealTime() - startTime;
    if (used <= kPatience || count > kLastReport) return;
    ++count;
    Log::Error("CheckLoadBundleTimeout: Line[{}], path[{}], dep[{}], tused[{}]", line, assetPath, depPath,
               std::round(used * 1000) / 1000);
}

bool ResBundleLoad::ReviveBundle(ResBundleLoadingInfo& record) {
    // A record that was E_OK can get past here too, if its package has left the cache; it is then
    // read again.
    if (!ResBundleCache::HasCache(record.m_strBundleName)) return false;
    record.m_eStatus = E_OK;
    ResBundleCache::Lock(record.m_strBundleName);
    ResBundleCache::Revive(record.m_strBundleName);
    return true;
}

Routine ResBundleLoad::CRLoadBundleImplement(Ref<ResBundleLoadingInfo> record) {
    const std::string name = record->m_strBundleName;
    record->m_eStatus = E_LOADING;
    // Nothing is awaited on this branch, so the package is settled before the caller gets its
    // record back.
    if (record->m_isSync) {
        co_return Settle(*record,
                         Reported(Attempt([&] { return Package::Open(ResManifest::FileOf(name)); }), name));
    }

    const Ref<PackageOperation> read =
        Attempt([&] { return PackageOperation::Start(ResManifest::FileOf(name)); });
    if (!read) {
        Log::Error("LoadFromFileAsync 失败: {}", name);
        co_return Settle(*record, nullptr);
    }
    record->m_abr = read;
    // Should the routine be stopped, the next request reads again.
    const ScopeExit abandon([&] {
        // After a normal end m_abr is empty or belongs to a newer read, and the guard changes
        // nothing.
        if (record->m_abr != read) return;
        record->m_abr = nullptr;
        record->m_eStatus = E_NONE;
    });
    co_await read;
    // A synchronous request may have finished it, and the record may serve another package by now.
    if (record->m_abr == read) FinishRead(*record);
}

void ResBundleLoad::Settle(ResBundleLoadingInfo& record, const Ref<Package>& package) {
    const bool held = record.m_iLocker > 0;
    ResBundleCache::PutToCache(package, record.m_strBundleName);
    if (held) ResBundleCache::Lock(record.m_strBundleName);
    record.m_oLoadingCoroutine = nullptr;
    // If every request let go during the read, the package is cached but not locked, and the
    // record returns to E_NONE instead of E_OK.
    record.m_eStatus = !package ? E_FAIL : held ? E_OK : E_NONE;
}

void ResBundleLoad::DoReleaseBundleLock(ResBundleLoadingInfo& record) {
    // With three holders the first two releases end here, and the third unlocks the package.
    if (--record.m_iLocker > 0) return;
    record.m_iLocker = 0;
    ResBundleCache::ReleaseLock(record.m_strBundleName);
    // Only E_OK is taken back. E_FAIL has to last, and E_LOADING still belongs to a pending read.
    if (record.m_eStatus == E_OK) record.m_eStatus = E_NONE;
}

}  // namespace vorn
