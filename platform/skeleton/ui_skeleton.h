// An animated skeleton as a graphic of the UI. One skeleton unit is one unit of its rectangle, and the
// skeleton's origin is the rectangle's pivot. It draws the atlas page with its material, as any graphic does.
#pragma once

#include "skeleton/skeleton_playback.h"
#include "uikit/drawing/graphic.h"

namespace vorn::skeleton {

class UISkeleton final : public Graphic, public SkeletonPlayback {
public:
    using AnimationStateDelegate = StateDelegate;

    Ref<Texture> MainTexture() const override;
    void Update() override;

    static void Describe(Class<UISkeleton, Graphic>& type);

protected:
    void Awake() override;
    void PopulateMesh(VertexList& mesh) override;

private:
    bool m_showing = false;
};

}  // namespace vorn::skeleton
