// Lights for the model shaders. A draw sees the lights whose culling mask holds its object's layer: the
// sun, or else the strongest directional light, as its main light, and up to four others. The main light
// of the scene, chosen the same way among all, may cast shadows: each camera then draws its shadow map
// first (see the render pipeline).
#pragma once

#include "graphics/shader_properties.h"
#include "scene/behaviour.h"

namespace vorn {

enum class LightType { Spot, Directional, Point };
// Soft shadows blur their edge over a few texels of the shadow map; hard ones take one.
enum class LightShadows { None, Hard, Soft };

class Light final : public Behaviour {
public:
    static constexpr int kMaxAdditional = 4;

    // The values that the model shaders read for an object of that layer: "_MainLightDirection" (towards the
    // light) and "_MainLightColor", then for each other light n "_LightPosition<n>" (with the range as w),
    // "_LightColor<n>" (with the type as w: 0 for none, 1 point, 2 spot, 3 directional) and
    // "_LightDirection<n>" (towards the light, with the cosine of half the spot angle as w), and
    // "_MainLightShadowParams": 1 in x where the main light is the one that casts the shadow map, and 1 in y
    // for soft shadows. Good until the next frame.
    static const ShaderProperties& ValuesFor(int layer);
    // The directional light whose shadow map the cameras draw, or null: the sun, or else the strongest
    // directional light, when it is enabled, gives light and casts shadows.
    static Light* ShadowCaster();
    // The enabled directional lights whose culling mask holds the layer, in the order they were enabled.
    static std::vector<Ref<Light>> DirectionalLightsOf(int layer);

    static void Describe(Class<Light, Behaviour>& type);

    LightType type = LightType::Directional;
    Color color = kWhite;
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;  // in degrees, from edge to edge
    int cullingMask = -1;
    LightShadows shadows = LightShadows::None;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vorn
