// The loaded packages. One that no cached asset refers to and no request has locked ages, a second at a time,
// and is then unloaded; what was loaded from it stays. White packages never go, and temporary ones only when
// the scripts clear them.
#pragma once

#include <set>

#include "base/ordered_map.h"
#include "content/package.h"

namespace vorn {

class BundleAsset {
public:
    static constexpr int LEFETIME = 10;

    BundleAsset(std::string name, Ref<Package> bundle);

    bool IsLock() const { return _lock; }
    void Lock() { _lock = true; }
    void ReleaseLock() { _lock = false; }

    // Both give the new count, or 32767 for a package that keeps none.
    std::int16_t AddRef();
    std::int16_t CutRef();
    bool HasUnRef() const { return IsCounted() && RefCount <= 0; }

    void Revive();
    void LifeCut(float seconds);
    // Whether its life has run out. Asking revives one that is locked.
    bool IsZombie();
    void Destory(bool unloadAll = false);

    Ref<Package> Bundle;
    std::string Name;
    float Life = 0;
    bool IsWhite;
    bool IsTemporary;
    // Wider than what AddRef reports, so that no number of assets overflows it.
    int RefCount = 0;

private:
    bool IsCounted() const { return !IsWhite && !IsTemporary; }
    std::int16_t ChangeCount(int change);

    bool _isZombie = false;
    bool _lock = false;
};

class ResBundleCache {
public:
    static constexpr int CUTSTEP = 1;

    enum class RefOp { Add = 1, Cut = 2 };

    ResBundleCache() = delete;

    // 0 without a package or a name, else 1. A name that is cached already is revived, and keeps its package.
    static int PutToCache(const Ref<Package>& package, const std::string& name);
    static Ref<Package> GetFromCache(const std::string& name);
    // Null when it is not cached.
    static BundleAsset* GetBundleAssetFromCache(const std::string& name);
    static bool HasCache(const std::string& name) { return GetBundleAssetFromCache(name) != nullptr; }

    // These do nothing for a name that is not cached.
    static void Lock(const std::string& name);
    static void ReleaseLock(const std::string& name);
    static void Revive(const std::string& name);
    // Cuts one reference. With `unloadAll`, a package that has none left goes at once, and its objects with
    // it.
    static void RemoveCache(const std::string& name, bool unloadAll);

    // Adds or cuts a reference on the package and on everything that it needs, as far as they are cached.
    static void ChangeReferences(std::optional<std::string_view> package, RefOp op);

    // Both leave locked packages where they are.
    static void ClearTemporarys();
    static void ForceClearUnref();

    static const OrderedMap<std::string, BundleAsset>& DictStrongCache();
    static const std::set<std::string>& BundleTemporarys();

private:
    static Routine CoroutineUpdate();
};

}  // namespace vorn
