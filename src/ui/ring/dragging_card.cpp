/*
 * Puts a card's renderers on the top layer and, while mouse button 0 is held, sets the card where
 * the pointer's ray meets the plane. Camera and plane are static and thus shared by all dragged
 * cards; until usingCamera is set, no card moves.
 */
#include "ui/ring/dragging_card.h"

#include "base/error.h"
#include "base/types/class.h"
#include "graphics/renderer.h"
#include "host/input.h"
#include "scene/layers.h"

namespace vorn {

Ref<DraggingCard> DraggingCard::AddToObject(const Ref<SceneObject>& given) {
    if (!given) throw Error("a dragging card needs an object");
    // Found before the loop, so that a throw leaves the renderers on their old layers.
    const int layer = TopLayer();
    for (const Ref<Renderer>& renderer : given->GetComponentsInChildren<Renderer>()) {
        renderer->GetSceneObject().SetLayer(layer);
    }
    return given->AddComponent<DraggingCard>();
}

int DraggingCard::TopLayer() {
    // A layer that already has the name wins, whatever its number. Otherwise layer 31 is named,
    // but only if it has no name yet.
    if (const std::optional<int> named = Layers::Find(kTopLayerName)) return *named;
    if (!Layers::NameOf(kTopLayer).empty()) {
        throw Error("no layer is named \"{}\", and layer {} is \"{}\"", kTopLayerName, kTopLayer,
                    Layers::NameOf(kTopLayer));
    }
    Layers::SetName(kTopLayer, std::string(kTopLayerName));
    return kTopLayer;
}

void DraggingCard::Update() {
    if (!usingCamera || !Input::GetMouseButton(0)) return;
    const Ray ray = usingCamera->RayFromScreenPoint(Input::MousePosition());
    // A ray that misses the plane leaves the card where it was.
    if (const std::optional<float> along = fake.Raycast(ray))
        GetTransform().SetPosition(ray.GetPoint(*along));
}

void DraggingCard::Describe(Class<DraggingCard, Behaviour>& type) {
    type.Function("AddToObject", &AddToObject, Names("given"))
        .Method("Update", &DraggingCard::Update)
        .Variable("usingCamera", &usingCamera)
        .Variable("fake", &fake);
}

const Described<DraggingCard> kDraggingCard("DraggingCard");

}  // namespace vorn
