// Customer service for the scripts. It initialises the library when it starts.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class MyHelvSDK final : public Behaviour {
public:
    void Init();
    // Opens the feedback screen.
    void Show();
    // Each answer calls "onHelvSDKMsg" with "True" or "False", "|" and a message.
    void HaveNewMessage();

    static void Describe(Class<MyHelvSDK, Behaviour>& type);

private:
    void Start() override { Init(); }
};

}  // namespace vorn
