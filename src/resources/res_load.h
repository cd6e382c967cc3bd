// Decides how a request is served: from the asset cache, by a load routine of its own, from the serial queue,
// or after a collection of unused assets.
#pragma once

#include "base/routine.h"
#include "resources/async_load_result.h"

namespace vorn {

class ResLoad {
public:
    using Objects = std::vector<Ref<EngineObject>>;

    // Lives in a load routine. While there is one, a collection waits for a request to end.
    class InFlight {
    public:
        InFlight() { ++s_inFlight; }
        InFlight(const InFlight&) = delete;
        ~InFlight() { --s_inFlight; }
    };

    ResLoad() = delete;

    // Both give the request back.
    static Ref<AsyncLoadResult> LoadAsset(const Ref<AsyncLoadResult>& request);
    static Ref<AsyncLoadResult> AsyncLoadLevel(const Ref<AsyncLoadResult>& request);

    // Ends the request if its asset is cached.
    static bool GetCache(AsyncLoadResult& request);
    // Gives the request the loaded asset as the type that it wants. False when the asset cannot be that, a
    // template without the component for one: the request has then been failed.
    static bool TakeResult(AsyncLoadResult& request, const Ref<EngineObject>& asset);

    // The two ends of a request. A synchronous one hears of its success in the next frame.
    static void CallNextFrameFinish(AsyncLoadResult& request);
    static void FailRequest(AsyncLoadResult& request, AsyncLoadError error, std::string text,
                            bool logError = true);
    static void FailRequest(AsyncLoadResult& request, AsyncLoadError error);
    // What follows either: a collection that is due, or else the next serial request.
    static void OnFinish();
    static void OnFinishNextFrame();
    // That step for a synchronous request that ends in its call. The engine asks for atlases in the middle of
    // drawing and of importing, where no other request's script may run.
    static void OnFinishInCall();
    static bool EndsInCall(const AsyncLoadResult& request);

    // Asynchronous requests that need a load are parked from now until the collection has run.
    static void UnloadUnusedAssets();
    static void UnloadAsset(std::string_view name, bool unloadAll);
    static void UnloadBundle(std::string_view name, bool unloadAll);
    static void ClearBundleTemporarys();

    // From the shipped resources. The list must outlive the routine.
    static Routine MyResourcesLoad(const Type& type, std::string name, Objects& list, bool useEditor = false);
    // Whether the request's name may be loaded at all.
    static bool CheckAssets(AsyncLoadResult& request);
    static int GetRealTimeMS() { return 0; }

private:
    static void LoadFromResources(const Ref<AsyncLoadResult>& request);
    static Routine CRLoadAssetEditor(Ref<AsyncLoadResult> request);
    static Routine Collect();

    static inline bool m_PrepareGC = false;
    static inline int s_inFlight = 0;
};

}  // namespace vorn
