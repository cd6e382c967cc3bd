/*
 * Passes the scripts' calls on to the phone's attribution service, and takes in the messages that
 * come back. AttributionSDK is the outgoing side: init configures and starts the service, and the
 * trace functions send events. AttributionCallbackReceiver is the incoming side, whose handlers
 * log what arrives. The two share one stored text, the latest conversion data, which the receiver
 * writes and scripts can read as a variable.
 */
#include "sdk/attribution_sdk.h"

#include "base/immortal.h"
#include "base/settings.h"
#include "base/types/class.h"
#include "content/json_reader.h"
#include "host/application.h"
#include "phone/phone.h"

namespace vorn {
namespace {

struct Attribution {
    std::optional<std::string> conversionData;
};

AttributionService& Service() {
    return Phone::Instance().Attribution();
}

// Turns a JSON object into the flat name and text pairs that an event carries, reading each
// member's value as text.
TextPairs ReadTextPairs(std::string_view json) {
    const Json object = Json::Parse(json);
    TextPairs pairs;
    for (const auto& [name, value] : object.AsMembers()) {
        pairs[name] = Naming(name, [&] { return value.AsText(); });
    }
    return pairs;
}

}  // namespace

void AttributionSDK::init(std::optional<std::string_view> userId) {
    const std::string& key = Settings::Text("attribution.developer_key");
    Service().SetDeveloperKey(key);
    // Only an absent id is skipped; an empty one is still passed on. The key, the user and the
    // application id are all set before Start.
    if (userId) Service().SetCustomerUserId(*userId);
    Service().SetApplicationId("com.brinmoor.android");
    Service().Start(key, Settings::Text("attribution.callback_object"));
}

void AttributionSDK::tracePurchaseEvent(std::string currency, std::string revenue, std::string quantity) {
    // The amounts go out as the text they came in, without parsing or rounding: "EUR", "4.99" and
    // "1" arrive at the service just so.
    Service().SendEvent("attr_purchase", {{"attr_currency", std::move(currency)},
                                          {"attr_revenue", std::move(revenue)},
                                          {"attr_quantity", std::move(quantity)}});
}

void AttributionSDK::traceEvent(std::string_view eventName, std::string_view json) {
    Service().SendEvent(eventName, ReadTextPairs(json));
}

void AttributionSDK::traceKey(std::string_view eventName) {
    Service().SendEvent(eventName, {});
}

std::optional<std::string>& AttributionSDK::ConversionData() {
    // Holds nothing until the first conversion message arrives. It is returned by reference
    // because the receiver assigns through it and Describe registers its address.
    return Global<Attribution>().conversionData;
}

void AttributionCallbackReceiver::didReceiveConversionData(std::string_view data) {
    Print("didReceiveConversionData", data);
    // Each message replaces the one before, so only the latest text is kept.
    AttributionSDK::ConversionData() = data;
}

void AttributionCallbackReceiver::onOpenStoreLinkGenerated(const std::string& link) {
    Print("onOpenStoreLinkGenerated", link);
    Application::OpenURL(link);
}

void AttributionCallbackReceiver::Print(std::string_view callback, std::string_view text) const {
    // Logging goes through printCallback, with the callback's name in front:
    // "onOpenStoreLinkGenerated: " and then the link.
    printCallback(fmt::format("{}: {}", callback, text));
}

// Registers a handler that does nothing but log. The name is a template argument, so the lambda
// needs no capture and each name gets a handler of its own.
template <FixedString Callback>
void AttributionCallbackReceiver::AddLogged(Class<AttributionCallbackReceiver, Behaviour>& type) {
    type.Message(Callback.text, [](AttributionCallbackReceiver& receiver, std::string_view text) {
        receiver.Print(Callback.text, text);
    });
}

void AttributionSDK::Describe(Class<AttributionSDK>& type) {
    type.Function("init", &init, Names("userId"))
        .Function("tracePurchaseEvent", &tracePurchaseEvent, Names("currency", "revenue", "quantity"))
        .Function("traceEvent", &traceEvent, Names("eventName", "json"))
        .Function("traceKey", &traceKey, Names("eventName"))
        .Constructor<>()
        .Variable("_conversionData", &ConversionData());
}

void AttributionCallbackReceiver::Describe(Class<AttributionCallbackReceiver, Behaviour>& type) {
    using Receiver = AttributionCallbackReceiver;
    // Messages are found by these strings, so a name has to stay exactly as its sender spells it,
    // even if the method behind it is renamed.
    type.Message("didReceiveConversionData", &Receiver::didReceiveConversionData)
        .Message("onOpenStoreLinkGenerated", &Receiver::onOpenStoreLinkGenerated)
        .Message("onInAppBillingSuccess",
                 [](Receiver& receiver) { receiver.printCallback("onInAppBillingSuccess"); })
        .Message("printCallback", &Receiver::printCallback);
    // These messages change no state, so a failed conversion leaves the stored data as it was.
    AddLogged<"didReceiveConversionDataWithError">(type);
    AddLogged<"didFinishValidateReceipt">(type);
    AddLogged<"didFinishValidateReceiptWithError">(type);
    AddLogged<"onAppOpenAttribution">(type);
    AddLogged<"onAppOpenAttributionFailure">(type);
    AddLogged<"onInAppBillingFailure">(type);
    AddLogged<"onInviteLinkGenerated">(type);
}

// Objects at namespace scope, built during static initialisation without a call from the functions
// above.
const Described<AttributionSDK> kAttributionSDK("AttributionSDK");
const Described<AttributionCallbackReceiver> kAttributionCallbackReceiver("AttributionCallbackReceiver");

}  // namespace vorn
