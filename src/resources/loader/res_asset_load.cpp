/*
 * Puts one asset from a cached package into a slot of the caller's list, either at once or by
 * awaiting the package's own asynchronous load.
 */
#include "resources/loader/res_asset_load.h"

#include "resources/loader/res_bundle_cache.h"

namespace vorn {

void ResAssetLoad::LoadAssetSyncFromBundle(const ResBundleLoadingInfo& record, std::string_view name,
                                           const Type& type, Slots& list, int index) {
    const Ref<Package> package = ResBundleCache::GetFromCache(record.m_strBundleName);
    list.at(index) = package ? package->Load(name, type) : nullptr;
}

Routine ResAssetLoad::CRLoadAssetAsyncFromBundle(Ref<ResBundleLoadingInfo> record, std::string name,
                                                 const Type& type, Slots& list, int index) {
    const Ref<Package> package = ResBundleCache::GetFromCache(record->m_strBundleName);
    // Without a package the synchronous path stores null, so the slot is written here too and no
    // stale object stays in it.
    if (record->m_isSync || !package) co_return LoadAssetSyncFromBundle(*record, name, type, list, index);

    const Ref<AssetOperation> load = package->LoadAsync(name, type);
    co_await load;
    list.at(index) = load->Result();
}

}  // namespace vorn
