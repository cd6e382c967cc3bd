// Makes a card that a pull-out drag took from the ring follow the pointer, on the plane z = -1 in front of
// the ring, seen through the ring's top camera.
#pragma once

#include "base/maths/shapes.h"
#include "graphics/camera.h"

namespace vorn {

class DraggingCard final : public Behaviour {
public:
    // The layer that the ring's top camera draws.
    static constexpr std::string_view kTopLayerName = "CardTroopCardTop";
    // It has this number unless the game has given the name to another.
    static constexpr int kTopLayer = 31;

    // Moves the active renderers on and below `given` to the top layer.
    static Ref<DraggingCard> AddToObject(const Ref<SceneObject>& given);
    static int TopLayer();

    void Update() override;

    static void Describe(Class<DraggingCard, Behaviour>& type);

    // The ring's slots set it to the ring's top camera when a drag starts on them.
    static inline Ref<Camera> usingCamera;
    static inline Plane fake{{0, 0, -1}, -1};
};

}  // namespace vorn
