/*
 * Turns the customer-service library's answers into one callback with a flag and a message. A
 * reply notice gives its result directly, while a completed check carries a boolean that OnChecked
 * has to unpack.
 */
#include "sdk/publisher/helv_sdk_object.h"

#include "base/types/class.h"
#include "sdk/publisher/bridge_json.h"

namespace vorn {

HelvSDKObject::HelvSDKObject() : BridgeReceiver(&JsonHelper::jsonDecode) {}

bool HelvSDKObject::Handle(std::string_view function, const Variant& message) {
    if (function == "HelvSDK_REPLY_Success") {
        haveNewMessageCallback(true, "success");
    } else if (function == "HelvSDK_REPLY_Fail") {
        haveNewMessageCallback(false, getInnerJsonParamterValue(message, "msg"));
    } else if (function == "HaveNewMessage_Complete") {
        OnChecked(message);
    } else {
        return false;
    }
    return true;
}

void HelvSDKObject::OnChecked(const Variant& message) const {
    Log::Info("===> call function HaveNewMessage_Complete");
    if (ParameterOf(message).IsNil()) return Log::Info("===> Does not contain Parameter");
    // The parameter here is JSON inside a text, so it is decoded a second time:
    // {"haveNewMessage":true} ends as a callback with true and "success".
    const std::string json = ParameterText(message);
    Log::Info("parameter json : {}", json);

    const Variant waiting = JsonMember(Decode(json), "haveNewMessage");
    // A missing member is nil and throws as well, so the message is dropped instead of being taken
    // for "no reply".
    if (waiting.GetKind() != Kind::Bool) throw MalformedMessage("haveNewMessage is not a boolean");
    Log::Info("===> succeed {}", BoolText(waiting.Bool()));
    RunOrLog(haveNewMessageCallback, "haveNewMessageCallback", waiting.Bool(),
             waiting.Bool() ? "success" : "fail");
}

const Described<HelvSDKObject> kHelvSDKObject("HelvSDK.HelvSDKObject");

}  // namespace vorn
