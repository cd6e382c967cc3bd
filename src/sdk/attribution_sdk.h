// Install attribution: the scripts' events go out through AttributionSDK, and the service's answers come to
// an AttributionCallbackReceiver on the scene object that the setting "attribution.callback_object" names.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class AttributionSDK final : public Object {
public:
    static void init(std::optional<std::string_view> userId);

    static void tracePurchaseEvent(std::string currency, std::string revenue, std::string quantity);
    // Throws unless the text is a JSON object of texts.
    static void traceEvent(std::string_view eventName, std::string_view json);
    static void traceKey(std::string_view eventName);

    // The latest that the service has delivered.
    static std::optional<std::string>& ConversionData();

    static void Describe(Class<AttributionSDK>& type);
};

// Every message is logged, and only two do more.
class AttributionCallbackReceiver final : public Behaviour {
public:
    void didReceiveConversionData(std::string_view data);
    void onOpenStoreLinkGenerated(const std::string& link);
    void printCallback(std::string_view text) const { Log::Info("===> AttributionSDK {}", text); }

    static void Describe(Class<AttributionCallbackReceiver, Behaviour>& type);

private:
    void Print(std::string_view callback, std::string_view text) const;
    template <FixedString Callback>
    static void AddLogged(Class<AttributionCallbackReceiver, Behaviour>& type);
};

}  // namespace vorn
