/*
 * Checks at start whether the phone can take push messages, and only if it can, subscribes to the
 * push service and asks for permission to show notifications. Control runs from Start through the
 * CheckDependencies routine to StartMessaging; after that the service calls the component through
 * its two events. A token is kept in `_token` and passed to the scripts, while a message goes no
 * further than the log. OnDestroy takes both subscriptions back.
 */
#include "sdk/push_messaging_sdk.h"

#include "base/text.h"
#include "base/types/class.h"
#include "phone/phone.h"
#include "sdk/script_calls.h"

namespace vorn {
namespace {

PushService& Service() {
    return Phone::Instance().Push();
}

void LogPermission(const PushPermission& permission) {
    constexpr std::string_view kRequest = "===> The request to show notifications";
    // Cancelling is tested first, so a cancelled request logs no failures. An empty failure list
    // counts as success.
    if (permission.cancelled) return Log::Info("{} was cancelled", kRequest);
    if (permission.failures.empty()) return Log::Info("{} is complete", kRequest);
    for (const auto& [message, codeName] : permission.failures) {
        Log::Info("{} failed: {}{}", kRequest, codeName.empty() ? "" : codeName + ": ", message);
    }
}

}  // namespace

// The routine belongs to no component, so that deactivating this one does not lose the answer.
void PushMessagingSDK::Start() {
    RunningRoutine::Start(CheckDependencies(this));
}

void PushMessagingSDK::OnDestroy() {
    // These name the same target and method as the additions in StartMessaging, which is how the
    // handlers are matched. Without them the service would keep handlers for a component that is
    // gone.
    Service().tokenReceived -= {this, &PushMessagingSDK::OnTokenReceived};
    Service().messageReceived -= {this, &PushMessagingSDK::OnMessageReceived};
}

// Static, with the component passed as a Ref by value, because the routine outlives the call that
// starts it and may outlive the component. The copy in the routine's frame can be tested after the
// wait, which `this` could not.
Routine PushMessagingSDK::CheckDependencies(Ref<PushMessagingSDK> self) {
    std::future<PushDependencies> check = Service().CheckDependencies();
    // Waiting zero seconds only polls the future, so the game thread never blocks here. At least
    // one frame passes even if the answer is ready at once.
    do {
        co_await NextFrame();
    } while (check.wait_for(std::chrono::seconds(0)) != std::future_status::ready);

    // The result can be taken from the future only once, hence the local. A failed check is logged
    // even when the component has been destroyed meanwhile; a successful one then does nothing.
    if (const PushDependencies status = check.get(); status != PushDependencies::Available) {
        Log::Error("===> Push messaging is off: its dependencies are {}", Box(status).ToString());
    } else if (self) {
        self->_isSupport = true;
        Log::Info("===> Push messaging is supported");
        self->StartMessaging();
    }
}

void PushMessagingSDK::StartMessaging() {
    // Both handlers are in place before permission is asked for, so an event raised during the
    // request finds them.
    Service().tokenReceived += {this, &PushMessagingSDK::OnTokenReceived};
    Service().messageReceived += {this, &PushMessagingSDK::OnMessageReceived};
    Log::Info("===> Push messaging is initialised");
    Service().RequestPermission(&LogPermission);
}

void PushMessagingSDK::OnTokenReceived(const Variant& /*sender*/, std::string token) {
    Log::Info("===> A push registration token was received");
    // Stored before the scripts are called, so the field already holds the new token when they
    // run, and keeps it if the call is dropped because they have not started.
    _token = token;
    CallLuaFunction("OnPushToken", token);
}

void PushMessagingSDK::OnMessageReceived(const Variant& /*sender*/, const PushMessage& message) const {
    Log::Info("===> A push message was received");
    if (const std::optional<PushNotification>& notification = message.notification) {
        Log::Info("title: {}", notification->title);
        Log::Info("body: {}", notification->body);
        if (notification->channelId) Log::Info("channel id: {}", *notification->channelId);
    }
    if (!message.from.empty()) Log::Info("from: {}", message.from);
    if (message.link) Log::Info("link: {}", *message.link);
    for (const auto& [key, value] : message.data.Entries()) Log::Info("data {}: {}", key, value);
}

void PushMessagingSDK::OnToggleTokenOnInit() {
    Service().SetRegistersTokenOnStart(!Service().RegistersTokenOnStart());
    // Reads the setting back from the service, so the log shows what it now holds.
    Log::Info("===> Registering a push token at start: {}", BoolText(Service().RegistersTokenOnStart()));
}

void PushMessagingSDK::Describe(Class<PushMessagingSDK, Behaviour>& type) {
    type.Method("OnTokenReceived", &PushMessagingSDK::OnTokenReceived, Names("sender", "token"))
        .Method("OnMessageReceived", &PushMessagingSDK::OnMessageReceived, Names("sender", "message"))
        .Method("OnToggleTokenOnInit", &PushMessagingSDK::OnToggleTokenOnInit)
        .Field("_token", &PushMessagingSDK::_token)
        .Field("_isSupport", &PushMessagingSDK::_isSupport);
}

const Described<PushMessagingSDK> kPushMessagingSDK("PushMessagingSDK");

}  // namespace vorn
