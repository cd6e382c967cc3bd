// Account login for the scripts. They hear how it went through one callback, with a code.
#pragma once

#include "base/delegate.h"

namespace vorn {

class KepraSDKHelper final : public Object {
public:
    // 0 and -1 for the guest id's success and failure, 2 and -2 for the token's.
    using KepraSDKLoginResultDelegate = Delegate<void(int), "KepraSDKHelper.KepraSDKLoginResultDelegate">;

    // Each call asks for the guest id and for the token.
    static void init();
    static void addLoginResultDelegate(KepraSDKLoginResultDelegate callback);

    static void accountLogin();
    static void showUserManagerUI();
    static std::string getSocialLoginedToken();
    static std::string getLoginedGGid();

    static void onKepraUTokenLoginSuccess(std::string_view token, std::string_view mode);
    static void onKepraUTokenLoginFail(std::string_view error);
    static void onKepraUGgidLoginSuccess(std::string_view ggid, std::string_view mode);
    static void onKepraUGgidLoginFail(std::string_view error);

    static void Describe(Class<KepraSDKHelper>& type);
};

}  // namespace vorn
