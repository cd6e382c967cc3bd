// Lets touches through a hole in a mask image: the rectangle from the material's "_Pt1", its top left corner,
// to "_Pt2", its bottom right, both in the image's own space, as the hole shader "UI/MaskHole" cuts it.
#pragma once

#include "uikit/canvas/raycast_filter.h"
#include "uikit/widget.h"

namespace vorn {

class Material;

class MaskTouchIgnore final : public Behaviour, public RaycastFilter {
public:
    // Whether the image takes a touch there. The screen point is compared with the corners' places in the
    // world, which are the screen's on an overlay canvas.
    bool AcceptsHit(Vector2 screenPoint, const Ref<Camera>& camera) override;

    static void Describe(Class<MaskTouchIgnore, Behaviour>& type);

protected:
    void Start() override;

private:
    Ref<Material> m_material;
};

}  // namespace vorn
