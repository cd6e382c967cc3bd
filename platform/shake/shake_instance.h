// One shake: smooth noise on three axes, scaled by a magnitude that fades in and out. Roughness is how fast
// the noise changes. A camera shaker turns it into an offset of position and rotation, each axis scaled by
// an influence.
#pragma once

#include "base/maths/vector.h"
#include "base/types/value.h"

namespace vorn::shake {

class ShakeInstance final : public Object {
public:
    ShakeInstance() : ShakeInstance(1, 1, 0, 0) {}
    // Fades in over that time, and then holds until told to fade out.
    ShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime);

    // A fade of 0 seconds is at once.
    void StartFadeIn(float seconds);
    void StartFadeOut(float seconds);
    // Fades out as soon as it has faded in.
    void FadeOutAfterFadeIn() { m_fadeOutAfter = true; }

    // Advances the shake and gives its offset this frame: each axis between -magnitude and +magnitude.
    Vector3 Advance(float seconds);

    bool IsShaking() const { return m_fade > 0 || m_fadeRate > 0; }
    bool IsFadingIn() const { return m_fadeRate > 0; }
    bool IsFadingOut() const { return m_fadeRate < 0; }
    // How far it has faded in, from 0 to 1.
    float NormalizedFade() const { return m_fade; }

    static void Describe(Class<ShakeInstance>& type);

    float magnitude;
    float roughness;
    float fadeOutTime;
    Vector3 positionInfluence{0.15f, 0.15f, 0.15f};
    Vector3 rotationInfluence{1, 1, 1};  // degrees at magnitude 1
    // Dropped by its shaker once it has faded out.
    bool deleteOnInactive = true;

private:
    float m_fade = 0;
    float m_fadeRate = 0;  // of the fade, a second
    bool m_fadeOutAfter = false;
    float m_time;  // along the noise
    Vector3 m_seeds;
};

// Noise that varies smoothly along its input, from -1 to 1, different for each seed.
float SmoothNoise(float time, float seed);

}  // namespace vorn::shake
