// The way in to the publisher's tracking library: logins, payments and events.
#pragma once

#include "sdk/publisher/wembo_trace_call.h"

namespace vorn {

// Static entry points over one shared WemboTraceCall. They fall into groups by what they need
// first: some want a successful initTraceSDK, some want the caller to exist already, and the rest
// reach it through instanceOfCall(). The methods defined here in the class just forward, so their
// argument rules are those of the WemboTraceCall method they name.
class WemboTraceApi : public BridgeFacade<WemboTraceCall> {
public:
    // The first initialisation that is not refused wins.
    static void initTraceSDK(OptionalText productId, OptionalText channelId, WemboTraceZone zone);
    // True means that both ids were filled and the call was handed on. It does not wait for an
    // answer from the library.
    static bool isTraceSDKInited() { return isInited; }

    // Before initialisation these only log, and a text is empty.
    static std::string getUserId();
    // A null key is dropped without a log line, and one longer than 128 UTF-16 units is dropped
    // with one. An empty key passes.
    static void traceKey(OptionalText key);
    static void countKey(OptionalText key);
    // The key follows the rule of traceKey. A null value is refused with a log line, but an empty
    // one is sent.
    static void traceString(OptionalText key, OptionalText value);
    // An empty dictionary is refused, so use traceKey for an event that has no entries.
    static void traceDictionary(OptionalText key, const TextPairs& entries);
    // The purchase is the JSON text that the signature was made for, so both must be passed on
    // unchanged. A null among the first three arguments stops the report; extra may be left out.
    static void traceZFLogReportForAndroid(OptionalText gameAccountId, OptionalText purchase,
                                           OptionalText signature, const TextPairs& extra = {});
    // The server comes second here, before the purchase. All four are optional texts, so the
    // compiler will not notice a swapped order.
    static void traceZFLogReportWithServerForAndroid(OptionalText gameAccountId,
                                                     OptionalText gameAccountServer, OptionalText purchase,
                                                     OptionalText signature, const TextPairs& extra = {});

    // So do the iPhone's payment reports, for which the Android library has no method afterwards either.
    static void traceZFLogReportForIos(OptionalText playerId, OptionalText transactionId,
                                       OptionalText receipt);
    static void traceZFLogReportWithServerForIos(OptionalText playerId, OptionalText gameAccountServer,
                                                 OptionalText transactionId, OptionalText receipt);
    static void traceThirdpartyZFLogReportForIos(OptionalText playerId, OptionalText thirdparty,
                                                 OptionalText receipt);
    static void traceThirdpartyZFLogReportWithServerForIos(OptionalText playerId,
                                                           OptionalText gameAccountServer,
                                                           OptionalText thirdparty, OptionalText receipt);

    // These are dropped until something else has made the caller.
    static void getConversionData(OptionalText data, Action<std::string> success, Action<std::string> fail);
    // The callbacks are kept in one slot per outcome. A second request made before the first is
    // answered replaces the first one's callbacks.
    static void getPayUserLayer(Action<std::string> success, Action<std::string> fail);
    static void setAttributionId(std::string_view attributionId);

    // The rest work at any time.
    static void enalbeDebugMode(bool enable) { instanceOfCall().enalbeDebugMode(enable); }
    static void disableAccessPrivacyInformation() { instanceOfCall().disableAccessPrivacyInformation(); }
    static std::string getOpenId() { return instanceOfCall().getOpenId(); }
    // The same value as getOpenId(), under a second name.
    static std::string getOpenIdForAndroid() { return getOpenId(); }
    static std::string getCustomerIdForAndroid() { return instanceOfCall().getCustomerId(); }
    static void setCustomerIdForAndroid(std::string_view id) { instanceOfCall().setCustomerId(id); }

    // From here to microblogLogin a null argument stops the login with a log line, while an empty
    // text passes.
    static void guestLogin(OptionalText playerId) { instanceOfCall().guestLogin(playerId); }
    static void portalLogin(OptionalText playerId, OptionalText portalId) {
        instanceOfCall().portalLogin(playerId, portalId);
    }
    static void commonLogin(OptionalText loginType, OptionalText playerId, OptionalText token) {
        instanceOfCall().commonLogin(loginType, playerId, token);
    }
    static void socialLogin(OptionalText playerId, OptionalText openId, OptionalText openToken) {
        instanceOfCall().socialLogin(playerId, openId, openToken);
    }
    static void phoneMakerLogin(OptionalText playerId, OptionalText openId, OptionalText openToken) {
        instanceOfCall().phoneMakerLogin(playerId, openId, openToken);
    }
    static void phoneMakerSignedLogin(OptionalText playerId, OptionalText openId, OptionalText signature) {
        instanceOfCall().phoneMakerSignedLogin(playerId, openId, signature);
    }
    static void microblogLogin(OptionalText playerId, OptionalText openId, OptionalText openToken) {
        instanceOfCall().microblogLogin(playerId, openId, openToken);
    }
    // Stricter than the logins above: loginType, playerId and ggid must be filled, not just given.
    // The loginToken is not checked, so it may be null.
    static void logLogin(OptionalText loginType, OptionalText playerId, OptionalText loginToken,
                         OptionalText ggid, const TextPairs& extra) {
        instanceOfCall().logLogin(loginType, playerId, loginToken, ggid, extra);
    }

    // These are plain views rather than optional texts, so there is no null to check for and
    // nothing is refused.
    static void initDurationReport(std::string_view serverName, std::string_view serverZone,
                                   std::string_view uid, std::string_view ggid) {
        instanceOfCall().initDurationReport(serverName, serverZone, uid, ggid);
    }
    // Reaches the library as "onAppResume", and resignActive as "onAppPause".
    static void becomeActive() { instanceOfCall().becomeActive(); }
    static void resignActive() { instanceOfCall().resignActive(); }
};

}  // namespace vorn
