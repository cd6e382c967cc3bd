// The look-ups that scripts have on scene objects and on components alike, for the descriptions of the two.
#pragma once

#include "base/types/class.h"
#include "scene/scene_object.h"

namespace vorn {

// Adds the same look-ups to the description of T, each forwarding to the scene object that T is or
// belongs to. T needs only a GetTransform, and the results are those of the scene object's own
// methods.
template <class T>
void DescribeLookups(Class<T, EngineObject>& type) {
    // Both scene objects and components have a transform, so one route serves the two. For a
    // component with no owner, GetTransform throws. Being static, it can be used in the lambdas
    // below without a capture.
    static constexpr auto owner = [](T& self) -> SceneObject& {
        return self.GetTransform().GetSceneObject();
    };
    // Scripts pass a plain bool, which is turned into the engine's choice here. Left out, it is
    // false, so inactive objects are passed over.
    static constexpr auto include = [](bool inactive) {
        return inactive ? Include::Inactive : Include::ActiveOnly;
    };
    type.Method(
            "GetComponent", [](T& self, const Type& wanted) { return owner(self).GetComponent(wanted); },
            Names("type"))
        .Method(
            "GetComponent", [](T& self, std::string_view name) { return owner(self).GetComponent(name); },
            Names("typeName"))
        .Method(
            "GetComponents", [](T& self, const Type& wanted) { return owner(self).GetComponents(wanted); },
            Names("type"))
        .Method(
            "GetComponentInChildren",
            [](T& self, const Type& wanted, bool inactive) {
                return owner(self).GetComponentInChildren(wanted, include(inactive));
            },
            Names("type", "includeInactive"), Defaults(false))
        .Method(
            "GetComponentsInChildren",
            [](T& self, const Type& wanted, bool inactive) {
                return owner(self).GetComponentsInChildren(wanted, include(inactive));
            },
            Names("type", "includeInactive"), Defaults(false))
        .Method(
            "GetComponentInParent",
            [](T& self, const Type& wanted, bool inactive) {
                return owner(self).GetComponentInParent(wanted, include(inactive));
            },
            Names("type", "includeInactive"), Defaults(false))
        .Method(
            "GetComponentsInParent",
            [](T& self, const Type& wanted, bool inactive) {
                return owner(self).GetComponentsInParent(wanted, include(inactive));
            },
            Names("type", "includeInactive"), Defaults(false))
        .Method(
            "SendMessage",
            [](T& self, std::string_view method, Arguments arguments) {
                // The arguments are handed on as one list, not spread out.
                return owner(self).SendMessage(method, arguments);
            },
            Names("methodName", "args"));
}

}  // namespace vorn
