// Starts push messaging, on a phone that supports it, and hands the registration token to "OnPushToken".
#pragma once

#include "phone/services.h"
#include "scene/behaviour.h"

namespace vorn {

class PushMessagingSDK final : public Behaviour {
public:
    void OnTokenReceived(const Variant& sender, std::string token);
    // Only logs it.
    void OnMessageReceived(const Variant& sender, const PushMessage& message) const;
    void OnToggleTokenOnInit();

    static void Describe(Class<PushMessagingSDK, Behaviour>& type);

    std::string _token;
    bool _isSupport = false;

private:
    void Start() override;
    void OnDestroy() override;

    static Routine CheckDependencies(Ref<PushMessagingSDK> self);
    void StartMessaging();
};

}  // namespace vorn
