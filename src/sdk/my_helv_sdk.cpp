/*
 * Lets scripts open customer service and ask whether a reply is waiting, and passes each answer on
 * to a Lua function as a single text.
 */
#include "sdk/my_helv_sdk.h"

#include "base/text.h"
#include "base/types/class.h"
#include "sdk/publisher/helv_sdk_api.h"
#include "sdk/script_calls.h"

namespace vorn {
namespace {

void OnHaveNewMessage(bool result, std::string_view message) {
    Log::Info("HelvSDK onHaveNewMessageCallback  result: {} msg : {}", BoolText(result), message);
    // A waiting reply arrives as "True|success". The message is not escaped and may hold a bar
    // itself, so a script should split at the first one only.
    CallLuaFunction("onHelvSDKMsg", fmt::format("{}|{}", BoolText(result), message));
}

}  // namespace

void MyHelvSDK::Init() {
    HelvSDKApi::init(Settings::Text("publisher.product_id"));
}

void MyHelvSDK::Show() {
    HelvSDKApi::show();
}

void MyHelvSDK::HaveNewMessage() {
    HelvSDKApi::haveNewMessage(&OnHaveNewMessage);
}

void MyHelvSDK::Describe(Class<MyHelvSDK, Behaviour>& type) {
    type.Method("Init", &MyHelvSDK::Init)
        .Method("Show", &MyHelvSDK::Show)
        .Method("HaveNewMessage", &MyHelvSDK::HaveNewMessage);
}

const Described<MyHelvSDK> kMyHelvSDK("MyHelvSDK");

}  // namespace vorn
