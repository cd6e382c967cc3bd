// Loads an asset from a package in the package cache, into a slot of a list.
#pragma once

#include "resources/loader/res_bundle_load.h"

namespace vorn {

class ResAssetLoad {
public:
    using Slots = std::vector<Ref<EngineObject>>;

    ResAssetLoad() = delete;

    static void LoadAssetSyncFromBundle(const ResBundleLoadingInfo& record, std::string_view name,
                                        const Type& type, Slots& list, int index);
    // At once too, when the package is read synchronously. The list must outlive the routine.
    static Routine CRLoadAssetAsyncFromBundle(Ref<ResBundleLoadingInfo> record, std::string name,
                                              const Type& type, Slots& list, int index);
};

}  // namespace vorn
