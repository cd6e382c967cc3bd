// The phone's own classes that the studio's tools call, simulated: the running activity, the memory probe,
// the clipboard plug-in and the mail application.
#pragma once

#include "phone/phone.h"
#include "phone/simulated/simulation.h"

namespace vorn {

class SimulatedActivity final : public PhoneObject, SimulatedService {
public:
    SimulatedActivity() : SimulatedService("activity") {}

    // Only on Android, where the player runs in an activity.
    bool IsPresent() const;
    std::string Call(std::string_view method, Arguments arguments) override;
};

// Made with the activity. Its "GetTotalPss" gives the process's proportional set size in KB, or its resident
// size where the system does not say.
class SimulatedMemoryProbe final : public PhoneObject, SimulatedService {
public:
    static constexpr std::string_view kClass = "com.talvix.vorn3.runtimeprofiler.MemoryAPI";

    SimulatedMemoryProbe() : SimulatedService("memory") {}

    bool IsPresent() const { return SimulatedService::IsPresent(); }
    std::string Call(std::string_view method, Arguments arguments) override;
};

// The desktop's clipboard, as the plug-in's static methods.
class SimulatedClipboard final : public PhoneClass {
public:
    std::string Call(std::string_view method, Arguments arguments) override;
};

// Records the mails that it is asked to send: there is no mail application to open.
class SimulatedMail final : public MailService, SimulatedService {
public:
    SimulatedMail() : SimulatedService("mail") {}

    void Send(std::string_view recipient, std::string_view subject, std::string_view body,
              std::span<const Attachment> attachments) override;
};

}  // namespace vorn
