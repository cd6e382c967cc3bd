#include "update/res_background_updater.h"

#include "base/types/class.h"
#include "update/patcher_const.h"

namespace vorn {

void ResBackgroundUpdater::Start() {
    GetSceneObject().KeepAcrossScenes();
    isAllComplete = false;
    progress = 0;
    leftSize = kUnknownSize;
}

void ResBackgroundUpdater::Begin(Action<bool> callback) {
    mCallback = std::move(callback);
    Restart();
}

// The update scene fetched the record already.
Routine ResBackgroundUpdater::FetchCSVData(std::optional<std::string>& record) {
    record = GetCSVData();
    co_return;
}

std::string ResBackgroundUpdater::GetRemoteBundleInfoFileName() {
    return PatcherConst::BUNDLELIST;
}

void ResBackgroundUpdater::CallSuccess(const std::string&, const std::string&) {
    isAllComplete = true;
    mCallback.InvokeGuarded(true);
}

void ResBackgroundUpdater::Describe(Class<ResBackgroundUpdater, VornBundleUpdater>& type) {
    type.Method("Begin", &ResBackgroundUpdater::Begin, Names("callback"))
        .Field("isAllComplete", &ResBackgroundUpdater::isAllComplete)
        .Field("progress", &ResBackgroundUpdater::progress)
        .Field("leftSize", &ResBackgroundUpdater::leftSize);
}

const Described<ResBackgroundUpdater> kResBackgroundUpdater("ResBackgroundUpdater");

}  // namespace vorn
