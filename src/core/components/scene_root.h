// The cameras and the ground of a scene. It stands on the object that carries the tag "SceneRoot".
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class Camera;

class SceneRoot final : public Behaviour {
public:
    // A scene without the tag is logged, and gives none.
    static Ref<SceneRoot> GetInstance();

    static void Describe(Class<SceneRoot, Behaviour>& type);

    Ref<Camera> SceneCamera;
    Ref<Camera> BattleCamera;
    Ref<SceneObject> BattleGround;

private:
    static inline Ref<SceneRoot> s_sceneRoot;
};

}  // namespace vorn
