// Loads a scene for a request: first its packages, which it holds until the scene is open, and then, after
// unloading another scene if it is asked to, the scene itself. A scene that the engine refuses to load or
// unload fails the request with NotLevel.
#pragma once

#include "resources/async_load_result.h"
#include "resources/loader/res_bundle_cache.h"

namespace vorn {

class ResLevelImp {
public:
    using RefOp = ResBundleCache::RefOp;

    ResLevelImp() = delete;

    // The scene's name in the catalogue.
    static std::string GetScenePath(std::string_view name);

    static Routine CRLoadLevel(Ref<AsyncLoadResult> request);
    // Without packages, for when requests are served from the shipped resources.
    static Routine CRLoadLevelEditor(Ref<AsyncLoadResult> request);

    static void MapToBundle(std::optional<std::string_view> package, RefOp op) {
        ResBundleCache::ChangeReferences(package, op);
    }
};

}  // namespace vorn
