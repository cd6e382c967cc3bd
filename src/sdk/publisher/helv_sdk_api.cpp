/*
 * Sends the customer-service operations to the platform's library through one caller, made on
 * first use. No flag guards them, so a repeated init reaches the library again.
 */
#include "sdk/publisher/helv_sdk_api.h"

#include "sdk/publisher/wembo_trace_api.h"

namespace vorn {

void HelvSDKCall::init(std::string_view productId) const {
    WemboTraceApi::initTraceSDK(productId, Settings::Text("support.channel_id"),
                                WemboTraceZone::WemboTraceSDKZoneForeign);
    Log::Info("===> call init in HelvSDKcall");
    // Names no receiver, unlike the account library's initSdk; haveNewMessage does that through
    // Introduce.
    Call("init", productId);
}

void HelvSDKCall::show() const {
    Log::Info("===> call show in HelvSDKcall");
    Call("feedback");
}

void HelvSDKCall::haveNewMessage(HelvSDKObject::ReplyCallback callback) const {
    Log::Info("===> call haveNewMessage in HelvSDKcall");
    // Stored before the library is told where to answer, so that even an immediate answer finds
    // it.
    HelvSDKObject::getInstance().setHaveNewMessageCallbackCallback(std::move(callback));
    Introduce("setNewReplayCallback");
}

void HelvSDKCall::addExtraParam(const TextPairs& extra) const {
    Log::Info("===> call addExtraParam in HelvSDKCall.");
    Call("addExtraMsg", DictionaryText(extra));
}

std::string HelvSDKCall::getVersion() const {
    Log::Info("===> call getVersion in HelvSDKCall.");
    return {};
}

void HelvSDKApi::init(OptionalText productId) {
    // Fetched before the id is checked, so a refused id still leaves the caller and its receiver
    // in place.
    const HelvSDKCall& call = sdkCall("init");
    if (IsNullOrEmpty(productId)) return Log::Info("===> no productid");
    call.init(*productId);
}

const HelvSDKCall& HelvSDKApi::sdkCall(std::string_view operation) {
    Log::Info("===> call {} in HelvSDKAPI", operation);
    return instanceOfCall();
}

}  // namespace vorn
