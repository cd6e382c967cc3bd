// One request for an asset or a scene. It is reset and pooled once its finish or fail callback has returned;
// one that succeeds without a finish callback keeps its result.
#pragma once

#include "base/delegate.h"
#include "resources/record_pool.h"
#include "resources/res_manifest.h"
#include "scene/engine_object.h"

namespace vorn {

class AsyncLoadResult;

// Gets the request and its asset name.
using AsyncLoadCallback = Delegate<void(Ref<AsyncLoadResult>, std::string_view), "AsyncLoadCallback">;

enum class AsyncLoadError {
    OK,
    FAIL,
    AssetNotExist,
    ResourcesLoadFailed,
    EditorLoadFailed,
    LoadDepABFailed,
    LoadThisABFailed,
    LoadThisAssetFailed,
    EngineNotInit,
    LoadDepAssetFailed,
    DepAssetNotExist,
    bundleMapUnFound,
    NotAsset = 13,
    NotLevel,
    StrAssetNameIsNullOrEmpty,
    Unuse,
};

// Of a load that several requests share.
enum class ResLoadingStatus { E_NONE = 1, E_LOADING, E_FAIL, E_OK };

std::string NameOf(AsyncLoadError error);
std::string NameOf(ResLoadingStatus status);

class AsyncLoadResult final : public Object, public Pooled<AsyncLoadResult, 256> {
public:
    enum class AsyncLoadStatus { START, END };

    // m_isParallel and m_lLoadFrameNum keep their values.
    void Reset();
    static void CopyFrom(AsyncLoadResult& to, const AsyncLoadResult& from);

    // A script may have cleared m_oType.
    const Type& WantedType() const { return m_oType ? *m_oType : TypeOf<EngineObject>(); }
    void MarkSucceeded();

    // Where the two phases of a load begin and end, for a profiler to break on.
    void RecordLoadBundle(AsyncLoadStatus) const {}
    void RecordLoadAsset(AsyncLoadStatus) const {}

    static void Describe(Class<AsyncLoadResult>& type);

    bool m_bIsDone = false;
    bool m_isSync = false;
    bool m_isParallel = false;
    float m_fProgress = 0;
    AsyncLoadError m_eError = AsyncLoadError::Unuse;
    std::string m_strError;
    std::string m_strAssetName;
    // Nothing when the catalogue does not know the asset.
    std::optional<std::string> m_strBundlePath = "";
    Ref<EngineObject> m_oAssetObject;
    const Type* m_oType = nullptr;
    int m_iFromeCache = 0;
    PackageList m_oDependList;
    // Of a synchronous request: the frame that made it.
    int m_lLoadFrameNum = 0;

    AsyncLoadCallback fnCBProgress;
    AsyncLoadCallback fnCBFail;
    AsyncLoadCallback fnCBFinish;

    bool loadSceneAdditive = false;
    std::string needUnloadSceneName;
};

}  // namespace vorn
