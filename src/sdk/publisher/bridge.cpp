/*
 * Takes a library's JSON answer from its arrival to the subclass that understands it.
 * onNativeCallback decodes the text with the decoder that the subclass supplied, and Dispatch
 * reads the function name and passes the whole message to Handle. The reading helpers throw
 * MalformedMessage for a value of the wrong kind, which unwinds to onNativeCallback and costs just
 * that message. Other exceptions, such as one from a script's callback, are not caught here.
 */
#include "sdk/publisher/bridge.h"

#include <fmt/chrono.h>

#include "base/types/class.h"
#include "codec/json_text.h"
#include "sdk/publisher/bridge_json.h"

namespace vorn {

std::optional<std::string> DictionaryText(const TextPairs& entries) {
    if (entries.Empty()) return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& [key, value] : entries) {
        // QuoteJson adds the quotes as well as the escapes, so the pattern has none around its
        // values. The doubled braces are fmt's way to write one.
        texts.push_back(fmt::format(R"({{"k":{},"v":{}}})", QuoteJson(key), QuoteJson(value)));
    }
    return fmt::format(R"({{ "array":[{}]}})", fmt::join(texts, ","));
}

void BridgeReceiver::onNativeCallback(std::string_view text) {
    LogArrival(text);
    try {
        Dispatch(Decode(text));
    } catch (const MalformedMessage& fault) {
        Log::Error("===> {} dropped a message: {}", Name(), fault.what());
    }
}

void BridgeReceiver::Dispatch(const Variant& message) {
    if (!message.Is<JsonTable>()) throw MalformedMessage("it is not a JSON object");
    const Variant name = JsonMember(message, "callbackMessageKeyFunctionName");
    // A message without a name is ignored silently, while a name that is no text, such as 5,
    // throws below and is logged.
    if (name.IsNil()) return;
    const std::string function = TextOf(name, "the function name");
    if (!Handle(function, message)) Log::Info("===> onTargetCallback unkown function:{}", function);
}

std::string BridgeReceiver::getInnerJsonParamterValue(const Variant& message, std::string_view key) {
    const Variant parameter = ParameterOf(message);
    // A missing parameter passes and ends as "", but a text or a list is refused, so that it
    // cannot pass for an object without the key.
    if (!parameter.IsNil() && !parameter.Is<JsonTable>()) {
        throw MalformedMessage("the parameter is not an object");
    }
    return TextOf(JsonMember(parameter, key), key);
}

Variant BridgeReceiver::Decode(std::string_view json) const {
    try {
        return m_decoder(json);
    } catch (const Error& error) {
        // Malformed numbers arrive here as exceptions. Other malformed text decodes to nil, which
        // Dispatch then refuses as no object.
        throw MalformedMessage(error.what());
    }
}

Variant BridgeReceiver::ParameterOf(const Variant& message) {
    return JsonMember(message, "callbackMessageKeyParameter");
}

std::string BridgeReceiver::TextOf(const Variant& value, std::string_view what) {
    if (value.IsNil()) return {};
    if (value.GetKind() != Kind::Text) throw MalformedMessage("{} is not a text", what);
    return std::string(value.Text());
}

std::string BridgeReceiver::ParameterText(const Variant& message) {
    return TextOf(ParameterOf(message), "the parameter");
}

void BridgeReceiver::LogFunction(std::string_view function, std::string_view parameter) {
    Log::Info("===> onTargetCallback function: {}, msg:{}, time at:{:%Y-%m-%d %H:%M:%S}", function, parameter,
              fmt::localtime(std::time(nullptr)));
}

Ref<SceneObject> BridgeReceiver::CreateHost(std::string_view name) {
    const Ref<SceneObject> host = SceneObject::Create(std::string(name));
    host->SetHidden(true);
    // The library finds the receiver by this object's name and may answer after a scene change.
    host->KeepAcrossScenes();
    return host;
}

void BridgeReceiver::Describe(Class<BridgeReceiver, Behaviour>& type) {
    // The same constant is sent to the library by Introduce, so the two names cannot drift apart.
    type.Message(kMethodName.data(), &BridgeReceiver::onNativeCallback);
}

const Described<BridgeReceiver> kBridgeReceiver("BridgeReceiver");

}  // namespace vorn
