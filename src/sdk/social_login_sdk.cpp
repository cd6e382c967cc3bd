/*
 * Wraps the phone's social login and reports each outcome through one process-wide callback. The
 * class has only static functions, so the user id, token and callback live in a single Global
 * object. login() either finishes at once with a session that is already open or starts the
 * service's own login; both ways end in FinishLogin, which reads the session, stores the user and
 * calls the callback.
 */
#include "sdk/social_login_sdk.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/types/class.h"
#include "phone/phone.h"

namespace vorn {
namespace {

struct SocialLogin {
    std::string _userId;
    std::string _token;
    SocialLoginSDK::LoginResultDelegate loginResultDelegate;
};

SocialLoginService& Service() {
    return Phone::Instance().SocialLogin();
}

void OnInitialized() {
    // The service calls this when initialising ends, whether or not it worked, so the state has to
    // be asked for before activating.
    if (!Service().IsInitialized()) return Log::Info("===> The social-login SDK failed to initialise");
    Service().ActivateApplication();
}

void OnGameShown(bool shown) {
    // Showing the game again sets the scale to 1, not to the value it had before it was hidden.
    Time::SetTimeScale(shown ? 1 : 0);
}

void FinishLogin() {
    SocialLogin& login = Global<SocialLogin>();
    // The outcome is read from the session alone: no session is reported as CANCELED, and the id
    // and token of an earlier login stay as they were.
    const std::optional<SocialLoginService::Session> session = Service().CurrentSession();
    if (session) {
        login._userId = session->userId;
        login._token = session->token;
    } else {
        Log::Info("===> The user cancelled the social login");
    }
    // Called after the id and token are stored, so the callback can already read them. It receives
    // 0 for OK or -1 for CANCELED; NOT_SUPPORT is not sent from here.
    login.loginResultDelegate(static_cast<int>(session ? LoginCode::OK : LoginCode::CANCELED));
}

}  // namespace

void SocialLoginSDK::init() {
    // An initialised service is only activated again; otherwise activation waits for
    // OnInitialized.
    if (Service().IsInitialized()) return Service().ActivateApplication();
    Service().Initialize(&OnInitialized, &OnGameShown);
}

void SocialLoginSDK::login() {
    // With a session open, the callback runs inside this call, before login() returns, so it has
    // to be registered beforehand.
    if (Service().CurrentSession()) return FinishLogin();
    Service().LogIn({"basic_profile", "email"}, &FinishLogin);
}

void SocialLoginSDK::logout() {
    Service().LogOut();
}

void SocialLoginSDK::addLoginResultDelegate(LoginResultDelegate callback) {
    // Replaces whatever callback was set before instead of adding to it.
    Global<SocialLogin>().loginResultDelegate = std::move(callback);
}

std::string SocialLoginSDK::userId() {
    return Global<SocialLogin>()._userId;
}

std::string SocialLoginSDK::token() {
    return Global<SocialLogin>()._token;
}

void SocialLoginSDK::Describe(Class<SocialLoginSDK>& type) {
    type.Function("init", &init)
        .Function("login", &login)
        .Function("logout", &logout)
        .Function("addLoginResultDelegate", &addLoginResultDelegate, Names("callback"))
        .Constructor<>()
        .Variable("loginResultDelegate", &Global<SocialLogin>().loginResultDelegate)
        .Variable("userId", &userId)
        .Variable("token", &token);
}

const Described<SocialLoginSDK> kSocialLoginSDK("SocialLoginSDK");
const DescribedEnum<LoginCode> kLoginCode("LoginCode", {{"OK", LoginCode::OK},
                                                        {"CANCELED", LoginCode::CANCELED},
                                                        {"NOT_SUPPORT", LoginCode::NOT_SUPPORT}});

}  // namespace vorn
