// Creates the managers, in their fixed order, and has the game manager start the game.
#pragma once

#include "core/message.h"

namespace vorn {

class StartUpCommand final : public ControllerCommand {
public:
    void Execute(const Ref<IMessage>& message) override;
};

}  // namespace vorn
