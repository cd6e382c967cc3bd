// The way in to the publisher's customer-service library, and the caller behind it. Every operation works at
// any time.
#pragma once

#include "sdk/publisher/helv_sdk_object.h"

namespace vorn {

class HelvSDKCall final : BridgeCaller<HelvSDKObject> {
public:
    HelvSDKCall() : BridgeCaller("HelvSDKCall", "support.class") {}

    void init(std::string_view productId) const;
    void show() const;
    void haveNewMessage(HelvSDKObject::ReplyCallback callback) const;
    void addExtraParam(const TextPairs& extra) const;
    std::string getVersion() const;
};

class HelvSDKApi : BridgeFacade<HelvSDKCall> {
public:
    // Initialises the tracking library too, unless that has been done.
    static void init(OptionalText productId);
    // Opens the feedback screen.
    static void show() { sdkCall("show").show(); }
    static void haveNewMessage(HelvSDKObject::ReplyCallback callback) {
        sdkCall("haveNewMessage").haveNewMessage(std::move(callback));
    }
    static void addExtraParam(const TextPairs& extra) { sdkCall("addExtraParam").addExtraParam(extra); }
    // The Android library has none to give.
    static std::string getVersion() { return sdkCall("getVersion").getVersion(); }

private:
    // Logs the operation, and gives the caller.
    static const HelvSDKCall& sdkCall(std::string_view operation);
};

}  // namespace vorn
