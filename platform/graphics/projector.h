// Casts its material onto the renderers that a camera draws, from its place along its z axis, as a slide
// projector would: each draw of a renderer that the projector's box or frustum reaches, and whose layer it
// does not ignore, is drawn again with the material, in the material's queue. The material's shader reads
// "_Projector", from the world to the projector's texture coordinates (x and y from 0 to 1 across its view,
// over w), and "_ProjectorClip", whose x is the distance from the near plane to the far as 0 to 1. Its own
// values come from the material, and through a pass of the same look as the models' so that it meets their
// depth exactly.
#pragma once

#include "graphics/drawable.h"
#include "scene/behaviour.h"

namespace vorn {

class Projector final : public Behaviour, Projection {
public:
    // From the world to its clip space.
    Matrix4x4 WorldToClip() const;

    static void Describe(Class<Projector, Behaviour>& type);

    bool orthographic = false;
    float orthographicSize = 10;  // half the height
    float fieldOfView = 60;       // from top to bottom, in degrees
    float aspectRatio = 1;
    float nearClipPlane = 0.1f, farClipPlane = 100;
    Ref<Material> material;
    int ignoreLayers = 0;

private:
    void OnEnable() override { SetProjecting(true); }
    void OnDisable() override { SetProjecting(false); }
    void Project(DrawQueue& queue) override;
    bool Reaches(const Matrix4x4& worldToClip, const DrawCall& call) const;

    ShaderProperties m_values;
};

}  // namespace vorn
