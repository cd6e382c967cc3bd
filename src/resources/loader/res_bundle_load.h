// Reads each package once, however many requests need it at the same time, and hands it to the package cache.
// The entry there is locked for as long as a request holds the package. One that has failed stays failed.
#pragma once

#include "content/package.h"
#include "resources/async_load_result.h"

namespace vorn {

class ResBundleLoadingInfo final : public Object, public Pooled<ResBundleLoadingInfo, 256> {
public:
    void Reset();

    // That of the last request to start or join it.
    bool m_isSync = false;
    ResLoadingStatus m_eStatus = ResLoadingStatus::E_NONE;
    std::string m_strBundleName;
    Ref<RunningRoutine> m_oLoadingCoroutine;
    // How many requests hold it.
    int m_iLocker = 0;
    // The asynchronous read, while it is pending.
    Ref<PackageOperation> m_abr;
};

class ResBundleLoad {
public:
    using Records = std::vector<Ref<ResBundleLoadingInfo>>;

    ResBundleLoad() = delete;

    // Starts or joins the package's loading. The caller holds the record, and releases it once.
    static Ref<ResBundleLoadingInfo> StartBundleLoadingCoroutine(const std::string& name, bool isSync);
    // That for each package, adding their records to the list.
    static void StartAll(const PackageList& packages, bool isSync, Records& records);
    static void StartBundleLoadingSync(std::string_view /*name*/) {}
    // Waits for a pending read, and enters its package into the cache.
    static void FinishRead(ResBundleLoadingInfo& record);

    static void ReleaseBundleLockBatch(const Records& records);
    static void ReleaseBundleLock(const Ref<ResBundleLoadingInfo>& record);
    // Pools the record of a package that is being unloaded, unless it is in use.
    static void RecycleDB(const std::string& name);

    // For tracing a wait that does not end: it logs after five seconds, and six times at most.
    static void CheckLoadBundleTimeout(int line, int& count, std::string_view assetPath,
                                       std::string_view depPath, float startTime);

private:
    static bool ReviveBundle(ResBundleLoadingInfo& record);
    static Routine CRLoadBundleImplement(Ref<ResBundleLoadingInfo> record);
    static void Settle(ResBundleLoadingInfo& record, const Ref<Package>& package);
    static void DoReleaseBundleLock(ResBundleLoadingInfo& record);
};

}  // namespace vorn
