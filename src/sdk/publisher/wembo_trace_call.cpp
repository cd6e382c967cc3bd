/*
 * Checks arguments and passes them to the tracking library's proxy by method name. Methods that
 * take optional texts run them through the helpers below first, and a failed check ends the method
 * before the library is called. Two requests have answers that come later: they leave their
 * callbacks in the WemboTraceObject singleton, which runs them when the library reports back.
 */
#include "sdk/publisher/wembo_trace_call.h"

#include "base/text.h"

namespace vorn {
namespace {

// Inclusive, and counted in UTF-16 units rather than bytes.
constexpr int kLongestKey = 128;

using NamedTexts = std::initializer_list<std::pair<std::string_view, OptionalText>>;

// Each of these checks logs the first argument that fails it.

bool AreGiven(std::string_view operation, NamedTexts arguments) {
    // Arguments are tested in the order listed and the loop stops at the first null. With playerId
    // and openId both null, just playerId is logged. An empty text counts as given.
    for (const auto& [name, text] : arguments) {
        if (text) continue;
        Log::Info("===> fail to call {}(), {} can't be null.", operation, name);
        return false;
    }
    return true;
}

bool AreFilled(std::string_view operation, NamedTexts arguments) {
    for (const auto& [name, text] : arguments) {
        // Here an empty text fails as well as a null one, which is the whole difference from
        // AreGiven.
        if (!IsNullOrEmpty(text)) continue;
        Log::Info("===> WemboTraceCall.{}(), error: the value of parameter {} is null or empty.", operation,
                  name);
        return false;
    }
    return true;
}

// Shared by both payment reports, so the log line says "logReport" for either of them.
bool IsPaymentGiven(OptionalText gameAccountId, OptionalText purchase, OptionalText signature) {
    return AreGiven("logReport", {{"gameAccountId", gameAccountId},
                                  {"iabPurchaseOriginalJson", purchase},
                                  {"iabPurchaseSignature", signature}});
}

bool IsKey(OptionalText key) {
    // Tested before the length, because *key must not be read when there is no text. This refusal
    // is silent, unlike the one for length.
    if (!key) return false;
    // A character outside the basic plane takes two units: 64 of them make 128 and pass, 65 make
    // 130 and are refused. 128 plain letters pass too.
    if (Utf16Length(*key) <= kLongestKey) return true;
    Log::Info("the key's length must be lower than {}.", kLongestKey);
    return false;
}

std::string ExtraJson(const TextPairs& extra) {
    // When there is no text for the dictionary, an empty one is sent, so that the library method
    // still gets a text in that place.
    return DictionaryText(extra).value_or("");
}

}  // namespace

bool WemboTraceCall::initTtraceSDK(OptionalText productId, OptionalText channelId,
                                   WemboTraceZone zone) const {
    // The result tells WemboTraceApi whether to mark the library as initialised, so a refusal has
    // to return before Introduce.
    if (!AreFilled("initTtraceSDK", {{"productId", productId}, {"channelId", channelId}})) return false;
    // The zone crosses over as a number: 1 for domestic, 0 for any other value.
    Introduce("initTrace", productId, channelId, zone == WemboTraceZone::WemboTraceSDKZoneDomestic ? 1 : 0);
    return true;
}

void WemboTraceCall::traceKey(OptionalText key) const {
    if (IsKey(key)) Call("logKey", key);
}

void WemboTraceCall::countKey(OptionalText key) const {
    if (IsKey(key)) Call("countKey", key);
}

void WemboTraceCall::traceString(OptionalText key, OptionalText value) const {
    if (!IsKey(key)) return;
    if (!value) return Log::Info("can't trace a null value.");
    Call("logString", key, value);
}

void WemboTraceCall::traceDictionary(OptionalText key, const TextPairs& entries) const {
    if (!IsKey(key)) return;
    if (entries.Empty()) return Log::Info("can't trace a null dictionary.");
    // The entries travel as one text, not as a map.
    Call("logMap", key, DictionaryText(entries));
}

void WemboTraceCall::logReport(OptionalText gameAccountId, OptionalText purchase, OptionalText signature,
                               const TextPairs& extra) const {
    if (!IsPaymentGiven(gameAccountId, purchase, signature)) return;
    Call("logReportWithExtraJson", gameAccountId, purchase, signature, ExtraJson(extra));
}

void WemboTraceCall::logReportWithServer(OptionalText gameAccountId, OptionalText gameAccountServer,
                                         OptionalText purchase, OptionalText signature,
                                         const TextPairs& extra) const {
    if (!IsPaymentGiven(gameAccountId, purchase, signature)) return;
    // Checked after the three common arguments, so a missing server is logged when those are all
    // present.
    if (!AreGiven("logReport", {{"gameAccountServer", gameAccountServer}})) return;
    Call("logReportWithServerAndExtraJson", gameAccountId, gameAccountServer, purchase, signature,
         ExtraJson(extra));
}

void WemboTraceCall::guestLogin(OptionalText playerId) const {
    if (AreGiven("guestLogin", {{"playerId", playerId}})) Call("guestLogin", playerId);
}

void WemboTraceCall::portalLogin(OptionalText playerId, OptionalText portalId) const {
    // The log calls the first argument gameAccountId, not playerId; look for that name when
    // tracing a refused portal login.
    if (!AreGiven("portalLogin", {{"gameAccountId", playerId}, {"portalId", portalId}})) return;
    Call("portalLogin", playerId, portalId);
}

void WemboTraceCall::commonLogin(OptionalText loginType, OptionalText playerId, OptionalText token) const {
    if (!AreGiven("commonLogin", {{"loginType", loginType}, {"playerId", playerId}, {"token", token}})) {
        return;
    }
    Call("commonLogin", loginType, playerId, token);
}

void WemboTraceCall::socialLogin(OptionalText playerId, OptionalText openId, OptionalText openToken) const {
    // The first text is just for the log. The second is a settings key, and the method to call in
    // the library is the text found under it.
    ProviderLogin("socialLogin", "tracking.social_login_method", playerId, openId, openToken);
}

void WemboTraceCall::phoneMakerLogin(OptionalText playerId, OptionalText openId,
                                     OptionalText openToken) const {
    ProviderLogin("phoneMakerLogin", "tracking.phone_maker_login_method", playerId, openId, openToken);
}

void WemboTraceCall::phoneMakerSignedLogin(OptionalText playerId, OptionalText openId,
                                           OptionalText signature) const {
    // The signature takes the place of the token, so a null signature is logged under the name
    // openToken.
    ProviderLogin("phoneMakerSignedLogin", "tracking.phone_maker_signed_login_method", playerId, openId,
                  signature);
}

void WemboTraceCall::microblogLogin(OptionalText playerId, OptionalText openId,
                                    OptionalText openToken) const {
    ProviderLogin("microblogLogin", "tracking.microblog_login_method", playerId, openId, openToken);
}

void WemboTraceCall::ProviderLogin(std::string_view operation, std::string_view methodSetting,
                                   OptionalText playerId, OptionalText openId, OptionalText openToken) {
    if (!AreGiven(operation, {{"playerId", playerId}, {"openId", openId}, {"openToken", openToken}})) return;
    // The method's name comes from the settings, so it can change without touching this code, and
    // a search for it here finds nothing. It is read after the check, so a refused login does not
    // need the setting.
    Call(Settings::Text(methodSetting), playerId, openId, openToken);
}

void WemboTraceCall::logLogin(OptionalText loginType, OptionalText playerId, OptionalText loginToken,
                              OptionalText ggid, const TextPairs& extra) const {
    // The loginToken is left out of the check on purpose of the list: it is passed on as it came,
    // null included.
    if (!AreFilled("logLogin", {{"loginType", loginType}, {"playerId", playerId}, {"ggid", ggid}})) return;
    Call("loginWithKepraSDK", loginType, playerId, loginToken, ggid, ExtraJson(extra));
}

void WemboTraceCall::getConversionData(std::string_view data, Action<std::string> success,
                                       Action<std::string> fail) const {
    WemboTraceObject& receiver = WemboTraceObject::getInstance();
    // Stored before the call, so that an answer finds its callback however soon it arrives. Both
    // slots are overwritten, which also removes a callback left from an earlier request.
    receiver.getConversionDataSucceedCallback = std::move(success);
    receiver.getConversionDataFailCallback = std::move(fail);
    Call("getConversionData", data);
}

void WemboTraceCall::getPayUserLayer(Action<std::string> success, Action<std::string> fail) const {
    Log::Info("getPayUserLayer in tracecall");
    WemboTraceObject& receiver = WemboTraceObject::getInstance();
    // The same order as in getConversionData, but in slots of its own, so the two requests can
    // wait side by side.
    receiver.getPayUserLayerSucceedCallback = std::move(success);
    receiver.getPayUserLayerFailCallback = std::move(fail);
    Call("getPayUserLayer");
}

}  // namespace vorn
