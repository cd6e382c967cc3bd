// A scene's own lighting: LightingSettingsHelper puts its sky, sun, ambient light and fog into the render
// settings when enabled, and LightHelper overrides the colour, intensity and direction of the scene's
// directional light while it is enabled, giving back what the light had when the helper was made.
#pragma once

#include "graphics/light.h"
#include "graphics/render_settings.h"
#include "scene/behaviour.h"

namespace vorn {

enum class LightMode { Skybox, Gradient, Color };

class LightingSettingsHelper final : public Behaviour {
public:
    static void Describe(Class<LightingSettingsHelper, Behaviour>& type);

    Ref<Material> skyboxMaterial;
    Ref<Light> sunSource;
    LightMode source = LightMode::Skybox;
    float intensityMultiplier = 1;
    Color skyColor = kWhite, equatorColor = kWhite, groundColor = kWhite;
    Color ambientColor = kWhite;
    bool fog = false;
    Color color = kWhite;
    FogMode mode = FogMode::Linear;
    float start = 10, end = 100;

private:
    // Nothing is undone when it is disabled.
    void OnEnable() override;
};

class LightHelper final : public Behaviour {
public:
    // Applies the override, when resetDirectionalLight is set and the light still exists.
    void UpdateProperty();
    // Gives back what the light had when the helper was made, likewise.
    void ResetProperty();

    static void Describe(Class<LightHelper, Behaviour>& type);

    Ref<Light> _dirLight;
    Ref<Transform> _dirLightTrans;
    bool resetDirectionalLight = false;
    Color color = kWhite;
    float intensity = 0;
    Vector3 rotation{0, -1, 0};
    Color _oldColor = kWhite;
    float _oldIntensity = 0;
    Quaternion _oldRotation;

private:
    void Awake() override;
    void OnEnable() override { UpdateProperty(); }
    void OnDisable() override { ResetProperty(); }
};

}  // namespace vorn
