// The asset load routine and the serial queue. An asset is loaded once, however many requests want it at the
// same time, and one that has failed stays failed.
#pragma once

#include "base/routine.h"
#include "resources/async_load_result.h"

namespace vorn {

class ResLoaderImp {
public:
    ResLoaderImp() = delete;

    static Routine CRLoadAssetImplement(Ref<AsyncLoadResult> request);
    static void FailRequest(AsyncLoadResult& request, AsyncLoadError error, std::string text,
                            bool logError = true);

    static void Enqueue(const Ref<AsyncLoadResult>& request);
    static bool HasQueued();
    // Starts the next serial request, if there is one.
    static void OnFinish();

    static void UnloadAsset(std::string_view name, bool unloadAll);
    static void UnloadBundle(std::string_view name, bool unloadAll);
    static void ClearBundleTemporarys();

    // While it is set, serial requests queue up and no package ages.
    static inline bool b_working = false;
};

}  // namespace vorn
