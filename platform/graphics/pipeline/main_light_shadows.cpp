#include "graphics/pipeline/main_light_shadows.h"

#include "base/profiler_markers.h"
#include "graphics/light.h"

namespace vorn {
namespace {

const PropertyId kMap("_MainLightShadowMap"), kWorldToShadow("_MainLightWorldToShadow");
const PropertyId kTexel("_MainLightShadowMapTexel");
// The model shaders' variant that reads the map; without it they do none of the shadows' work.
const PropertyId kKeyword("_MAIN_LIGHT_SHADOWS");

// Fitting the light's view about what it reaches, and drawing the map.
const ProfilerMarker kPrepareShadowsMarker("Shadows.PrepareShadowmap");
const ProfilerMarker kRenderShadowsMarker("Shadows.RenderShadowMap");

const std::array<PropertyId, 3>& Globals() {
    static const std::array<PropertyId, 3> globals{kMap, kWorldToShadow, kTexel};
    return globals;
}

// Space about the box of what is drawn, so that the nearest caster does not touch the near plane.
constexpr float kDepthMargin = 0.5f;

// From clip space to texture coordinates and a depth from 0 to 1.
Matrix4x4 ClipToTexture() {
    return Matrix4x4::TRS({0.5f, 0.5f, 0.5f}, {}, {0.5f, 0.5f, 0.5f});
}

}  // namespace

MainLightShadows::MainLightShadows(const Light* light, const DrawQueue& visible) {
    PropertyBlock& globals = Shader::Globals();
    for (std::size_t index = 0; index < Globals().size(); ++index) {
        if (const ShaderProperties::Setting* setting = globals.Find(Globals()[index]))
            m_before[index] = *setting;
    }
    m_keywordBefore = globals.IsKeywordEnabled(kKeyword);
    bool fitted = false;
    if (light) {
        const auto measured = kPrepareShadowsMarker.Measure();
        fitted = Fit(*light, visible);
    }
    if (fitted) {
        const auto measured = kRenderShadowsMarker.Measure();
        Draw(*light, visible);
    }
    if (!m_map) {
        globals.SetVector(kTexel, {});
        globals.DisableKeyword(kKeyword);
    }
}

MainLightShadows::~MainLightShadows() {
    PropertyBlock& globals = Shader::Globals();
    for (std::size_t index = 0; index < Globals().size(); ++index) {
        if (m_before[index]) {
            globals.Set(Globals()[index], *m_before[index]);
        } else if (index == 0) {
            globals.SetTexture(kMap, nullptr);
        } else if (index == 2) {
            globals.SetVector(kTexel, {});
        }
    }
    globals.SetKeyword(kKeyword, m_keywordBefore);
    RenderTexture::GiveBack(m_map);
}

// The light's view about the box of the opaque draws that it reaches.
bool MainLightShadows::Fit(const Light& light, const DrawQueue& visible) {
    const Quaternion back = light.GetTransform().Rotation().Inverse();
    m_worldToView = Matrix4x4::TRS({}, back, {1, 1, 1});
    std::optional<Bounds> seen;
    for (std::size_t index = 0; index < visible.Count(); ++index) {
        const DrawOrder& order = visible.OrderAt(index);
        const DrawCall& call = visible.CallAt(index);
        if (order.queue > ShaderSource::kLastOpaqueQueue || (light.cullingMask >> order.layer & 1) == 0)
            continue;
        const Bounds local = call.mesh->GetBounds();
        const Matrix4x4 toView = m_worldToView * call.model;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point =
                local.center + local.Extents() * Vector3{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                                         corner & 4 ? 1.0f : -1.0f};
            const Vector3 inView = toView.MultiplyPoint(point);
            if (!seen) seen = Bounds::Between(inView, inView);
            seen->Encapsulate(inView);
        }
    }
    if (!seen) return false;
    const Vector3 size = Max(seen->size + Vector3{0, 0, 2 * kDepthMargin}, Vector3{1e-3f, 1e-3f, 1e-3f});
    const Vector3 center = seen->center;
    m_projection = Matrix4x4::TRS(-center * (Vector3{2, 2, 2} / size), {}, Vector3{2, 2, 2} / size);
    m_worldToClip = m_projection * m_worldToView;
    m_texel = std::max(size.x, size.y) / kMapSize;
    m_depthRange = size.z;
    return true;
}

void MainLightShadows::Draw(const Light& light, const DrawQueue& visible) {
    m_map = RenderTexture::Borrow({.width = kMapSize,
                                   .height = kMapSize,
                                   .depthBits = RenderTexture::kDepthBits,
                                   .depthTexture = true});
    m_map->Clear({0, 0, kMapSize, kMapSize}, std::nullopt);
    const RenderView view{m_map.Get(), Rect::Between({}, m_map->Size()), m_worldToView, m_projection};
    visible.DrawOpaquePass(view, "DepthOnly", light.cullingMask);

    PropertyBlock& globals = Shader::Globals();
    globals.SetTexture(kMap, m_map->GetDepthTexture());
    globals.SetMatrix(kWorldToShadow, ClipToTexture() * m_worldToClip);
    // A texel's step in depth keeps a surface from shadowing itself where it faces the light at a slant;
    // the shaders also move each point off its surface by a texel and a half.
    globals.SetVector(kTexel, {1.0f / kMapSize, m_texel, 1, m_texel / m_depthRange});
    globals.EnableKeyword(kKeyword);
}

}  // namespace vorn
