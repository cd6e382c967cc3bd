// A panel for trying the services by hand. A scene wires its buttons to these methods.
#pragma once

#include "sdk/social_login_sdk.h"
#include "uikit/text/text.h"

namespace vorn {

class SDKTest final : public Behaviour {
public:
    // For the social login's result. The panel does not register it itself.
    void onLoginResult(int code);

    void onSocialLogin();
    void onAttributionTraceEvent();
    void onWemboTest();
    void onWemboTraceEvent();

    static void Describe(Class<SDKTest, Behaviour>& type);

    Ref<Text> _status;
    Ref<Text> _userId;
};

}  // namespace vorn
