// Tracking for the scripts and the update screen.
#pragma once

#include "sdk/publisher/wembo_trace_api.h"

namespace vorn {

class WemboSDK final : public Object {
public:
    static void init();
    static bool isInited() { return WemboTraceApi::isTraceSDKInited(); }
    static std::string getOpenId() { return WemboTraceApi::getOpenId(); }

    static void traceGuestLogin(OptionalText userId) { WemboTraceApi::guestLogin(userId); }
    static void traceCommonLogin(OptionalText playerId, OptionalText portalId) {
        WemboTraceApi::portalLogin(playerId, portalId);
    }
    static void tracePaymentForAndroid(OptionalText userId, OptionalText purchase, OptionalText signature) {
        WemboTraceApi::traceZFLogReportForAndroid(userId, purchase, signature);
    }
    static void tracePaymentForIos(OptionalText userId, OptionalText thirdparty, OptionalText receipt) {
        WemboTraceApi::traceThirdpartyZFLogReportForIos(userId, thirdparty, receipt);
    }

    // These three initialise the library first.
    static void traceSocialLogin(OptionalText userId, OptionalText token);
    static void traceString(OptionalText key, OptionalText value);
    static void traceKey(OptionalText key);

    // Answered by "onConversionDataSuccess" or "onConversionDataFail", but only once the attribution service
    // has delivered its data.
    static void AsyncGetConversionData();
    // Answered by "onPayUserLayerSuccess" or "onPayUserLayerFail".
    static void AsyncGetPayUserLayer();

    static void Describe(Class<WemboSDK>& type);
};

}  // namespace vorn
