// Logging in with a social account. The scripts hear how it went through one callback, with a LoginCode.
#pragma once

#include "base/delegate.h"

namespace vorn {

enum class LoginCode { OK = 0, CANCELED = -1, NOT_SUPPORT = -100 };

class SocialLoginSDK final : public Object {
public:
    using LoginResultDelegate = Delegate<void(int), "SocialLoginSDK.LoginResultDelegate">;

    // From then on game time stands still while the service's screen hides the game.
    static void init();
    static void login();
    static void logout();
    static void addLoginResultDelegate(LoginResultDelegate callback);

    // Of the last login that succeeded; logging out keeps them.
    static std::string userId();
    static std::string token();

    static void Describe(Class<SocialLoginSDK>& type);
};

}  // namespace vorn
