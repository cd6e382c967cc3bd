/*
 * Two scene components that write stored values out to the renderer. The first sets the global
 * render settings in a single pass when it is enabled. The second picks a directional light in
 * Awake, keeps a copy of its state, and then swaps between its own values and that copy. Awake has
 * to come before either swap, since both work through the references it fills in. The Describe
 * methods and the constants at the end register both types and their members by name.
 */
#include "render/lighting_helpers.h"

#include "base/types/class.h"

namespace vorn {

void LightingSettingsHelper::OnEnable() {
    // Skybox and sun are written whatever the ambient source is, so an unset reference is passed
    // on as well.
    RenderSettings::SetSkybox(skyboxMaterial);
    RenderSettings::SetSun(sunSource);
    // Only the chosen mode's values are written. With Color, for instance, the equator and ground
    // colours and the ambient intensity keep what was set before.
    switch (source) {
        case LightMode::Color:
            RenderSettings::SetAmbientMode(AmbientMode::Flat);
            RenderSettings::SetAmbientSkyColor(ambientColor);
            break;
        case LightMode::Gradient:
            RenderSettings::SetAmbientMode(AmbientMode::Trilight);
            RenderSettings::SetAmbientSkyColor(skyColor);
            RenderSettings::SetAmbientEquatorColor(equatorColor);
            RenderSettings::SetAmbientGroundColor(groundColor);
            break;
        case LightMode::Skybox:
            RenderSettings::SetAmbientMode(AmbientMode::Skybox);
            RenderSettings::SetAmbientIntensity(intensityMultiplier);
            break;
    }
    RenderSettings::SetFog(fog);
    // With fog off, its colour, mode and distances in the render settings stay as they were.
    if (!fog) return;
    RenderSettings::SetFogColor(color);
    RenderSettings::SetFogMode(mode);
    RenderSettings::SetFogStartDistance(start);
    RenderSettings::SetFogEndDistance(end);
}

void LightHelper::Awake() {
    const std::vector<Ref<Light>> lights = Light::DirectionalLightsOf(0);
    // Leaving _dirLight empty here is what makes UpdateProperty and ResetProperty return early in
    // a scene without a directional light.
    if (lights.empty()) return;
    _dirLight = lights.front();
    _dirLightTrans = Ref<Transform>(_dirLight->GetTransform());
    // This state has to be read before UpdateProperty first writes to the light, or ResetProperty
    // would give back the override itself.
    _oldColor = _dirLight->color;
    _oldIntensity = _dirLight->intensity;
    _oldRotation = _dirLightTrans->Rotation();
}

void LightHelper::UpdateProperty() {
    if (!resetDirectionalLight || !_dirLight) return;
    _dirLight->color = color;
    _dirLight->intensity = intensity;
    // The three numbers are Euler angles, so the default {0, -1, 0} is a turn of -1 about y, not a
    // direction pointing down.
    _dirLightTrans->SetRotation(Quaternion::Euler(rotation));
}

void LightHelper::ResetProperty() {
    // The flag is read at the time of the call, so it must still be what it was in UpdateProperty
    // for the two to pair up.
    if (!resetDirectionalLight || !_dirLight) return;
    _dirLight->color = _oldColor;
    _dirLight->intensity = _oldIntensity;
    _dirLightTrans->SetRotation(_oldRotation);
}

void LightingSettingsHelper::Describe(Class<LightingSettingsHelper, Behaviour>& type) {
    type.Field("skyboxMaterial", &LightingSettingsHelper::skyboxMaterial, Stored)
        .Field("sunSource", &LightingSettingsHelper::sunSource, Stored)
        .Field("source", &LightingSettingsHelper::source, Stored)
        .Field("intensityMultiplier", &LightingSettingsHelper::intensityMultiplier, Stored)
        .Field("skyColor", &LightingSettingsHelper::skyColor, Stored)
        .Field("equatorColor", &LightingSettingsHelper::equatorColor, Stored)
        .Field("groundColor", &LightingSettingsHelper::groundColor, Stored)
        .Field("ambientColor", &LightingSettingsHelper::ambientColor, Stored)
        .Field("fog", &LightingSettingsHelper::fog, Stored)
        .Field("color", &LightingSettingsHelper::color, Stored)
        .Field("mode", &LightingSettingsHelper::mode, Stored)
        .Field("start", &LightingSettingsHelper::start, Stored)
        .Field("end", &LightingSettingsHelper::end, Stored);
}

void LightHelper::Describe(Class<LightHelper, Behaviour>& type) {
    // _dirLight goes without the Stored mark that the fields after it have, as Awake finds it at
    // run time.
    type.Method("UpdateProperty", &LightHelper::UpdateProperty)
        .Method("ResetProperty", &LightHelper::ResetProperty)
        .Field("_dirLight", &LightHelper::_dirLight)
        .Field("resetDirectionalLight", &LightHelper::resetDirectionalLight, Stored)
        .Field("color", &LightHelper::color, Stored)
        .Field("intensity", &LightHelper::intensity, Stored)
        .Field("rotation", &LightHelper::rotation, Stored);
}

// A new mode needs a row here and a case in OnEnable; without the case the ambient settings would
// be left alone.
const DescribedEnum<LightMode> kLightMode("LightMode", {{"Skybox", LightMode::Skybox},
                                                        {"Gradient", LightMode::Gradient},
                                                        {"Color", LightMode::Color}});
const Described<LightingSettingsHelper> kLightingSettingsHelper("LightingSettingsHelper");
const Described<LightHelper> kLightHelper("LightHelper");

}  // namespace vorn
