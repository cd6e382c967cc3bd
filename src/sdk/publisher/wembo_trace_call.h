// The calls to the tracking library's proxy class. Arguments that it could not take are refused with a log
// line.
#pragma once

#include "sdk/publisher/wembo_trace_object.h"

namespace vorn {

// Holds constants and is never made into an object, which the deleted constructor enforces.
class WemboTraceConstant {
public:
    // These numbers match the ones that initTtraceSDK sends, but that method writes out its own 1
    // and 0. Changing a value here does not change what the library gets.
    enum class WemboTraceSDKZoneEnum { WemboTraceSDKZoneForeign = 0, WemboTraceSDKZoneDomestic = 1 };

    static constexpr std::string_view Version_Of_Ios_In_Plugin = "4004.1";
    static constexpr std::string_view Version_Of_Android_In_Plugin = "4006.1";

    WemboTraceConstant() = delete;

    static std::string_view sdkVersionOfIos() { return Version_Of_Ios_In_Plugin; }
    static std::string_view sdkVersionOfAndroid() { return Version_Of_Android_In_Plugin; }
};

using WemboTraceZone = WemboTraceConstant::WemboTraceSDKZoneEnum;

// The base is inherited privately, so users see the named methods below and not the general Call.
// The methods are const because the object keeps no state of its own: callbacks that wait for an
// answer live in the WemboTraceObject singleton.
class WemboTraceCall final : BridgeCaller<WemboTraceObject> {
public:
    static constexpr std::string_view kLibraryName = "analysis SDK";

    WemboTraceCall() : BridgeCaller("WemboTraceCall", "tracking.class") {}

    // False when an id is refused.
    bool initTtraceSDK(OptionalText productId, OptionalText channelId, WemboTraceZone zone) const;
    // The quoted text is the method name handed to the library. It has to stay as the library
    // spells it, even if the C++ method is renamed.
    void enalbeDebugMode(bool enable) const { Call("enalbeDebugMode", enable); }
    void disableAccessPrivacyInformation() const { Call("disableAccessPrivacyInformation"); }

    // The getters wait for Call to return and give its result as text. No callback is involved.
    std::string getOpenId() const { return Call("getOpenId"); }
    std::string getUserId() const { return Call("getUserId"); }
    std::string getCustomerId() const { return Call("getCustomerId"); }
    void setCustomerId(std::string_view customerId) const { Call("setCustomerId", customerId); }
    void setAttributionId(std::string_view attributionId) const { Call("setAttributionId", attributionId); }

    // The limits on keys are in IsKey, which the four trace and count methods share.
    void traceKey(OptionalText key) const;
    void countKey(OptionalText key) const;
    void traceString(OptionalText key, OptionalText value) const;
    void traceDictionary(OptionalText key, const TextPairs& entries) const;

    void logReport(OptionalText gameAccountId, OptionalText purchase, OptionalText signature,
                   const TextPairs& extra) const;
    // Goes to a different library method from logReport, with the server as second argument.
    void logReportWithServer(OptionalText gameAccountId, OptionalText gameAccountServer,
                             OptionalText purchase, OptionalText signature, const TextPairs& extra) const;

    void guestLogin(OptionalText playerId) const;
    void portalLogin(OptionalText playerId, OptionalText portalId) const;
    void commonLogin(OptionalText loginType, OptionalText playerId, OptionalText token) const;
    void socialLogin(OptionalText playerId, OptionalText openId, OptionalText openToken) const;
    void phoneMakerLogin(OptionalText playerId, OptionalText openId, OptionalText openToken) const;
    void phoneMakerSignedLogin(OptionalText playerId, OptionalText openId, OptionalText signature) const;
    void microblogLogin(OptionalText playerId, OptionalText openId, OptionalText openToken) const;
    void logLogin(OptionalText loginType, OptionalText playerId, OptionalText loginToken, OptionalText ggid,
                  const TextPairs& extra) const;

    void initDurationReport(std::string_view serverName, std::string_view serverZone, std::string_view uid,
                            std::string_view ggid) const {
        // The library's name for this is "initReport". The order of the four texts is the order it
        // receives them in.
        Call("initReport", serverName, serverZone, uid, ggid);
    }
    void becomeActive() const { Call("onAppResume"); }
    void resignActive() const { Call("onAppPause"); }

    void getConversionData(std::string_view data, Action<std::string> success,
                           Action<std::string> fail) const;
    void getPayUserLayer(Action<std::string> success, Action<std::string> fail) const;

private:
    // Shared body of the four logins whose library method is named in the settings. It checks for
    // nulls, looks up the name and calls.
    static void ProviderLogin(std::string_view operation, std::string_view methodSetting,
                              OptionalText playerId, OptionalText openId, OptionalText openToken);
};

}  // namespace vorn
