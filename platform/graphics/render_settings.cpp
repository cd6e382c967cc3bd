#include "graphics/render_settings.h"

#include <cmath>

#include "base/types/class.h"
#include "graphics/shader.h"

namespace vorn {
namespace {

const PropertyId kAmbientMode("_AmbientMode"), kAmbientSky("_AmbientSky"), kAmbientEquator("_AmbientEquator"),
    kAmbientGround("_AmbientGround");
const PropertyId kFogMode("_FogMode"), kFogColor("_FogColor"), kFogParams("_FogParams");

Color Scaled(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

float Finite(float value, std::string_view what) {
    if (!std::isfinite(value)) throw Error("{} cannot be {}", what, value);
    return value;
}

}  // namespace

void RenderSettings::Publish() {
    PropertyBlock& globals = Shader::Globals();
    globals.SetInt(kAmbientMode, static_cast<int>(s_ambientMode));
    globals.SetColor(kAmbientSky, Scaled(s_ambientSky, s_ambientIntensity));
    globals.SetColor(kAmbientEquator, Scaled(s_ambientEquator, s_ambientIntensity));
    globals.SetColor(kAmbientGround, Scaled(s_ambientGround, s_ambientIntensity));
    globals.SetInt(kFogMode, s_fog ? static_cast<int>(s_fogMode) : 0);
    globals.SetColor(kFogColor, s_fogColor);
    globals.SetVector(kFogParams, {s_fogDensity, s_fogStart, s_fogEnd, 0});
}

void RenderSettings::SetAmbientMode(AmbientMode mode) {
    s_ambientMode = mode;
    Publish();
}

void RenderSettings::SetAmbientSkyColor(Color color) {
    s_ambientSky = color;
    Publish();
}

void RenderSettings::SetAmbientEquatorColor(Color color) {
    s_ambientEquator = color;
    Publish();
}

void RenderSettings::SetAmbientGroundColor(Color color) {
    s_ambientGround = color;
    Publish();
}

void RenderSettings::SetAmbientIntensity(float intensity) {
    s_ambientIntensity = Finite(intensity, "the ambient intensity");
    Publish();
}

void RenderSettings::SetFog(bool fog) {
    s_fog = fog;
    Publish();
}

void RenderSettings::SetFogMode(FogMode mode) {
    s_fogMode = mode;
    Publish();
}

void RenderSettings::SetFogColor(Color color) {
    s_fogColor = color;
    Publish();
}

void RenderSettings::SetFogDensity(float density) {
    s_fogDensity = Finite(density, "the fog's density");
    Publish();
}

void RenderSettings::SetFogStartDistance(float distance) {
    s_fogStart = Finite(distance, "the fog's start");
    Publish();
}

void RenderSettings::SetFogEndDistance(float distance) {
    s_fogEnd = Finite(distance, "the fog's end");
    Publish();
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
