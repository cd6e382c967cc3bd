// Receives the tracking library's answers.
#pragma once

#include "sdk/publisher/bridge.h"

namespace vorn {

class WemboTraceObject final : public BridgeReceiver {
public:
    static constexpr std::string_view kObjectName = "WemboTraceSDK_Callback_Object";

    WemboTraceObject();

    static WemboTraceObject& getInstance() { return Single<WemboTraceObject>(); }

    // Each is cleared by the answer that it gets.
    Action<std::string> getConversionDataSucceedCallback;
    Action<std::string> getConversionDataFailCallback;
    Action<std::string> getPayUserLayerSucceedCallback;
    Action<std::string> getPayUserLayerFailCallback;

private:
    void LogArrival(std::string_view text) const override { Log::Info(text); }
    bool Handle(std::string_view function, const Variant& message) override;
};

}  // namespace vorn
