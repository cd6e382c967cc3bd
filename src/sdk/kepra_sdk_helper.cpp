/*
 * Starts the publisher's account library and turns its login answers into one integer code for the
 * scripts' delegate. A successful answer first stores its values in the shared Account and then
 * calls Report, so a script can read the new values from inside its delegate. Scripts reach the
 * same Account through the variables that Describe binds. An answer goes to whichever delegate is
 * held when it arrives, so a script should register its own before it calls init.
 */
#include "sdk/kepra_sdk_helper.h"

#include "base/text.h"
#include "base/types/class.h"
#include "sdk/publisher/kepra_sdk_api.h"

namespace vorn {
namespace {

// Scripts receive these as plain integers, so renumbering one breaks them without a compile error.
enum ResultCode { kGgidSucceeded = 0, kGgidFailed = -1, kTokenSucceeded = 2, kTokenFailed = -2 };

struct Account {
    std::string ggid;
    int mode = 0;
    std::string ggidToken;
    std::string socialToken;  // only the scripts write it
    KepraSDKHelper::KepraSDKLoginResultDelegate loginResultDelegate;
};

// The delegate is kept after the call, so one init can report twice: 0 for the guest id and 2 for
// the token.
void Report(ResultCode code) {
    Global<Account>().loginResultDelegate(code);
}

}  // namespace

void KepraSDKHelper::init() {
    // Has to come first: it makes the caller, and without one the two requests below would be
    // dropped. A refused product id still leaves a caller behind, so the requests go out even
    // then.
    KepraSDKApi::initSDK(Settings::Text("publisher.product_id"));
    KepraSDKApi::getKepraUGgidData(&onKepraUGgidLoginSuccess, &onKepraUGgidLoginFail);
    KepraSDKApi::getKepraUTokenData(&onKepraUTokenLoginSuccess, &onKepraUTokenLoginFail);
}

void KepraSDKHelper::addLoginResultDelegate(KepraSDKLoginResultDelegate callback) {
    Global<Account>().loginResultDelegate = std::move(callback);
}

void KepraSDKHelper::accountLogin() {
    KepraSDKApi::accountLogin();
}

void KepraSDKHelper::showUserManagerUI() {
    KepraSDKApi::showUserManagerUI();
}

std::string KepraSDKHelper::getSocialLoginedToken() {
    // Asks the library on each call; the socialToken in Account is neither read nor filled here.
    return KepraSDKApi::getSocialLoginedToken();
}

std::string KepraSDKHelper::getLoginedGGid() {
    return KepraSDKApi::getLoginedGGid();
}

// The mode is only logged here. The one in Account comes from the guest id's answer.
void KepraSDKHelper::onKepraUTokenLoginSuccess(std::string_view token, std::string_view mode) {
    Log::Info("===> onKepraUTokenLoginSuccess Callback, mode:{}", mode);
    Global<Account>().ggidToken = token;
    Report(kTokenSucceeded);
}

void KepraSDKHelper::onKepraUTokenLoginFail(std::string_view error) {
    Log::Info("===> onKepraUTokenLoginFail Callback at: {}", error);
    Report(kTokenFailed);
}

void KepraSDKHelper::onKepraUGgidLoginSuccess(std::string_view ggid, std::string_view mode) {
    Log::Info("===> onKepraUGgidLoginSuccess Callback at: {} mode:{}", ggid, mode);
    const std::optional<int> number = ParseNumber<int>(mode);
    // Checked before anything is stored, so a mode such as "guest" leaves the earlier ggid and
    // mode in place, and the delegate hears nothing.
    if (!number) return Log::Error("===> The login is dropped: its mode \"{}\" is not an integer", mode);
    Global<Account>().ggid = ggid;
    Global<Account>().mode = *number;
    Report(kGgidSucceeded);
}

void KepraSDKHelper::onKepraUGgidLoginFail(std::string_view error) {
    Log::Info("===> onKepraUGgidLoginFail Callback at: {}", error);
    Report(kGgidFailed);
}

void KepraSDKHelper::Describe(Class<KepraSDKHelper>& type) {
    // The variables below take the addresses of fields in this one global object, so it must not
    // move or go away while scripts can reach them.
    Account& account = Global<Account>();
    type.Function("init", &init)
        .Function("onKepraUTokenLoginSuccess", &onKepraUTokenLoginSuccess, Names("token", "mode"))
        .Function("onKepraUTokenLoginFail", &onKepraUTokenLoginFail, Names("error"))
        .Function("onKepraUGgidLoginSuccess", &onKepraUGgidLoginSuccess, Names("ggid", "mode"))
        .Function("onKepraUGgidLoginFail", &onKepraUGgidLoginFail, Names("error"))
        .Function("accountLogin", &accountLogin)
        .Function("showUserManagerUI", &showUserManagerUI)
        .Function("getSocialLoginedToken", &getSocialLoginedToken)
        .Function("getLoginedGGid", &getLoginedGGid)
        .Function("addLoginResultDelegate", &addLoginResultDelegate, Names("callback"))
        .Constructor<>()
        .Variable("ggid", &account.ggid)
        .Variable("mode", &account.mode)
        .Variable("ggidToken", &account.ggidToken)
        .Variable("socialToken", &account.socialToken)
        .Variable("loginResultDelegate", &account.loginResultDelegate);
}

const Described<KepraSDKHelper> kKepraSDKHelper("KepraSDKHelper");

}  // namespace vorn
