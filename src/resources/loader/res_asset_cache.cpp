/*
 * Keeps loaded assets by name in two maps: sprites by weak reference, everything else by strong
 * reference. A new strong entry also adds a reference to the asset's bundle in ResBundleCache, and
 * lookups try the strong map before the weak one.
 */
#include "resources/loader/res_asset_cache.h"

#include "base/immortal.h"
#include "graphics/sprite.h"
#include "resources/loader/res_bundle_cache.h"
#include "resources/res_manifest.h"

namespace vorn {
namespace {

struct Cache {
    TextMap<Ref<EngineObject>> s_oDictStrongCache;
    TextMap<WeakRef<EngineObject>> s_oDictWeakRefCache;
};

}  // namespace

int ResAssetCache::PutToCache(const Ref<EngineObject>& object, std::string_view name) {
    if (!object || name.empty()) return 0;
    if (object.As<Sprite>()) {
        // Creates an empty entry for a new name. A sprite that is still alive keeps its place, an
        // expired one is replaced, and no bundle reference is added.
        WeakRef<EngineObject>& cached = DictWeakRefCache()[std::string(name)];
        if (!cached.Lock()) cached = object;
        return 1;
    }
    // A name already present keeps its first object and gives -1, before a second bundle reference
    // could be counted.
    if (!DictStrongCache().emplace(name, object).second) return -1;
    MapToBundle(name);
    return 1;
}

int ResAssetCache::GetFromCache(Ref<EngineObject>* object, std::string_view name) {
    const auto strong = DictStrongCache().find(name);
    *object = strong == DictStrongCache().end() ? nullptr : strong->second;
    if (*object) return 1;

    // An entry whose sprite has gone locks to null and counts as a miss, -1.
    const auto weak = DictWeakRefCache().find(name);
    *object = weak == DictWeakRefCache().end() ? nullptr : weak->second.Lock();
    return *object ? 1 : -1;
}

// A name without a strong entry only loses its weak one. A strong entry is erased only when the
// catalogue gives its bundle path, after the packages from GetDeps have been passed to the bundle
// cache.
void ResAssetCache::RemoveCache(const std::string& name, bool unloadAll) {
    if (!DictStrongCache().contains(name)) {
        DictWeakRefCache().erase(name);
    } else if (const auto package = ResManifest::GetBundlePath(name)) {
        for (const std::string& needed : *ResManifest::GetDeps(package)) {
            ResBundleCache::RemoveCache(needed, unloadAll);
        }
        DictStrongCache().erase(name);
    }
}

void ResAssetCache::MapToBundle(std::string_view name) {
    ResBundleCache::ChangeReferences(ResManifest::GetBundlePath(name), ResBundleCache::RefOp::Add);
}

TextMap<Ref<EngineObject>>& ResAssetCache::DictStrongCache() {
    return Global<Cache>().s_oDictStrongCache;
}

TextMap<WeakRef<EngineObject>>& ResAssetCache::DictWeakRefCache() {
    return Global<Cache>().s_oDictWeakRefCache;
}

}  // namespace vorn
