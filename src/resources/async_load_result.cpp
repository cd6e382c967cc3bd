/*
 * Holds the state changes of a load request and describes the request and its enums to the
 * scripts. A request starts from Reset, is filled in by its loader, and on success passes through
 * MarkSucceeded. The dependency list is shared between requests by pointer, so scripts reach it
 * through a pair of functions that copy it.
 */
#include "resources/async_load_result.h"

#include "base/types/class.h"

namespace vorn {
namespace {

using Names = std::optional<std::vector<std::string>>;

// Gives a copy, so a script that changes the result has to assign it back for the request to see
// it. No list gives nothing, which differs from an empty list.
Names DependListOf(const AsyncLoadResult& request) {
    return request.m_oDependList ? Names(*request.m_oDependList) : std::nullopt;
}

// Builds a new list instead of writing into the old one, which other requests may share after
// CopyFrom.
void SetDependList(AsyncLoadResult& request, Names names) {
    request.m_oDependList = names ? std::make_shared<std::vector<std::string>>(std::move(*names)) : nullptr;
}

}  // namespace

std::string NameOf(AsyncLoadError error) {
    return Box(error).ToString();
}

std::string NameOf(ResLoadingStatus status) {
    return Box(status).ToString();
}

// The texts keep their room for the next request.
void AsyncLoadResult::Reset() {
    m_bIsDone = false;
    m_isSync = false;
    m_fProgress = 0;
    m_eError = AsyncLoadError::Unuse;
    m_strError.clear();
    m_strAssetName.clear();
    // Empty text, not nothing, since nothing stands for an asset the catalogue does not know.
    m_strBundlePath = "";
    m_oAssetObject = nullptr;
    m_oType = nullptr;
    m_iFromeCache = 0;
    m_oDependList = nullptr;
    // Lets go of the callbacks, so that a pooled request neither holds on to their targets nor
    // calls them for its next user.
    fnCBProgress = fnCBFail = fnCBFinish = nullptr;
    loadSceneAdditive = false;
    needUnloadSceneName.clear();
}

// The reset comes first, so what is not copied falls back to its default: m_isSync, m_iFromeCache,
// loadSceneAdditive and needUnloadSceneName. m_isParallel and m_lLoadFrameNum stay as the target
// had them. The two must be different requests, as the reset would otherwise clear the source
// before it is read.
void AsyncLoadResult::CopyFrom(AsyncLoadResult& to, const AsyncLoadResult& from) {
    to.Reset();
    to.m_bIsDone = from.m_bIsDone;
    to.m_fProgress = from.m_fProgress;
    to.m_eError = from.m_eError;
    to.m_strError = from.m_strError;
    to.m_strAssetName = from.m_strAssetName;
    to.m_strBundlePath = from.m_strBundlePath;
    to.m_oAssetObject = from.m_oAssetObject;
    to.m_oType = from.m_oType;
    to.m_oDependList = from.m_oDependList;
    to.fnCBProgress = from.fnCBProgress;
    to.fnCBFail = from.fnCBFail;
    to.fnCBFinish = from.fnCBFinish;
}

// Sets the state only: it calls no callback, and the asset and the error text stay as they are.
void AsyncLoadResult::MarkSucceeded() {
    m_bIsDone = true;
    m_fProgress = 1;
    m_eError = AsyncLoadError::OK;
}

// The callbacks, m_iFromeCache and the two scene fields are not described here.
void AsyncLoadResult::Describe(Class<AsyncLoadResult>& type) {
    type.Method("Reset", &AsyncLoadResult::Reset)
        .Field("m_bIsDone", &AsyncLoadResult::m_bIsDone)
        .Field("m_isSync", &AsyncLoadResult::m_isSync)
        .Field("m_isParallel", &AsyncLoadResult::m_isParallel)
        .Field("m_fProgress", &AsyncLoadResult::m_fProgress)
        .Field("m_eError", &AsyncLoadResult::m_eError)
        .Field("m_strError", &AsyncLoadResult::m_strError)
        .Field("m_strAssetName", &AsyncLoadResult::m_strAssetName)
        .Field("m_strBundlePath", &AsyncLoadResult::m_strBundlePath)
        .Field("m_oAssetObject", &AsyncLoadResult::m_oAssetObject)
        .Field("m_oType", &AsyncLoadResult::m_oType)
        .Property("m_oDependList", &DependListOf, &SetDependList)
        .Field("m_lLoadFrameNum", &AsyncLoadResult::m_lLoadFrameNum);
}

const Described<AsyncLoadResult> kAsyncLoadResult("AsyncLoadResult");
// The values run from 0 for OK to 11 for bundleMapUnFound, then go on at 13 with NotAsset, so 12
// has no name and Unuse is 16.
const DescribedEnum<AsyncLoadError> kAsyncLoadError(
    "AsyncLoadError", {{"OK", AsyncLoadError::OK},
                       {"FAIL", AsyncLoadError::FAIL},
                       {"AssetNotExist", AsyncLoadError::AssetNotExist},
                       {"ResourcesLoadFailed", AsyncLoadError::ResourcesLoadFailed},
                       {"EditorLoadFailed", AsyncLoadError::EditorLoadFailed},
                       {"LoadDepABFailed", AsyncLoadError::LoadDepABFailed},
                       {"LoadThisABFailed", AsyncLoadError::LoadThisABFailed},
                       {"LoadThisAssetFailed", AsyncLoadError::LoadThisAssetFailed},
                       {"EngineNotInit", AsyncLoadError::EngineNotInit},
                       {"LoadDepAssetFailed", AsyncLoadError::LoadDepAssetFailed},
                       {"DepAssetNotExist", AsyncLoadError::DepAssetNotExist},
                       {"bundleMapUnFound", AsyncLoadError::bundleMapUnFound},
                       {"NotAsset", AsyncLoadError::NotAsset},
                       {"NotLevel", AsyncLoadError::NotLevel},
                       {"StrAssetNameIsNullOrEmpty", AsyncLoadError::StrAssetNameIsNullOrEmpty},
                       {"Unuse", AsyncLoadError::Unuse}});
// Counts from 1 to 4, so a zero is none of these states.
const DescribedEnum<ResLoadingStatus> kResLoadingStatus("ResLoadingStatus",
                                                        {{"E_NONE", ResLoadingStatus::E_NONE},
                                                         {"E_LOADING", ResLoadingStatus::E_LOADING},
                                                         {"E_FAIL", ResLoadingStatus::E_FAIL},
                                                         {"E_OK", ResLoadingStatus::E_OK}});

}  // namespace vorn
