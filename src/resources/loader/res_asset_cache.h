// The loaded assets, by their names in lower case. Each holds a reference on the packages that it needs, but
// for sprites, which are cached only for as long as something else keeps them.
#pragma once

#include "base/text.h"
#include "scene/engine_object.h"

namespace vorn {

class ResAssetCache {
public:
    ResAssetCache() = delete;

    // 1 when it is cached now, 0 without an object or a name, and -1 when the name is taken.
    static int PutToCache(const Ref<EngineObject>& object, std::string_view name);
    // 1, or -1 and no object. One that has been destroyed is a miss.
    static int GetFromCache(Ref<EngineObject>* object, std::string_view name);
    // With `unloadAll`, the packages that nothing else needs go at once, and their objects with them.
    static void RemoveCache(const std::string& name, bool unloadAll);

    // Takes the asset's references on its packages.
    static void MapToBundle(std::string_view name);

    static TextMap<Ref<EngineObject>>& DictStrongCache();
    static TextMap<WeakRef<EngineObject>>& DictWeakRefCache();
};

}  // namespace vorn
