// The scene's light that is not a Light: the sky, the sun, the ambient light and the fog. Each setting goes
// into the values that every draw sees as soon as it is made.
#pragma once

#include "graphics/light.h"
#include "graphics/material.h"

namespace vorn {

// From the sky's colour above to the ground's below; from three colours, above, at the horizon and below; or
// one colour from everywhere.
enum class AmbientMode { Skybox, Trilight, Flat };
enum class FogMode { Linear = 1, Exponential, ExponentialSquared };

class RenderSettings {
public:
    RenderSettings() = delete;

    // What cameras that clear to the sky draw behind everything. Its shader sees "_SunDirection" and
    // "_SunColor".
    static Ref<Material> Skybox() { return s_skybox; }
    static void SetSkybox(const Ref<Material>& skybox) { s_skybox = skybox; }
    // The main light of every layer that it lights, and the sun that the sky draws.
    static Ref<Light> Sun() { return s_sun; }
    static void SetSun(const Ref<Light>& sun) { s_sun = sun; }

    static AmbientMode GetAmbientMode() { return s_ambientMode; }
    static void SetAmbientMode(AmbientMode mode);
    // The flat colour is the sky's.
    static Color AmbientSkyColor() { return s_ambientSky; }
    static void SetAmbientSkyColor(Color color);
    static Color AmbientEquatorColor() { return s_ambientEquator; }
    static void SetAmbientEquatorColor(Color color);
    static Color AmbientGroundColor() { return s_ambientGround; }
    static void SetAmbientGroundColor(Color color);
    static float AmbientIntensity() { return s_ambientIntensity; }
    static void SetAmbientIntensity(float intensity);

    static bool Fog() { return s_fog; }
    static void SetFog(bool fog);
    static FogMode GetFogMode() { return s_fogMode; }
    static void SetFogMode(FogMode mode);
    static Color FogColor() { return s_fogColor; }
    static void SetFogColor(Color color);
    static float FogDensity() { return s_fogDensity; }
    static void SetFogDensity(float density);
    static float FogStartDistance() { return s_fogStart; }
    static void SetFogStartDistance(float distance);
    static float FogEndDistance() { return s_fogEnd; }
    static void SetFogEndDistance(float distance);

    static void Describe(Class<RenderSettings>& type);

private:
    static void Publish();
    // Changes the setting, and publishes them all.
    template <class T>
    static void Publish(T& setting, T value);

    static inline Ref<Material> s_skybox;
    static inline Ref<Light> s_sun;
    static inline AmbientMode s_ambientMode = AmbientMode::Skybox;
    static inline Color s_ambientSky{0.21f, 0.23f, 0.26f, 1};
    static inline Color s_ambientEquator{0.11f, 0.12f, 0.13f, 1};
    static inline Color s_ambientGround{0.05f, 0.04f, 0.04f, 1};
    static inline float s_ambientIntensity = 1;
    static inline bool s_fog = false;
    static inline FogMode s_fogMode = FogMode::ExponentialSquared;
    static inline Color s_fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline float s_fogDensity = 0.01f;
    static inline float s_fogStart = 0, s_fogEnd = 300;
};

}  // namespace vorn
