// A part of a scene object. Behaviour adds the life cycle.
#pragma once

#include "scene/engine_object.h"

namespace vorn {

class SceneObject;
class Transform;

class Component : public EngineObject {
public:
    // Not in the constructor: the component is attached after it.
    SceneObject& GetSceneObject() const;
    Transform& GetTransform() const;

    // Those of its scene object.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    // The scene object's look-up of the same name; scene_object.h defines it.
    template <class T>
    Ref<T> GetComponent() const;

    static void Describe(Class<Component, EngineObject>& type);

protected:
    Component() = default;

    void Dismantle() override;
    // The last call that it gets, whether it goes alone or with its scene object.
    virtual void Farewell() {}

private:
    friend class Behaviour;
    friend class SceneObject;

    SceneObject* m_owner = nullptr;
};

}  // namespace vorn
