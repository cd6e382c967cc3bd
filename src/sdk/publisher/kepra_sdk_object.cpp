/*
 * Sorts the account library's answers by function name and hands their texts to the callbacks held
 * here, one pair for the guest id and one for the token. A login answer concerns one pair, a
 * successful initialisation serves both, and a failed one runs a single fail callback. The texts
 * are read before a callback runs, so a malformed message reaches none. Login answers leave the
 * callbacks set for later ones.
 */
#include "sdk/publisher/kepra_sdk_object.h"

#include "base/types/class.h"
#include "sdk/publisher/bridge_json.h"

namespace vorn {

KepraSDKObject::KepraSDKObject() : BridgeReceiver(&BridgeJson::jsonDecode) {}

void KepraSDKObject::setGgidLoginCallback(SuccessCallback success, FailCallback fail) {
    ggidLoginSucceedCallback = std::move(success);
    ggidLoginFailCallback = std::move(fail);
}

void KepraSDKObject::setTokenLoginCallback(SuccessCallback success, FailCallback fail) {
    tokenLoginSucceedCallback = std::move(success);
    tokenLoginFailCallback = std::move(fail);
}

bool KepraSDKObject::Handle(std::string_view function, const Variant& message) {
    const auto inner = [&](std::string_view key) { return getInnerJsonParamterValue(message, key); };
    // The parameter is left out of the log line, because it can hold a login token.
    LogFunction(function, "");
    if (function == "KepraSDK_Ggid_Login_Success") {
        // Keys are matched exactly as spelled here. One that the message lacks gives "" without an
        // error, so a respelled key would go unnoticed.
        RunOrLog(ggidLoginSucceedCallback, "ggidLoginSucceedCallback", inner("paramter"), inner("mode"));
    } else if (function == "KepraSDK_Ggid_Login_Fail") {
        RunOrLog(ggidLoginFailCallback, "ggidLoginFailCallback", inner("paramter"));
    } else if (function == "KepraSDK_Token_Login_Success") {
        RunOrLog(tokenLoginSucceedCallback, "tokenLoginSucceedCallback", inner("paramter"), inner("mode"));
    } else if (function == "KepraSDK_Token_Login_Fail") {
        RunOrLog(tokenLoginFailCallback, "tokenLoginFailCallback", inner("paramter"));
    } else if (function == "Init_Succeed_Complete") {
        OnInitSucceeded(message);
    } else if (function == "Init_Error_Complete") {
        OnInitFailed(message);
    } else {
        return false;
    }
    return true;
}

void KepraSDKObject::OnInitSucceeded(const Variant& message) const {
    Log::Info("===> call function Init_Succeed_Complete");
    if (ParameterOf(message).IsNil()) return;
    // All three are read before the first callback, so a wrong kind in the last cannot leave a
    // login half reported.
    const std::string ggid = getInnerJsonParamterValue(message, "gameGuestId");
    const std::string token = getInnerJsonParamterValue(message, "signedRequest");
    const std::string mode = getInnerJsonParamterValue(message, "loginMode");
    ggidLoginSucceedCallback(ggid, mode);
    if (!tokenLoginSucceedCallback) return Log::Info("===> can't run Init_Succeed_Complete");
    // With KepraSDKHelper's callbacks and an integer mode, the scripts hear 0 and then 2 from this
    // one message.
    tokenLoginSucceedCallback(token, mode);
}

// The guest id's fail callback is preferred, and the token's serves when that is empty. With both
// set by KepraSDKHelper, a first failure reports -1, and a second one before a new request reports
// -2.
void KepraSDKObject::OnInitFailed(const Variant& message) {
    Log::Info("===> call function Init_Error_Complete");
    // Here the parameter itself is the error text; an object in its place throws, and both
    // callbacks stay set.
    const std::string error = ParameterText(message);
    // Cleared first, so that the callback can ask again.
    std::exchange(ggidLoginFailCallback ? ggidLoginFailCallback : tokenLoginFailCallback, nullptr)(error);
}

const Described<KepraSDKObject> kKepraSDKObject("KepraSDK.KepraSDKObject");

}  // namespace vorn
