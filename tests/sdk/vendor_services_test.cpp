#include <gmock/gmock.h>

#include "base/game_time.h"
#include "base/settings.h"
#include "scene/frame_loop.h"
#include "sdk/attribution_sdk.h"
#include "sdk/sdk_init.h"
#include "sdk/sdk_test.h"
#include "support/phone_world.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class VendorServices : public testing::Test, public PhoneWorld {
protected:
    VendorServices() { LaunchHearing({"OnAdEvent", "OnPushToken", "onConversionDataSuccess"}); }
};

TEST_F(VendorServices, BootPassesEachIdOnceAndKeepsTheConversionData) {
    SceneObject::Create("AttributionCallbacks")->AddComponent<AttributionCallbackReceiver>();
    SceneObject::Create("Boot")->AddComponent<SDKInit>();
    Step(3);
    Eval("WemboSDK.init() WemboSDK.AsyncGetConversionData()");
    Step(3);

    EXPECT_THAT(CallsTo("attribution"),
                ElementsAre("SetDeveloperKey()", R"(SetCustomerUserId("simulated-open-id"))",
                            R"(SetApplicationId("com.brinmoor.android"))", R"(Start("AttributionCallbacks"))",
                            R"(SetCustomerUserId("simulated-user"))"));
    EXPECT_THAT(CallsTo("tracking"), Contains(R"(setAttributionId("simulated-install"))").Times(1));
    EXPECT_THAT(CallsTo("social"), ElementsAre("Initialize()", "ActivateApplication()"));
    EXPECT_THAT(Heard(), ElementsAre(R"(onConversionDataSuccess:{"source":"simulated"})"));
    EXPECT_THAT(WholeLog(), Not(HasSubstr(Settings::Text("attribution.developer_key"))));
}

TEST_F(VendorServices, AnAttributionEventTakesOnlyAnObjectOfTexts) {
    for (const char* json : {"[]", R"({"a": "1", "b": 2})", "{"}) {
        EXPECT_NE(ErrorOf(fmt::format("AttributionSDK.traceEvent('bad', '{}')", json)), "") << json;
    }
    Eval(R"(AttributionSDK.traceEvent("level", '{"b": "2", "a": "1"}'))");
    EXPECT_THAT(CallsTo("attribution"), ElementsAre(R"(SendEvent("level", "b=2", "a=1"))"));
}

TEST_F(VendorServices, SocialLoginStopsTimeBehindItsScreenAndKeepsTheLastSuccess) {
    Eval("SocialLoginSDK.init() SocialLoginSDK.addLoginResultDelegate(Note('login')) SocialLoginSDK.login()");
    Step();
    EXPECT_EQ(Time::TimeScale(), 0);
    Step();
    EXPECT_EQ(Time::TimeScale(), 1);

    Eval("SocialLoginSDK.login()");
    EXPECT_THAT(Heard(), ElementsAre("login:0", "login:0"));

    Settings::Override("phone.social", "cancel");
    Eval("SocialLoginSDK.logout() SocialLoginSDK.login()");
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("login:-1"));
    EXPECT_EQ(Eval("return SocialLoginSDK.userId .. ' ' .. SocialLoginSDK.token").ToString(),
              "simulated-social-user simulated-social-token");
}

TEST_F(VendorServices, ThePushTokenReachesTheScriptsButNotTheLog) {
    Eval("push = Add(PushMessagingSDK)");
    StepUntil([&] { return Eval("return push._token ~= ''").As<bool>(); });
    EXPECT_THAT(Heard(), ElementsAre("OnPushToken:simulated-push-token"));
    EXPECT_THAT(WholeLog(), Not(HasSubstr("simulated-push-token")));
    EXPECT_THAT(log.Lines(), Contains("title: Welcome"));
}

TEST_F(VendorServices, PushStaysOffWithoutItsDependencies) {
    Settings::Override("phone.push", "absent");
    Eval("push = Add(PushMessagingSDK)");
    StepUntil([&] { return !log.Errors().empty(); });
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Missing")));
    EXPECT_FALSE(Eval("return push._isSupport").As<bool>());
}

TEST_F(VendorServices, AnAdIsRewardedOnceAlsoAfterItsComponentWasReplaced) {
    Eval("ads = Add(RewardedAdsSDK) ads:showRewardAD()");
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("OnAdEvent:RewardedVideoAvailabilityChangedEvent"));
    EXPECT_THAT(log.Lines(), Contains("ADSDK RewardedVideoAvailabilityChangedEvent------------------True"));

    Eval("Engine.Object.Destroy(ads) ads = Add(RewardedAdsSDK)");
    Step(2);
    Heard();
    Eval("ads:showRewardAD()");
    Step();
    EXPECT_THAT(Heard(),
                ElementsAre("OnAdEvent:RewardedVideoAdOpenedEvent", "OnAdEvent:RewardedVideoAdStartedEvent",
                            "OnAdEvent:RewardedVideoAdEndedEvent", "OnAdEvent:RewardedVideoAdRewardedEvent",
                            "OnAdEvent:RewardedVideoAdClosedEvent"));

    Settings::Override("phone.ads", "failure");
    Settings::Override("ads.show_failed_event", "NoShow");
    Eval("ads:showRewardAD()");
    Step();
    EXPECT_THAT(Heard(), ElementsAre("OnAdEvent:NoShow"));

    FrameLoop::SetPaused(true);
    EXPECT_EQ(CallsTo("ads").back(), "SetPaused(True)");
}

TEST_F(VendorServices, TheTestPanelShowsWhatItsButtonsFind) {
    const Ref<SceneObject> host = SceneObject::Create("Panel");
    const Ref<SDKTest> panel = host->AddComponent<SDKTest>();
    panel->_status = SceneObject::Create("Status", host)->AddComponent<Text>();
    panel->_userId = SceneObject::Create("User", host)->AddComponent<Text>();
    const auto labels = [&] { return panel->_status->GetText() + '|' + panel->_userId->GetText(); };

    host->SendMessage("onWemboTest");
    EXPECT_EQ(labels(), "fail|simulated-open-id");
    host->SendMessage("onWemboTraceEvent");
    EXPECT_THAT(CallsTo("tracking").back(), HasSubstr("test_pay_001"));

    SocialLoginSDK::init();
    SocialLoginSDK::addLoginResultDelegate({panel.Get(), &SDKTest::onLoginResult});
    host->SendMessage("onSocialLogin");
    Step(2);
    EXPECT_EQ(labels(), "login successful|simulated-social-user");
}

}  // namespace
}  // namespace vorn
