// The phone of the desktop host. It reaches no real login, payment, push or ad service: the settings
// "phone.*" pick what each of its parts answers.

#include "base/immortal.h"
#include "base/settings.h"
#include "phone/simulated/simulated_libraries.h"
#include "phone/simulated/simulated_services.h"
#include "phone/simulated/simulated_store.h"

namespace vorn {
namespace {

// The system's version record, whose API level is the setting "phone.sdk_int".
class SimulatedSystemVersion final : public PhoneClass {
public:
    static constexpr std::string_view kName = "android.os.Build$VERSION";

    std::string Call(std::string_view method, Arguments) override {
        throw Error("the phone's class \"{}\" has no method \"{}\"", kName, method);
    }

    int GetStaticInt(std::string_view field) override {
        if (field != "SDK_INT") return PhoneClass::GetStaticInt(field);
        return Settings::Integer("phone.sdk_int");
    }
};

class SimulatedPhone final : public Phone {
public:
    PhoneClass* Bind(std::string_view className) override {
        for (SimulatedLibrary* library :
             std::array<SimulatedLibrary*, 3>{&m_account, &m_tracking, &m_support}) {
            if (library->Provides(className)) return library;
        }
        return className == SimulatedSystemVersion::kName ? &m_version : nullptr;
    }

    StoreService& Store() override { return m_store; }
    AttributionService& Attribution() override { return m_attribution; }
    SocialLoginService& SocialLogin() override { return m_socialLogin; }
    PushService& Push() override { return m_push; }
    AdService& Ads() override { return m_ads; }

private:
    SimulatedAccount m_account;
    SimulatedTracking m_tracking;
    SimulatedSupport m_support;
    SimulatedStore m_store;
    SimulatedAttribution m_attribution;
    SimulatedSocialLogin m_socialLogin;
    SimulatedPush m_push;
    SimulatedAds m_ads;
    SimulatedSystemVersion m_version;
};

}  // namespace

Phone& Phone::Instance() {
    return Global<SimulatedPhone>();
}

}  // namespace vorn
