// A launched game on the simulated phone, with a record of what its scripts hear.
#pragma once

#include "support/game_world.h"

namespace vorn {

class PhoneWorld : public GameWorld {
public:
    // The Lua globals of these names note their calls, and so does any function made with `Note(name)`.
    // `Add(Class)` gives a component on a new object.
    void LaunchHearing(std::initializer_list<std::string_view> globals, Files source = {});

    // What has been noted since it was last asked, each as "name:argument".
    std::vector<std::string> Heard() const;
    // The calls that one service of the phone has got, without its name.
    static std::vector<std::string> CallsTo(std::string_view service);
    // As the publisher's libraries answer, with the parameter in JSON. It has arrived when this returns.
    static void Answer(std::string_view object, std::string_view function,
                       std::string_view parameter = "null");
    // Every line of the log, of any type.
    std::string WholeLog() const;
};

}  // namespace vorn
