/*
 * Multiplies the group's colour into each material's starting colour, which Start records in
 * m_tinted. Retint works from that record, so a new colour replaces the last tint instead of
 * deepening it.
 */
#include "ui/kit/color_group.h"

#include "base/types/class.h"
#include "graphics/material.h"
#include "graphics/renderer.h"

namespace vorn {

void ColorGroup::SetColor(Color color) {
    m_color = color;
    // Before Start the list is empty, so the colour is just kept for it.
    Retint();
}

// Each renderer gets a material of its own here, so that the tint reaches no other.
void ColorGroup::Start() {
    m_tinted.clear();
    for (const Ref<Renderer>& renderer : GetSceneObject().GetComponentsInChildren<Renderer>()) {
        if (const Ref<Material> material = renderer->GetMaterial()) {
            m_tinted.push_back({renderer, material->GetColor(kMainColor)});
        }
    }
    Retint();
}

void ColorGroup::Retint() const {
    for (const auto& [renderer, baseColor] : m_tinted) {
        // The renderer may have been destroyed since Start.
        if (!renderer) continue;
        if (const Ref<Material> material = renderer->GetMaterial()) {
            material->SetColor(kMainColor, m_color * baseColor);
        }
    }
}

void ColorGroup::Describe(Class<ColorGroup, Behaviour>& type) {
    type.Property("color", &ColorGroup::GetColor, &ColorGroup::SetColor)
        .Stored("m_color", &ColorGroup::m_color);
}

const Described<ColorGroup> kColorGroup("ColorGroup");

}  // namespace vorn
