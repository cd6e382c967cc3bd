// The shadow map of the main light for one camera's render. The light sees, along its direction and without
// perspective, the box about what the camera draws that the light reaches; the opaque renderers of those
// draws cast shadows by their shader's "DepthOnly" pass. The model shaders read the map through the globals
// "_MainLightShadowMap", "_MainLightWorldToShadow" (from the world to the map's texture coordinates, with
// the depth in z) and "_MainLightShadowMapTexel" (one over the map's size, the world's size of a texel, 1
// once a map is drawn, and the depth's bias), in their variant of the global keyword "_MAIN_LIGHT_SHADOWS",
// which is on while a map is drawn. What the globals held before the render comes back after it,
// so that a camera rendered inside another's frame leaves the outer one's shadows.
#pragma once

#include "graphics/drawable.h"

namespace vorn {

class Light;

class MainLightShadows {
public:
    static constexpr int kMapSize = 1024;

    // Draws the map of the light for what the queue holds, or publishes that there is none.
    MainLightShadows(const Light* light, const DrawQueue& visible);
    ~MainLightShadows();
    MainLightShadows(const MainLightShadows&) = delete;
    MainLightShadows& operator=(const MainLightShadows&) = delete;

    bool Drawn() const { return static_cast<bool>(m_map); }
    // From the world to the light's clip space.
    const Matrix4x4& WorldToClip() const { return m_worldToClip; }

private:
    bool Fit(const Light& light, const DrawQueue& visible);
    void Draw(const Light& light, const DrawQueue& visible);

    Ref<RenderTexture> m_map;
    Matrix4x4 m_worldToView, m_projection, m_worldToClip;
    float m_texel = 0, m_depthRange = 1;
    // What the globals held before.
    std::array<std::optional<ShaderProperties::Setting>, 3> m_before;
    bool m_keywordBefore = false;
};

}  // namespace vorn
