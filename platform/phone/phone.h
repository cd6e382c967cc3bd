// What the phone offers beyond the engine: the classes of its libraries, and the vendors' services. Every
// answer comes on the main thread between frames, and never inside the call that asked for it.
#pragma once

#include "phone/services.h"
#include "phone/store.h"

namespace vorn {

// A class of the phone's, with static methods and fields.
class PhoneClass {
public:
    virtual ~PhoneClass() = default;

    // The arguments are texts, booleans, integers and nil. A method that has no text to give gives "".
    virtual std::string Call(std::string_view method, Arguments arguments) = 0;
    // Throws for a field that the class lacks, or that holds no integer.
    virtual int GetStaticInt(std::string_view field);
};

// An object of the phone's: one that a constructor made, or that a static field holds.
class PhoneObject {
public:
    virtual ~PhoneObject() = default;

    // As PhoneClass's. A number comes back as its decimal text.
    virtual std::string Call(std::string_view method, Arguments arguments) = 0;
};
using PhoneObjects = std::span<const std::shared_ptr<PhoneObject>>;

// Sends an e-mail with the device's mail application.
class MailService {
public:
    struct Attachment {
        std::string path;
        std::string mimeType;
    };

    virtual ~MailService() = default;

    virtual void Send(std::string_view recipient, std::string_view subject, std::string_view body,
                      std::span<const Attachment> attachments) = 0;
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
    // Null when the class has no such static field, or it holds no object.
    virtual std::shared_ptr<PhoneObject> StaticObject(std::string_view className, std::string_view field) = 0;
    // A new object of the class, made by the constructor that takes those objects. Null when the phone has no
    // such class, or the class no such constructor.
    virtual std::shared_ptr<PhoneObject> Construct(std::string_view className, PhoneObjects arguments) = 0;

    // The player's class, whose static field "currentActivity" holds the running activity.
    static constexpr std::string_view kPlayerClass = "com.talvix.vorn3.player.VornPlayer";
    // The clipboard plug-in, with the static methods "setText" and "getText".
    static constexpr std::string_view kClipboardClass = "com.talvix.vorn3.clipboard.Clipboard";

    virtual StoreService& Store() = 0;
    virtual AttributionService& Attribution() = 0;
    virtual SocialLoginService& SocialLogin() = 0;
    virtual PushService& Push() = 0;
    virtual AdService& Ads() = 0;
    virtual MailService& Mail() = 0;
};

}  // namespace vorn
