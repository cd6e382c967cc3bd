// The base of components that hear the facade's messages.
#pragma once

#include "core/message.h"
#include "scene/behaviour.h"

namespace vorn {

class View : public Behaviour, public IView {
public:
    void OnMessage(const Ref<IMessage>& /*message*/) override {}

    static void Describe(Class<View, Behaviour>& type);
};

}  // namespace vorn
