#include "particles/particle_system_renderer.h"

#include "base/types/class.h"

namespace vorn {
namespace {

constexpr std::array<Vector2, 4> kCorners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

const ProfilerMarker kSubmitMarker("ParticleSystem.SubmitVBO");
const ProfilerMarker kDrawMarker("ParticleSystem.Draw");

}  // namespace

// Made anew whenever it is asked for: a camera that draws it asks three times, and once more for each of its
// materials. The vertices keep their memory.
Mesh* ParticleSystemRenderer::Geometry() const {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) return nullptr;
    const auto measured = kSubmitMarker.Measure();
    const float scale = system->SizeScale();
    std::vector<Vertex>& vertices = m_mesh->EditVertices();
    std::vector<int>& indices = m_mesh->EditIndices();
    vertices.clear();
    indices.clear();
    const std::span<const ParticleSystem::Particle> particles = system->Particles();
    const std::span<const Color> colors = system->Colors();
    for (std::size_t index = 0; index < particles.size(); ++index) {
        const ParticleSystem::Particle& particle = particles[index];
        const int first = static_cast<int>(vertices.size());
        for (const Vector2 corner : kCorners) {
            vertices.push_back({.position = particle.position,
                                .tangent = {particle.size * scale, particle.rotation, 0, 0},
                                .color = Color32::From(colors[index]),
                                .uv0 = corner,
                                .uv1 = corner - Vector2{0.5f, 0.5f}});
        }
        indices.insert(indices.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    }
    return m_mesh.Get();
}

const ProfilerMarker* ParticleSystemRenderer::DrawMarker() const {
    return &kDrawMarker;
}

Matrix4x4 ParticleSystemRenderer::GeometryToWorld() const {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    return system ? system->SimulationToWorld() : GetTransform().LocalToWorld();
}

void ParticleSystemRenderer::Describe(Class<ParticleSystemRenderer, Renderer>&) {}

const Described<ParticleSystemRenderer> kParticleSystemRenderer("Engine.ParticleSystemRenderer");

}  // namespace vorn
