// Sets up a screen's canvas, re-bases the sorting orders of a screen, and shortens rich text.
#pragma once

#include <optional>

#include "graphics/camera.h"
#include "scene/scene_object.h"

namespace vorn {

class UIUtils {
public:
    UIUtils() = delete;

    static constexpr Vector2 kReferenceResolution{990, 1760};

    // A canvas on the camera, at that order and distance, scaled to the screen unless it is nested in
    // another.
    static void SetCanvas(const Ref<SceneObject>& go, const Ref<Camera>& camera, int order, float distance);
    // Moves every renderer and canvas below the object onto the hundred of rootOrder, keeping each one's
    // order within the hundred. A negative rootOrder takes the hundred from the canvas that the object is in:
    // -1 moves them to its hundred, and any other moves them by its order within it as well.
    static void SetObjOrder(const Ref<SceneObject>& go, int rootOrder);
    // About `limit` visible characters of a rich text: its tags do not count, and a tagged span that the
    // limit would cut is dropped whole. Text after the last tag is not measured.
    static std::optional<std::string> ShrinkText(const std::optional<std::string>& text, int limit,
                                                 const std::optional<std::string>& append);

    static void Describe(Class<UIUtils>& type);
};

}  // namespace vorn
