/*
 * Produces one shake's offset, frame by frame, from seeded gradient noise and a linear fade. The
 * fade calls only set a rate, or jump to the end for a time of 0; Advance then moves the fade by
 * that rate, walks along the noise and scales the result. The fade also decides whether the shake
 * still counts as running, which its shaker asks after each Advance.
 */
#include "shake/shake_instance.h"

#include "base/random.h"
#include "base/types/class.h"

namespace vorn::shake {
namespace {

// A curve from 0 to 1 that is flat at both ends, so the noise has no kink at whole points. Half
// way it gives 0.125 * (0.5 * (3 - 15) + 10) = 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// A gradient from -1 to 1 for each whole point of the line and each seed.
float Gradient(int point, float seed) {
    // Unsigned arithmetic wraps on overflow, and negative points convert cleanly. The scaled seed
    // has to fit 32 bits without a sign; seeds of 0 to 1000 give at most 7,919,000.
    auto hash = static_cast<std::uint32_t>(point) * 0x9E3779B1u ^ static_cast<std::uint32_t>(seed * 7919.0f);
    hash ^= hash >> 15;
    hash *= 0x85EBCA77u;
    hash ^= hash >> 13;
    hash *= 0xC2B2AE3Du;
    hash ^= hash >> 16;
    return static_cast<float>(hash) / static_cast<float>(UINT32_MAX) * 2 - 1;
}

}  // namespace

// Gradient noise: between two whole points it blends the slopes that each of them gives.
float SmoothNoise(float time, float seed) {
    // Floor, not truncation, keeps t from 0 to 1 for negative times too: -0.25 lies at 0.75 after
    // point -1.
    const float floor = std::floor(time);
    const int point = static_cast<int>(floor);
    const float t = time - floor;
    const float before = Gradient(point, seed) * t;
    const float after = Gradient(point + 1, seed) * (t - 1);
    // A slope of at most 1 reaches at most 0.5 half way, so twice the blend fills -1 to 1.
    return std::clamp(2 * (before + (after - before) * Fade(t)), -1.0f, 1.0f);
}

// The random start and seeds keep two shakes with equal settings from moving alike.
ShakeInstance::ShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime)
    : magnitude(magnitude),
      roughness(roughness),
      fadeOutTime(fadeOutTime),
      m_time(Random::Range(-100.0f, 100.0f)),
      m_seeds{Random::Range(0.0f, 1000.0f), Random::Range(0.0f, 1000.0f), Random::Range(0.0f, 1000.0f)} {
    StartFadeIn(fadeInTime);
}

void ShakeInstance::StartFadeIn(float seconds) {
    if (seconds > 0 && std::isfinite(seconds)) {
        // The rate is for the whole range and the fade goes on from where it is: from 0.5, a fade
        // in of 2 seconds is full after 1.
        m_fadeRate = 1 / seconds;
    } else {
        m_fade = 1;
        m_fadeRate = 0;
    }
}

void ShakeInstance::StartFadeOut(float seconds) {
    // Cleared so that a later fade in holds, instead of fading out again by itself.
    m_fadeOutAfter = false;
    if (seconds > 0 && std::isfinite(seconds)) {
        m_fadeRate = -1 / seconds;
    } else {
        m_fade = 0;
        m_fadeRate = 0;
    }
}

Vector3 ShakeInstance::Advance(float seconds) {
    m_fade = std::clamp(m_fade + m_fadeRate * seconds, 0.0f, 1.0f);
    // Comparing exactly works because the clamp yields exactly 0 or 1. The rate must be cleared
    // before the next line, which takes a full fade with no rate as the end of the fade in.
    if ((m_fade == 1 && m_fadeRate > 0) || (m_fade == 0 && m_fadeRate < 0)) m_fadeRate = 0;
    if (m_fade == 1 && m_fadeRate == 0 && m_fadeOutAfter) StartFadeOut(fadeOutTime);

    // A faint shake moves slower too, so that it settles rather than stops.
    m_time += seconds * (std::isfinite(roughness) ? roughness : 0) * m_fade;
    const Vector3 noise{SmoothNoise(m_time, m_seeds.x), SmoothNoise(m_time, m_seeds.y),
                        SmoothNoise(m_time, m_seeds.z)};
    // Scripts can write the magnitude; a NaN or infinite one gives no offset instead of spoiling
    // the rig's pose.
    const float scale = std::isfinite(magnitude) ? magnitude * m_fade : 0;
    return noise * scale;
}

// FadeOutAfterFadeIn is not offered here; scripts get that behaviour through ShakeOnce or a
// preset.
void ShakeInstance::Describe(Class<ShakeInstance>& type) {
    type.Constructor<float, float, float, float>(Names("magnitude", "roughness", "fadeInTime", "fadeOutTime"),
                                                 Defaults(0.0f, 0.0f))
        .Method("StartFadeIn", &ShakeInstance::StartFadeIn, Names("seconds"))
        .Method("StartFadeOut", &ShakeInstance::StartFadeOut, Names("seconds"))
        .Field("magnitude", &ShakeInstance::magnitude)
        .Field("roughness", &ShakeInstance::roughness)
        .Field("fadeOutTime", &ShakeInstance::fadeOutTime)
        .Field("positionInfluence", &ShakeInstance::positionInfluence)
        .Field("rotationInfluence", &ShakeInstance::rotationInfluence)
        .Field("deleteOnInactive", &ShakeInstance::deleteOnInactive)
        .Property("IsShaking", &ShakeInstance::IsShaking)
        .Property("IsFadingIn", &ShakeInstance::IsFadingIn)
        .Property("IsFadingOut", &ShakeInstance::IsFadingOut)
        .Property("NormalizedFade", &ShakeInstance::NormalizedFade);
}

const Described<ShakeInstance> kShakeInstance("CameraShake.ShakeInstance");

}  // namespace vorn::shake
