// What the phone offers beyond the engine: the classes of its libraries, and the vendors' services. Every
// answer comes on the main thread between frames, and never inside the call that asked for it.
#pragma once

#include "phone/services.h"
#include "phone/store.h"

namespace vorn {

// A class of the phone's, with static methods.
class PhoneClass {
public:
    virtual ~PhoneClass() = default;

    // The arguments are texts, booleans, integers and nil. A method that has no text to give gives "".
    virtual std::string Call(std::string_view method, Arguments arguments) = 0;
    // A static integer field of the class. Throws for one that it lacks.
    virtual int GetStaticInt(std::string_view field);
};

class Phone {
public:
    virtual ~Phone() = default;

    // The simulated phone defines this; a port to a device puts its own in that one's place.
    static Phone& Instance();

    // How the phone's libraries answer: calls a method of the scene object of that name, with the text. Any
    // thread may call this.
    static void SendMessage(std::string object, std::string method, std::string text);

    // Null when the phone has no such class.
    virtual PhoneClass* Bind(std::string_view className) = 0;

    virtual StoreService& Store() = 0;
    virtual AttributionService& Attribution() = 0;
    virtual SocialLoginService& SocialLogin() = 0;
    virtual PushService& Push() = 0;
    virtual AdService& Ads() = 0;
};

}  // namespace vorn
