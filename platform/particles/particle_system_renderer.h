// Draws the particles of the system beside it as billboards that face each camera, all of them in one draw.
// Each particle is a quad whose corners share its centre as their position; the shader spreads them by the
// corner in the second texture coordinates, scaled by the size in the tangent's x and turned by its y.
#pragma once

#include "graphics/renderer.h"
#include "particles/particle_system.h"

namespace vorn {

class ParticleSystemRenderer final : public Renderer {
public:
    static void Describe(Class<ParticleSystemRenderer, Renderer>& type);

private:
    Mesh* Geometry() const override;
    Matrix4x4 GeometryToWorld() const override;
    const ProfilerMarker* DrawMarker() const override;

    mutable Ref<Mesh> m_mesh = New<Mesh>();
};

}  // namespace vorn
