// The vendors' services on the phone: install attribution, social login, push messages and rewarded ads.
#pragma once

#include <future>

#include "base/delegate.h"
#include "base/types/collections.h"

namespace vorn {

using TextPairs = OrderedMap<std::string, std::string>;

class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void SetDeveloperKey(std::string_view key) = 0;
    virtual void SetCustomerUserId(std::string_view userId) = 0;
    virtual void SetApplicationId(std::string_view applicationId) = 0;
    // Its answers are messages to the scene object of that name.
    virtual void Start(std::string_view key, std::string callbackObject) = 0;
    virtual void SendEvent(std::string_view name, const TextPairs& values) = 0;
    // Empty until it is known.
    virtual std::string InstallId() = 0;
};

class SocialLoginService {
public:
    struct Session {
        std::string userId;
        std::string token;
    };

    virtual ~SocialLoginService() = default;

    // `done` comes whether or not it has worked. `gameShown` says when the service's screen hides the game,
    // and when it goes.
    virtual void Initialize(Action<> done, Action<bool> gameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApplication() = 0;

    // `done` comes whether or not the user has logged in.
    virtual void LogIn(const std::vector<std::string>& readPermissions, Action<> done) = 0;
    virtual void LogOut() = 0;
    // Nothing while no user is logged in.
    virtual std::optional<Session> CurrentSession() const = 0;
};

enum class PushDependencies { Available, Disabled, Missing, OutOfDate };

struct PushNotification {
    static void Describe(Class<PushNotification>& type);

    std::string title;
    std::string body;
    std::optional<std::string> channelId;
};

struct PushMessage {
    static void Describe(Class<PushMessage>& type);

    std::optional<PushNotification> notification;
    std::string from;
    std::optional<std::string> link;
    Map<std::string, std::string> data;
};

// It was granted when it was not cancelled and has no failure.
struct PushPermission {
    struct Failure {
        std::string message;
        std::string codeName;  // of the service's own errors
    };

    bool cancelled = false;
    std::vector<Failure> failures;
};

class PushService {
public:
    virtual ~PushService() = default;

    // Checks, and mends where it can, on another thread.
    virtual std::future<PushDependencies> CheckDependencies() = 0;
    virtual void RequestPermission(std::function<void(const PushPermission&)> done) = 0;

    virtual bool RegistersTokenOnStart() const = 0;
    virtual void SetRegistersTokenOnStart(bool registers) = 0;

    // Each has the sender first.
    Action<Variant, std::string> tokenReceived;
    Action<Variant, PushMessage> messageReceived;
};

enum class AdEvent { Opened, Closed, AvailabilityChanged, Started, Ended, Rewarded, ShowFailed };

class AdService {
public:
    virtual ~AdService() = default;

    virtual void Start(std::string_view applicationKey, const std::vector<std::string>& adUnits) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // The text is the new availability ("True" or "False"), a reward's placement or a failure's reason.
    Action<AdEvent, std::string> rewardedVideoEvent;
};

}  // namespace vorn
