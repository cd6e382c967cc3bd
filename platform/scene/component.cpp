/*
 * Answers for a component through the scene object that owns it, which must be attached for all
 * but the name to be read.
 */
#include "scene/component.h"

#include "scene/describe_lookups.h"

namespace vorn {

SceneObject& Component::GetSceneObject() const {
    if (!m_owner) throw Error("the {} belongs to no scene object", GetType().Name());
    return *m_owner;
}

Transform& Component::GetTransform() const {
    return GetSceneObject().GetTransform();
}

const std::string& Component::Name() const {
    // Without an owner this falls back on the component's own name, whereas SetName throws.
    return m_owner ? m_owner->Name() : EngineObject::Name();
}

void Component::SetName(std::string name) {
    GetSceneObject().SetName(std::move(name));
}

void Component::Dismantle() {
    // Comes before Detach, so that the last hooks can still reach the scene object.
    Farewell();
    if (m_owner) m_owner->Detach(*this);
}

void Component::Describe(Class<Component, EngineObject>& type) {
    type.Property("gameObject", &Component::GetSceneObject)
        .Property("transform", &Component::GetTransform)
        .Property("tag", [](Component& self) { return self.GetSceneObject().Tag(); });
    DescribeLookups(type);
}

const Described<Component> kComponent("Engine.Component");

}  // namespace vorn
