/*
 * Lets a tester call the login, attribution and tracking services from a panel and shows some of
 * the outcomes in two text fields. A login's outcome does not come back to onSocialLogin but
 * arrives later through onLoginResult, while the attribution and tracking checks write to the
 * fields directly.
 */
#include "sdk/sdk_test.h"

#include "base/types/class.h"
#include "sdk/attribution_sdk.h"
#include "sdk/wembo_sdk.h"

namespace vorn {

void SDKTest::onLoginResult(int code) {
    // The callback carries a plain int: 0 becomes OK and -100 NOT_SUPPORT. CANCELED (-1), or a
    // number that is no LoginCode, is logged but leaves both texts as they were.
    const auto result = static_cast<LoginCode>(code);
    Log::Info("onLoginResult {} {}", Box(result).ToString(), SocialLoginSDK::userId());
    if (result == LoginCode::NOT_SUPPORT) {
        _status->SetText("not support");
    } else if (result == LoginCode::OK) {
        _status->SetText("login successful");
        _userId->SetText(SocialLoginSDK::userId());
    }
}

void SDKTest::onSocialLogin() {
    SocialLoginSDK::login();
}

void SDKTest::onAttributionTraceEvent() {
    _userId->SetText(WemboSDK::getOpenId());
    AttributionSDK::tracePurchaseEvent("USD", "0.99", "9");
}

void SDKTest::onWemboTest() {
    _status->SetText(WemboSDK::isInited() ? "successful" : "fail");
    _userId->SetText(WemboSDK::getOpenId());
}

void SDKTest::onWemboTraceEvent() {
    // Sends one guest login, one social login and one payment with test values. Nothing is written
    // to the panel.
    WemboSDK::traceGuestLogin("test_guest_001");
    WemboSDK::traceSocialLogin(Settings::Text("social.test_user_id"), Settings::Text("social.test_token"));
    WemboSDK::tracePaymentForAndroid("test_pay_001", "test_iabPurchaseOriginalJson",
                                     "test_iabPurchaseSignature");
}

void SDKTest::Describe(Class<SDKTest, Behaviour>& type) {
    type.Message("onLoginResult", &SDKTest::onLoginResult)
        .Message("onSocialLogin", &SDKTest::onSocialLogin)
        .Message("onAttributionTraceEvent", &SDKTest::onAttributionTraceEvent)
        .Message("onWemboTest", &SDKTest::onWemboTest)
        .Message("onWemboTraceEvent", &SDKTest::onWemboTraceEvent)
        .Stored("_status", &SDKTest::_status)
        .Stored("_userId", &SDKTest::_userId);
}

const Described<SDKTest> kSDKTest("SDKTest");

}  // namespace vorn
