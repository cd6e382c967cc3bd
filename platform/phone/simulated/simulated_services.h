// The vendors' services, simulated.
#pragma once

#include "phone/services.h"
#include "phone/simulated/simulation.h"

namespace vorn {

// Reports its conversion data by a message to the object named in Start. The setters and SendEvent
// leave nothing but an entry in the list of calls.
class SimulatedAttribution final : public AttributionService, SimulatedService {
public:
    SimulatedAttribution() : SimulatedService("attribution") {}

    void SetDeveloperKey(std::string_view key) override;
    void SetCustomerUserId(std::string_view userId) override;
    void SetApplicationId(std::string_view applicationId) override;
    void Start(std::string_view key, std::string callbackObject) override;
    void SendEvent(std::string_view name, const TextPairs& values) override;
    std::string InstallId() override { return m_installId; }

private:
    // Empty until the step that Start posts has run, so an early InstallId gives an empty text.
    std::string m_installId;
};

class SimulatedSocialLogin final : public SocialLoginService, SimulatedService {
public:
    SimulatedSocialLogin() : SimulatedService("social") {}

    void Initialize(Action<> done, Action<bool> gameShown) override;
    bool IsInitialized() const override { return m_initialized; }
    void ActivateApplication() override;
    void LogIn(const std::vector<std::string>& readPermissions, Action<> done) override;
    void LogOut() override;
    // Empty before the first successful login and after LogOut.
    std::optional<Session> CurrentSession() const override { return m_session; }

private:
    // Set by the step that Initialize posts, not by the call itself. While it is false, LogIn
    // still shows its screen and calls back, but makes no session.
    bool m_initialized = false;
    // Called with false when the login screen covers the game and with true when the game is back.
    Action<bool> m_gameShown;
    // Held in memory only, so each run starts logged out.
    std::optional<Session> m_session;
};

class SimulatedPush final : public PushService, SimulatedService {
public:
    SimulatedPush() : SimulatedService("push") {}

    std::future<PushDependencies> CheckDependencies() override;
    void RequestPermission(std::function<void(const PushPermission&)> done) override;
    bool RegistersTokenOnStart() const override { return m_registersTokenOnStart; }
    void SetRegistersTokenOnStart(bool registers) override;

private:
    // True from the start, so a granted permission brings a token unless the game has turned this
    // off before.
    bool m_registersTokenOnStart = true;
};

class SimulatedAds final : public AdService, SimulatedService {
public:
    SimulatedAds() : SimulatedService("ads") {}

    void Start(std::string_view applicationKey, const std::vector<std::string>& adUnits) override;
    void ValidateIntegration() override;
    void SetPaused(bool paused) override;
    bool IsRewardedVideoAvailable() const override { return m_available; }
    void ShowRewardedVideo() override;

private:
    // Queues the event instead of raising it at once, so listeners never run inside
    // ShowRewardedVideo.
    void Raise(AdEvent event, std::string text = {});

    // Changes only in the step that Start posts. Showing a video does not use it up.
    bool m_available = false;
};

}  // namespace vorn
