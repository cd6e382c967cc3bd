/*
 * Plays the attribution, social login, push and ad services. A public method first lists its call,
 * then mostly posts its answer to the frame loop, so that callbacks run after the method has
 * returned. Which answer comes depends on the service's outcome setting, read either at the call
 * or inside the posted step. The posted steps hold a bare this, so the services must outlive the
 * queue.
 */
#include "phone/simulated/simulated_services.h"

#include "base/text.h"
#include "phone/phone.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

std::string Listed(const std::vector<std::string>& names) {
    return fmt::to_string(fmt::join(names, ","));
}

}  // namespace

void SimulatedAttribution::SetDeveloperKey(std::string_view) {
    // Lists the method without its argument, since the list of calls must hold no key. Start
    // leaves its key out in the same way.
    Record("SetDeveloperKey");
}

void SimulatedAttribution::SetCustomerUserId(std::string_view userId) {
    Record("SetCustomerUserId", {userId});
}

void SimulatedAttribution::SetApplicationId(std::string_view applicationId) {
    Record("SetApplicationId", {applicationId});
}

void SimulatedAttribution::Start(std::string_view, std::string callbackObject) {
    Record("Start", {callbackObject});
    if (!IsPresent()) return;
    // Posted before the outcome is checked, so a failed start still gets an install id. An absent
    // service returned above and keeps an empty one.
    FrameLoop::Post([this] { m_installId = "simulated-install"; });
    // A cancel takes this path too, because only Success and Duplicate count as succeeding.
    if (!Succeeds()) {
        return Phone::SendMessage(callbackObject, "didReceiveConversionDataWithError", "simulated failure");
    }
    Repeat([&] {
        Phone::SendMessage(callbackObject, "didReceiveConversionData", JsonObject({{"source", "simulated"}}));
    });
}

void SimulatedAttribution::SendEvent(std::string_view name, const TextPairs& values) {
    std::vector<Variant> arguments{name};
    // Each pair becomes one argument after the event's name: the key "level" with the value "3" is
    // listed as "level=3".
    for (const auto& [key, value] : values) arguments.emplace_back(key + '=' + value);
    Record("SendEvent", arguments);
}

void SimulatedSocialLogin::Initialize(Action<> done, Action<bool> gameShown) {
    Record("Initialize");
    // LogIn reports through this handler, so Initialize has to come first.
    m_gameShown = std::move(gameShown);
    FrameLoop::Post([this, done] {
        m_initialized = IsPresent();
        done();
    });
}

void SimulatedSocialLogin::ActivateApplication() {
    Record("ActivateApplication");
}

// Its screen is up for one frame.
void SimulatedSocialLogin::LogIn(const std::vector<std::string>& readPermissions, Action<> done) {
    Record("LogIn", {Listed(readPermissions)});
    FrameLoop::Post([this, done] {
        m_gameShown(false);
        FrameLoop::Post([this, done] {
            // A refused login leaves the session as it was, so an earlier one survives. The
            // callback carries no result: the caller has to look at CurrentSession.
            if (m_initialized && Succeeds()) m_session = {"simulated-social-user", "simulated-social-token"};
            m_gameShown(true);
            Repeat(done);
        });
    });
}

void SimulatedSocialLogin::LogOut() {
    Record("LogOut");
    m_session.reset();
}

std::future<PushDependencies> SimulatedPush::CheckDependencies() {
    Record("CheckDependencies");
    // Presence is read on the calling thread and copied, so the worker touches neither this object
    // nor the settings. The future comes from std::async, so destroying it waits for the worker.
    return std::async(std::launch::async, [present = IsPresent()] {
        return present ? PushDependencies::Available : PushDependencies::Missing;
    });
}

void SimulatedPush::RequestPermission(std::function<void(const PushPermission&)> done) {
    Record("RequestPermission");
    PushPermission permission{.cancelled = GetOutcome() == Outcome::Cancel};
    if (GetOutcome() == Outcome::Failure) permission.failures.push_back({"simulated failure", "NotAllowed"});
    FrameLoop::Post([done, permission] { done(permission); });
    if (!Succeeds()) return;
    // The flag is read when this step runs, so turning it off right after RequestPermission still
    // holds back the token. The welcome message comes either way.
    FrameLoop::Post([this] {
        if (m_registersTokenOnStart) Repeat([&] { tokenReceived(nullptr, "simulated-push-token"); });
        messageReceived(
            nullptr, {.notification = {{"Welcome", "Push messages work.", "general"}}, .from = "simulated"});
    });
}

void SimulatedPush::SetRegistersTokenOnStart(bool registers) {
    Record("SetRegistersTokenOnStart", {registers});
    m_registersTokenOnStart = registers;
}

void SimulatedAds::Start(std::string_view, const std::vector<std::string>& adUnits) {
    Record("Start", {Listed(adUnits)});
    FrameLoop::Post([this] {
        m_available = IsPresent();
        rewardedVideoEvent(AdEvent::AvailabilityChanged, BoolText(m_available));
    });
}

void SimulatedAds::ValidateIntegration() {
    Record("ValidateIntegration");
}

void SimulatedAds::SetPaused(bool paused) {
    Record("SetPaused", {paused});
}

void SimulatedAds::ShowRewardedVideo() {
    Record("ShowRewardedVideo");
    // A failure is the only event of its showing: neither Opened nor Closed goes with it.
    if (GetOutcome() == Outcome::Failure) return Raise(AdEvent::ShowFailed, "simulated failure");
    Raise(AdEvent::Opened);
    Raise(AdEvent::Started);
    // A success gives Opened, Started, Ended, Rewarded, Closed. A duplicate gives Rewarded twice,
    // and a cancel goes from Started straight to Closed, without a reward.
    if (Succeeds()) {
        Raise(AdEvent::Ended);
        Repeat([&] { Raise(AdEvent::Rewarded, "default"); });
    }
    Raise(AdEvent::Closed);
}

void SimulatedAds::Raise(AdEvent event, std::string text) {
    FrameLoop::Post([this, event, text = std::move(text)] { rewardedVideoEvent(event, text); });
}

}  // namespace vorn
