// Post-processing volumes: a component that gives the cameras with the post-processing flag a profile of
// bloom and colour adjustments. Every value has its override flag; the enabled volumes apply in the order of
// their priority, each over the last by its weight, and what no volume overrides keeps its neutral value.
#pragma once

#include "graphics/pipeline/render_context.h"
#include "scene/behaviour.h"

namespace vorn {

// One value of a profile, and whether the profile overrides the neutral value with it. The parts of a profile
// are objects, so that a script that writes into them writes into the profile.
template <class T>
class ProfileValue final : public Object {
public:
    ProfileValue() = default;
    ProfileValue(bool overrides, T given) : overrides(overrides), value(given) {}

    static void Describe(Class<ProfileValue>& type);

    bool overrides = false;
    T value = Neutral();

private:
    static constexpr T Neutral() {
        if constexpr (std::is_same_v<T, Color>) return kWhite;
        return T();
    }
};

// A number of a profile, and whether the profile overrides the neutral one with it.
using ProfileNumber = ProfileValue<float>;
// A colour of a profile, and whether the profile overrides the neutral white with it.
using ProfileColor = ProfileValue<Color>;

// A soft-knee threshold, then a pyramid of box downsamples and tent upsamples, added over the image.
class BloomEffect final : public Object {
public:
    static void Describe(Class<BloomEffect>& type);

    bool active = true;
    Ref<ProfileNumber> threshold = New<ProfileNumber>(false, 0.9f);
    Ref<ProfileNumber> intensity = New<ProfileNumber>();
};

// Exposure in stops, contrast and saturation from -100 to 100, and a colour that multiplies the image.
class ColorAdjustments final : public Object {
public:
    static void Describe(Class<ColorAdjustments>& type);

    bool active = true;
    Ref<ProfileNumber> exposure = New<ProfileNumber>();
    Ref<ProfileNumber> contrast = New<ProfileNumber>();
    Ref<ProfileColor> colorFilter = New<ProfileColor>();
    Ref<ProfileNumber> saturation = New<ProfileNumber>();
};

// The bloom and the colour adjustments that a volume gives. A part or a parameter that is none overrides
// nothing.
class EffectProfile final : public Asset {
public:
    static void Describe(Class<EffectProfile, Asset>& type);

    Ref<BloomEffect> bloom = New<BloomEffect>();
    Ref<ColorAdjustments> colorAdjustments = New<ColorAdjustments>();
};

class Volume final : public Behaviour {
public:
    ~Volume() override;

    // Whether some enabled volume has a profile.
    static bool AnyActive();
    // Post-processes the camera's image in place, for the pipeline, with the blend of every enabled volume's
    // profile.
    static void Apply(const Ref<RenderTexture>& image);

    static void Describe(Class<Volume, Behaviour>& type);

    bool isGlobal = true;
    float weight = 1;
    float priority = 0;
    Ref<EffectProfile> profile;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vorn
