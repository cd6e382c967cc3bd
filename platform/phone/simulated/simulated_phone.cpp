// The phone of the desktop host. It reaches no real login, payment, push or ad service: the settings
// "phone.*" pick what each of its parts answers.

#include "base/immortal.h"
#include "base/settings.h"
#include "phone/simulated/simulated_libraries.h"
#include "phone/simulated/simulated_objects.h"
#include "phone/simulated/simulated_services.h"
#include "phone/simulated/simulated_store.h"

namespace vorn {
namespace {

// The system's version: its API level comes from the setting "phone.sdk_int".
class SimulatedVersion final : public PhoneClass {
public:
    static constexpr std::string_view kName = "android.os.Build$VERSION";

    std::string Call(std::string_view method, Arguments) override {
        throw Error("{} has no method {}", kName, method);
    }

    int GetStaticInt(std::string_view field) override {
        if (field != "SDK_INT") return PhoneClass::GetStaticInt(field);
        return Settings::Integer("phone.sdk_int");
    }
};

// Owns one instance of each simulated part. The services live inside this object and post work
// that holds a bare pointer to themselves, so the phone has to outlive whatever it has queued.
class SimulatedPhone final : public Phone {
public:
    // The result points at a member, so the caller must not delete it. Null means that no part
    // stands for the name. The libraries are asked in a fixed order, and the first that accepts
    // the name wins.
    PhoneClass* Bind(std::string_view className) override {
        if (className == SimulatedVersion::kName) return &m_version;
        for (SimulatedLibrary* library :
             std::array<SimulatedLibrary*, 3>{&m_account, &m_tracking, &m_support}) {
            if (library->Provides(className)) return library;
        }
        return className == kClipboardClass ? &m_clipboard : nullptr;
    }

    // Knows a single field, the player's current activity, and gives null for other names as well
    // as for an absent activity.
    std::shared_ptr<PhoneObject> StaticObject(std::string_view className, std::string_view field) override {
        if (className != kPlayerClass || field != "currentActivity" || !m_activity->IsPresent())
            return nullptr;
        return m_activity;
    }

    std::shared_ptr<PhoneObject> Construct(std::string_view className, PhoneObjects arguments) override {
        // Compares identity, not type: the argument has to be the very activity that StaticObject
        // hands out. The size test comes first because front() needs an element.
        const bool takesActivity = arguments.size() == 1 && arguments.front() == m_activity;
        if (className != SimulatedMemoryProbe::kClass || !takesActivity) return nullptr;
        auto probe = std::make_shared<SimulatedMemoryProbe>();
        // Presence is asked at each construction, so an "absent" outcome refuses new probes but
        // leaves those already handed out working.
        return probe->IsPresent() ? probe : nullptr;
    }

    StoreService& Store() override { return m_store; }
    AttributionService& Attribution() override { return m_attribution; }
    SocialLoginService& SocialLogin() override { return m_socialLogin; }
    PushService& Push() override { return m_push; }
    AdService& Ads() override { return m_ads; }
    MailService& Mail() override { return m_mail; }

private:
    SimulatedVersion m_version;
    SimulatedAccount m_account;
    SimulatedTracking m_tracking;
    SimulatedSupport m_support;
    SimulatedStore m_store;
    SimulatedAttribution m_attribution;
    SimulatedSocialLogin m_socialLogin;
    SimulatedPush m_push;
    SimulatedAds m_ads;
    SimulatedMail m_mail;
    SimulatedClipboard m_clipboard;
    // Shared because callers may keep it, and kept for the phone's whole life so that Construct
    // can recognise it.
    std::shared_ptr<SimulatedActivity> m_activity = std::make_shared<SimulatedActivity>();
};

}  // namespace

// The default for classes without integer fields. SimulatedVersion also ends here for a field
// other than "SDK_INT".
int PhoneClass::GetStaticInt(std::string_view field) {
    throw Error("the phone's class has no integer field {}", field);
}

// Callers get the interface only, which keeps the simulated type private to this source.
Phone& Phone::Instance() {
    return Global<SimulatedPhone>();
}

}  // namespace vorn
