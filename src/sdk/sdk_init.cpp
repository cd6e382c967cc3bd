/*
 * Initialises the login, attribution and related services in Awake, then tries on each Update to
 * hand the user id to attribution and the install id to tracking. The two exchanges are
 * independent, and each has a flag that stops it once it has succeeded.
 */
#include "sdk/sdk_init.h"

#include "base/types/class.h"
#include "sdk/attribution_sdk.h"
#include "sdk/kepra_sdk_helper.h"
#include "sdk/social_login_sdk.h"
#include "sdk/wembo_sdk.h"

namespace vorn {

void SDKInit::Awake() {
    KepraSDKHelper::init();
    SocialLoginSDK::init();
    AttributionSDK::init(WemboSDK::getOpenId());
}

void SDKInit::Update() {
    if (!m_userIdPassed) m_userIdPassed = PassUserId();
    if (!m_attributionIdPassed) m_attributionIdPassed = PassAttributionId();
}

bool SDKInit::PassUserId() {
    // The id is asked for only once tracking is initialised. Until then the empty string counts as
    // not yet known, and Update tries again.
    const std::string userId = WemboSDK::isInited() ? WemboTraceApi::getUserId() : std::string();
    if (userId.empty()) return false;
    Phone::Instance().Attribution().SetCustomerUserId(userId);
    return true;
}

bool SDKInit::PassAttributionId() {
    const std::string installId = Phone::Instance().Attribution().InstallId();
    if (installId.empty()) return false;
    WemboTraceApi::setAttributionId(installId);
    return true;
}

const Described<SDKInit> kSDKInit("SDKInit");

}  // namespace vorn
