// Markers that keep their scene object across scene loads. Templates use both names.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class DontDestroy : public Behaviour {
private:
    void Awake() override { GetSceneObject().KeepAcrossScenes(); }
};

class PersistAcrossScenes final : public DontDestroy {};

}  // namespace vorn
