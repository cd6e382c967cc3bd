// Receives the customer-service library's answers: whether a reply is waiting for the player.
#pragma once

#include "sdk/publisher/bridge.h"

namespace vorn {

class HelvSDKObject final : public BridgeReceiver {
public:
    using ReplyCallback = Action<bool, std::string>;

    static constexpr std::string_view kObjectName = "HelvSDK_Callback_Object";

    HelvSDKObject();

    static HelvSDKObject& getInstance() { return Single<HelvSDKObject>(); }

    // It serves every later answer.
    void setHaveNewMessageCallbackCallback(ReplyCallback callback) {
        haveNewMessageCallback = std::move(callback);
    }

private:
    void LogArrival(std::string_view text) const override { Log::Info("===> message : {}", text); }
    bool Handle(std::string_view function, const Variant& message) override;
    void OnChecked(const Variant& message) const;

    ReplyCallback haveNewMessageCallback;
};

}  // namespace vorn
