/*
 * Holds the scene's ambient light and fog as static values and mirrors them into the shader
 * globals. The setters defined here go through the two-argument Publish, which stores the value
 * and then has the other Publish write the ambient and fog globals again from the stored state.
 * Settings given as a float pass through Finite first, so a bad one throws before anything has
 * changed. The sky material and the sun take no part in this: their setters only store them.
 */
#include "graphics/render_settings.h"

#include <cmath>

#include "base/types/class.h"
#include "graphics/shader.h"

namespace vorn {
namespace {

const PropertyId kAmbientMode("_AmbientMode"), kAmbientSky("_AmbientSky"), kAmbientEquator("_AmbientEquator"),
    kAmbientGround("_AmbientGround");
const PropertyId kFogMode("_FogMode"), kFogColor("_FogColor"), kFogParams("_FogParams");

// Alpha is left alone, so the intensity changes only the light's colour: at intensity 2, a red of
// 0.21 is published as 0.42.
Color Scaled(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// Refuses NaN and the infinities, while negative values pass. It runs as an argument to Publish,
// so when it throws, the old setting and the old globals are both still in place.
float Finite(float value, std::string_view what) {
    if (!std::isfinite(value)) throw Error("{} cannot be {}", what, value);
    return value;
}

}  // namespace

// The first argument must be the static member itself, taken by reference. The copy there has to
// change before the other Publish reads it.
template <class T>
void RenderSettings::Publish(T& setting, T value) {
    setting = value;
    Publish();
}

void RenderSettings::Publish() {
    PropertyBlock& globals = Shader::Globals();
    globals.SetInt(kAmbientMode, static_cast<int>(s_ambientMode));
    // The intensity is applied here and not when a colour is set. The getters therefore return the
    // colours as they were given, and a change of intensity rescales all three.
    globals.SetColor(kAmbientSky, Scaled(s_ambientSky, s_ambientIntensity));
    globals.SetColor(kAmbientEquator, Scaled(s_ambientEquator, s_ambientIntensity));
    globals.SetColor(kAmbientGround, Scaled(s_ambientGround, s_ambientIntensity));
    // 0 stands for no fog, which is free because FogMode starts at 1. ExponentialSquared goes out
    // as 3, or as 0 while the fog is off, and the chosen mode is kept for when it comes back on.
    globals.SetInt(kFogMode, s_fog ? static_cast<int>(s_fogMode) : 0);
    globals.SetColor(kFogColor, s_fogColor);
    // x is the density, y the start and z the end. They are sent whatever the mode is.
    globals.SetVector(kFogParams, {s_fogDensity, s_fogStart, s_fogEnd, 0});
}

void RenderSettings::SetAmbientMode(AmbientMode mode) {
    Publish(s_ambientMode, mode);
}

void RenderSettings::SetAmbientSkyColor(Color color) {
    Publish(s_ambientSky, color);
}

void RenderSettings::SetAmbientEquatorColor(Color color) {
    Publish(s_ambientEquator, color);
}

void RenderSettings::SetAmbientGroundColor(Color color) {
    Publish(s_ambientGround, color);
}

void RenderSettings::SetAmbientIntensity(float intensity) {
    Publish(s_ambientIntensity, Finite(intensity, "the ambient intensity"));
}

void RenderSettings::SetFog(bool fog) {
    Publish(s_fog, fog);
}

void RenderSettings::SetFogMode(FogMode mode) {
    Publish(s_fogMode, mode);
}

void RenderSettings::SetFogColor(Color color) {
    Publish(s_fogColor, color);
}

void RenderSettings::SetFogDensity(float density) {
    Publish(s_fogDensity, Finite(density, "the fog's density"));
}

void RenderSettings::SetFogStartDistance(float distance) {
    Publish(s_fogStart, Finite(distance, "the fog's start"));
}

void RenderSettings::SetFogEndDistance(float distance) {
    Publish(s_fogEnd, Finite(distance, "the fog's end"));
}

void RenderSettings::Describe(Class<RenderSettings>& type) {
    type.Variable("skybox", &Skybox, &SetSkybox)
        .Variable("sun", &Sun, &SetSun)
        .Variable("ambientMode", &GetAmbientMode, &SetAmbientMode)
        .Variable("ambientSkyColor", &AmbientSkyColor, &SetAmbientSkyColor)
        .Variable("ambientEquatorColor", &AmbientEquatorColor, &SetAmbientEquatorColor)
        .Variable("ambientGroundColor", &AmbientGroundColor, &SetAmbientGroundColor)
        .Variable("ambientIntensity", &AmbientIntensity, &SetAmbientIntensity)
        .Variable("fog", &Fog, &SetFog)
        .Variable("fogMode", &GetFogMode, &SetFogMode)
        .Variable("fogColor", &FogColor, &SetFogColor)
        .Variable("fogDensity", &FogDensity, &SetFogDensity)
        .Variable("fogStartDistance", &FogStartDistance, &SetFogStartDistance)
        .Variable("fogEndDistance", &FogEndDistance, &SetFogEndDistance);
}

const DescribedEnum<AmbientMode> kAmbientModeEnum("Engine.AmbientMode", {{"Skybox", AmbientMode::Skybox},
                                                                         {"Trilight", AmbientMode::Trilight},
                                                                         {"Flat", AmbientMode::Flat}});
const DescribedEnum<FogMode> kFogModeEnum("Engine.FogMode",
                                          {{"Linear", FogMode::Linear},
                                           {"Exponential", FogMode::Exponential},
                                           {"ExponentialSquared", FogMode::ExponentialSquared}});
const Described<RenderSettings> kRenderSettings("Engine.RenderSettings");

}  // namespace vorn
