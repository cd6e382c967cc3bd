/*
 * Passes account operations to the platform's library, depending on how far start-up has come.
 * accountLogin and showUserManagerUI need an accepted product id, while the two data requests and
 * setStoreLoginVisible need only an existing caller. A data request leaves its callbacks with
 * KepraSDKObject, which runs them when the answer arrives.
 */
#include "sdk/publisher/kepra_sdk_api.h"

#include "base/text.h"

namespace vorn {

bool KepraSDKCall::initSdk(OptionalText productId) const {
    if (IsNullOrEmpty(productId)) {
        Log::Error("===> KepraSDKCall.initSdk(): the product id is null or empty.");
        return false;
    }
    // Tries again if the constructor found no class; otherwise it does nothing.
    Bind();
    Introduce("initSdk", productId);
    return true;
}

void KepraSDKCall::setStoreLoginVisible(bool isVisible) const {
    Log::Info("===> setStoreLoginVisible in keprasdkcall.{}", BoolText(isVisible));
    Call("setStoreLoginVisible", isVisible);
}

void KepraSDKCall::getKepraUGgidData(SuccessCallback success, FailCallback fail) const {
    // Set before the call, so that an immediate answer finds them. They replace the earlier pair,
    // which then misses any answer still on its way.
    KepraSDKObject::getInstance().setGgidLoginCallback(std::move(success), std::move(fail));
    Call("KepraUGgidLogin");
}

void KepraSDKCall::getKepraUTokenData(SuccessCallback success, FailCallback fail) const {
    KepraSDKObject::getInstance().setTokenLoginCallback(std::move(success), std::move(fail));
    Call("KepraUTokenLogin");
}

void KepraSDKApi::initSDK(OptionalText productId) {
    // True means that the id was accepted and the call made, not that the library has reported
    // success.
    if (!isInited) isInited = instanceOfCall().initSdk(productId);
}

void KepraSDKApi::accountLogin() {
    if (const auto* call = Initialized("accountLogin")) call->accountLogin();
}

void KepraSDKApi::showUserManagerUI() {
    if (const auto* call = Initialized("showUserManagerUI")) call->showUserManagerUI();
}

void KepraSDKApi::getKepraUGgidData(SuccessCallback success, FailCallback fail) {
    // Tests for the caller without making one. getLoginedGGid does make one, so after it a request
    // goes out even without initSDK.
    if (polyCall()) polyCall()->getKepraUGgidData(std::move(success), std::move(fail));
}

void KepraSDKApi::getKepraUTokenData(SuccessCallback success, FailCallback fail) {
    if (polyCall()) polyCall()->getKepraUTokenData(std::move(success), std::move(fail));
}

void KepraSDKApi::setStoreLoginVisible(bool isVisible) {
    Log::Info("setStoreLoginVisible in keprasdk api{}", BoolText(isVisible));
    if (polyCall()) polyCall()->setStoreLoginVisible(isVisible);
}

}  // namespace vorn
