/*
 * Makes a canvas whose raycaster lets pointers find what lies on it, and puts image boxes there.
 */
#include "support/touch_panel.h"

#include "uikit/events/raycaster.h"

namespace vorn {

TouchPanel::TouchPanel() : canvas(SceneObject::Create("Canvas")) {
    canvas->AddComponent<GraphicRaycaster>();
}

Ref<SceneObject> TouchPanel::AddBox(std::string name, Rect area, const Ref<SceneObject>& parent) const {
    const Ref<RectTransform> rect = RectTransform::Create(std::move(name), parent ? parent : canvas);
    // With both anchors in the parent's bottom left corner, the offsets are plain distances from
    // it.
    rect->SetAnchors({}, {});
    rect->SetOffsets(area.Min(), area.Max());
    rect->GetSceneObject().AddComponent<Image>();
    return rect->GetSceneObject();
}

std::string TouchPanel::TakeNotes() {
    // The exchange empties the list, so a note is given only once.
    return fmt::to_string(fmt::join(std::exchange(m_notes, {}), " "));
}

}  // namespace vorn
