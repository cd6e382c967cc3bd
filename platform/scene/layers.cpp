/*
 * Keeps one name for each layer in a single array, where an empty string marks a layer without a
 * name.
 */
#include "scene/layers.h"

#include <array>

#include "base/error.h"
#include "scene/scene_object.h"

namespace vorn {
namespace {

std::array<std::string, SceneObject::kLayers>& Names() {
    static std::array<std::string, SceneObject::kLayers> names{"Default"};
    return names;
}

}  // namespace

std::optional<int> Layers::Find(std::string_view name) {
    // Without this, an empty name would match the first unnamed layer.
    if (name.empty()) return std::nullopt;
    for (int layer = 0; layer < SceneObject::kLayers; ++layer) {
        if (Names()[layer] == name) return layer;
    }
    return std::nullopt;
}

const std::string& Layers::NameOf(int layer) {
    if (layer < 0 || layer >= SceneObject::kLayers)
        throw Error("a layer is 0 to {}, not {}", SceneObject::kLayers - 1, layer);
    return Names()[layer];
}

void Layers::SetName(int layer, std::string name) {
    // Called only for its range check, which throws before the array is touched.
    NameOf(layer);
    Names()[layer] = std::move(name);
}

}  // namespace vorn
