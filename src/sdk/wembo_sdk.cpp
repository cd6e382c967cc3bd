/*
 * Passes tracking calls on to WemboTraceApi and brings its answers back to the scripts. The two
 * queries each hand over a pair of callbacks made by PassTo, one for success and one for failure,
 * and each callback logs the answer before calling its Lua global with it.
 */
#include "sdk/wembo_sdk.h"

#include "base/types/class.h"
#include "sdk/attribution_sdk.h"
#include "sdk/script_calls.h"

namespace vorn {
namespace {

Action<std::string> PassTo(std::string_view luaGlobal) {
    // The callback holds only a view of the name, so the characters must live until the answer
    // comes. The string literals passed in this file do, but a temporary string would not.
    return [luaGlobal](std::string_view answer) {
        Log::Info("[WemboTraceSDK] ===> {} Callback at: {}", luaGlobal, answer);
        CallLuaFunction(luaGlobal, answer);
    };
}

}  // namespace

void WemboSDK::init() {
    // There is no check of isInited() here, so every event that calls init() first passes the
    // settings to the library again.
    WemboTraceApi::initTraceSDK(Settings::Text("publisher.product_id"), Settings::Text("tracking.channel_id"),
                                WemboTraceZone::WemboTraceSDKZoneForeign);
}

void WemboSDK::traceSocialLogin(OptionalText userId, OptionalText token) {
    init();
    WemboTraceApi::socialLogin(userId, "", token);
}

void WemboSDK::traceString(OptionalText key, OptionalText value) {
    init();
    WemboTraceApi::traceString(key, value);
}

void WemboSDK::traceKey(OptionalText key) {
    init();
    WemboTraceApi::traceKey(key);
}

void WemboSDK::AsyncGetConversionData() {
    const std::optional<std::string>& data = AttributionSDK::ConversionData();
    Log::Info("[WemboTraceSDK] ===> conversionDataJson  {}", data.value_or(""));
    // The optional itself is handed over, so missing data stays distinct from empty text. The log
    // line above shows both as empty.
    WemboTraceApi::getConversionData(data, PassTo("onConversionDataSuccess"), PassTo("onConversionDataFail"));
}

void WemboSDK::AsyncGetPayUserLayer() {
    // Takes no attribution data, unlike the query above.
    WemboTraceApi::getPayUserLayer(PassTo("onPayUserLayerSuccess"), PassTo("onPayUserLayerFail"));
}

void WemboSDK::Describe(Class<WemboSDK>& type) {
    type.Function("init", &init)
        .Function("isInited", &isInited)
        .Function("getOpenId", &getOpenId)
        .Function("traceGuestLogin", &traceGuestLogin, Names("userId"))
        .Function("traceCommonLogin", &traceCommonLogin, Names("playerId", "portalId"))
        .Function("traceSocialLogin", &traceSocialLogin, Names("userId", "token"))
        .Function("tracePaymentForAndroid", &tracePaymentForAndroid, Names("userId", "purchase", "signature"))
        .Function("tracePaymentForIos", &tracePaymentForIos, Names("userId", "thirdparty", "receipt"))
        .Function("traceString", &traceString, Names("key", "value"))
        .Function("traceKey", &traceKey, Names("key"))
        .Function("AsyncGetConversionData", &AsyncGetConversionData)
        .Function("AsyncGetPayUserLayer", &AsyncGetPayUserLayer)
        .Constructor<>();
}

const Described<WemboSDK> kWemboSDK("WemboSDK");

}  // namespace vorn
