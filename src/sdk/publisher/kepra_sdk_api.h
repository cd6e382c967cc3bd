// The way in to the publisher's account library, and the caller behind it.
#pragma once

#include "sdk/publisher/kepra_sdk_object.h"

namespace vorn {

class KepraSDKCall final : BridgeCaller<KepraSDKObject> {
public:
    using SuccessCallback = KepraSDKObject::SuccessCallback;
    using FailCallback = KepraSDKObject::FailCallback;

    // Its log lines have two blanks in front of the name.
    static constexpr std::string_view kLibraryName = " KepraSDK";

    KepraSDKCall() : BridgeCaller("KepraSDKCall", "account.class") {}

    // False when the id is refused.
    bool initSdk(OptionalText productId) const;
    void accountLogin() const { Call("accountLogin"); }
    void showUserManagerUI() const { Call("showUserManagerUI"); }
    std::string getLoginedGGid() const { return Call("getLoginedGGid"); }
    std::string getSocialLoginedToken() const { return Call(Settings::Text("account.social_token_method")); }
    void setStoreLoginVisible(bool isVisible) const;
    void getKepraUGgidData(SuccessCallback success, FailCallback fail) const;
    void getKepraUTokenData(SuccessCallback success, FailCallback fail) const;
};

class KepraSDKApi : public BridgeFacade<KepraSDKCall> {
public:
    using SuccessCallback = KepraSDKObject::SuccessCallback;
    using FailCallback = KepraSDKObject::FailCallback;

    // The first initialisation that is not refused wins.
    static void initSDK(OptionalText productId);
    static bool isKepraSDKInited() { return isInited; }

    // Before initialisation these only log.
    static void accountLogin();
    static void showUserManagerUI();

    static std::string getLoginedGGid() { return instanceOfCall().getLoginedGGid(); }
    static std::string getSocialLoginedToken() { return instanceOfCall().getSocialLoginedToken(); }

    // These are dropped until something else has made the caller.
    static void getKepraUGgidData(SuccessCallback success, FailCallback fail);
    static void getKepraUTokenData(SuccessCallback success, FailCallback fail);
    static void setStoreLoginVisible(bool isVisible);
};

}  // namespace vorn
