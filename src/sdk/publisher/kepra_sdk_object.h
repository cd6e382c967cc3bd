// Receives the account library's answers. A player has a game guest id (ggid) and a login token, which are
// asked for separately.
#pragma once

#include "sdk/publisher/bridge.h"

namespace vorn {

class KepraSDKObject final : public BridgeReceiver {
public:
    // The id or the token, and the login mode.
    using SuccessCallback = Action<std::string, std::string>;
    using FailCallback = Action<std::string>;

    static constexpr std::string_view kObjectName = "KepraSDK_Callback_Object";

    KepraSDKObject();

    static KepraSDKObject& getInstance() { return Single<KepraSDKObject>(); }

    void setGgidLoginCallback(SuccessCallback success, FailCallback fail);
    void setTokenLoginCallback(SuccessCallback success, FailCallback fail);

private:
    bool Handle(std::string_view function, const Variant& message) override;
    void OnInitSucceeded(const Variant& message) const;
    void OnInitFailed(const Variant& message);

    SuccessCallback ggidLoginSucceedCallback;
    FailCallback ggidLoginFailCallback;
    SuccessCallback tokenLoginSucceedCallback;
    FailCallback tokenLoginFailCallback;
};

}  // namespace vorn
