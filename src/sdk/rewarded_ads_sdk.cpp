/*
 * Connects the phone's ad service to the scripts. Start launches it for rewarded videos and
 * subscribes OnAdEvent, which turns each event into a name for the Lua global "OnAdEvent";
 * OnDestroy unsubscribes. In between, callers can ask whether a video is available and show one,
 * and the service is told when the application pauses or resumes.
 */
#include "sdk/rewarded_ads_sdk.h"

#include "base/settings.h"
#include "base/types/class.h"
#include "phone/phone.h"
#include "sdk/script_calls.h"

namespace vorn {
namespace {

AdService& Service() {
    return Phone::Instance().Ads();
}

std::string_view NameOf(AdEvent event) {
    switch (event) {
        case AdEvent::Opened: return "RewardedVideoAdOpenedEvent";
        case AdEvent::Closed: return "RewardedVideoAdClosedEvent";
        case AdEvent::AvailabilityChanged: return "RewardedVideoAvailabilityChangedEvent";
        case AdEvent::Started: return "RewardedVideoAdStartedEvent";
        case AdEvent::Ended: return "RewardedVideoAdEndedEvent";
        case AdEvent::Rewarded: return "RewardedVideoAdRewardedEvent";
        // Leaves the switch for the return below it, which also covers a value outside the enum.
        // With no default label, a compiler can warn about a new event that has no case.
        case AdEvent::ShowFailed: break;
    }
    return "RewardedVideoAdShowFailedEvent";
}

}  // namespace

void RewardedAdsSDK::Start() {
    Service().Start(Settings::Text("ads.application_key"), {"rewardedvideo"});
    Service().ValidateIntegration();
    Service().rewardedVideoEvent += {this, &RewardedAdsSDK::OnAdEvent};
}

void RewardedAdsSDK::OnDestroy() {
    Service().rewardedVideoEvent -= {this, &RewardedAdsSDK::OnAdEvent};
}

void RewardedAdsSDK::OnApplicationPause(bool paused) {
    Service().SetPaused(paused);
}

bool RewardedAdsSDK::isRewardedVideoAvailable() const {
    return Service().IsRewardedVideoAvailable();
}

void RewardedAdsSDK::showRewardAD() {
    // Availability is asked for at the moment of the call. When there is no video, nothing is
    // reported to the scripts from here.
    if (isRewardedVideoAvailable()) Service().ShowRewardedVideo();
}

void RewardedAdsSDK::Debug_RewardedVideoAdRewardedEvent() {
    // Goes straight to the scripts without OnAdEvent's log line, but with the same name a real
    // reward sends.
    CallLuaFunction("OnAdEvent", NameOf(AdEvent::Rewarded));
}

void RewardedAdsSDK::OnAdEvent(AdEvent event, std::string_view text) {
    Log::Info("ADSDK {}------------------{}", NameOf(event), event == AdEvent::Rewarded ? "" : text);
    // The scripts get only a name, never `text`. For a failed show that name comes from the
    // settings, so it need not match the one logged above.
    CallLuaFunction("OnAdEvent",
                    event == AdEvent::ShowFailed ? Settings::Text("ads.show_failed_event") : NameOf(event));
}

void RewardedAdsSDK::Describe(Class<RewardedAdsSDK, Behaviour>& type) {
    type.Method("isRewardedVideoAvailable", &RewardedAdsSDK::isRewardedVideoAvailable)
        .Method("showRewardAD", &RewardedAdsSDK::showRewardAD)
        .Method("Debug_RewardedVideoAdRewardedEvent", &RewardedAdsSDK::Debug_RewardedVideoAdRewardedEvent);
}

const Described<RewardedAdsSDK> kRewardedAdsSDK("RewardedAdsSDK");

}  // namespace vorn
