/*
 * Routes the tracking library's answers to the callbacks that WemboTraceCall stored. Handle turns
 * the message into text, looks the function name up in a table, empties the matching slot and runs
 * what was in it.
 */
#include "sdk/publisher/wembo_trace_object.h"

#include "base/types/class.h"
#include "sdk/publisher/bridge_json.h"

namespace vorn {
namespace {

struct Answer {
    std::string_view function;
    // A pointer to a member, so the constant table can name a slot before any receiver exists;
    // Handle applies it to this.
    Action<std::string> WemboTraceObject::*callback;
    std::string_view callbackName;
};

constexpr Answer kAnswers[] = {
    {"Attr_OnConversionDataSuccess", &WemboTraceObject::getConversionDataSucceedCallback,
     "getConversionDataSucceedCallback"},
    {"Attr_OnConversionDataFail", &WemboTraceObject::getConversionDataFailCallback,
     "getConversionDataFailCallback"},
    {"OnPayUserLayerSuccess", &WemboTraceObject::getPayUserLayerSucceedCallback,
     "getPayUserLayerSucceedCallback"},
    {"OnPayUserLayerFail", &WemboTraceObject::getPayUserLayerFailCallback, "getPayUserLayerFailCallback"},
};

}  // namespace

WemboTraceObject::WemboTraceObject() : BridgeReceiver(&BridgeJson::jsonDecode) {}

bool WemboTraceObject::Handle(std::string_view function, const Variant& message) {
    const std::string parameter = ParameterText(message);
    LogFunction(function, parameter);
    // An answer empties its own slot alone. After a success the fail callback stays until the next
    // request overwrites it.
    const Answer* answer = std::ranges::find(kAnswers, function, &Answer::function);
    if (answer == std::end(kAnswers)) return false;
    // Cleared first, so that the callback can ask again.
    RunOrLog(std::exchange(this->*answer->callback, nullptr), answer->callbackName, parameter);
    return true;
}

const Described<WemboTraceObject> kWemboTraceObject("WemboTrace.WemboTraceObject");

}  // namespace vorn
