// The component of the launcher scene, which starts the framework before its first frame.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class Main final : public Behaviour {
public:
    static void SetRuntimePlatformString();
    // Fetches an address into a file. A failure is logged.
    static Routine copyFile(std::string source, std::string dest);

    static void Describe(Class<Main, Behaviour>& type);

    Ref<SceneObject> DebugObject;

private:
    void Start() override { StartRoutine(StartHandle()); }

    Routine StartHandle();
};

}  // namespace vorn
