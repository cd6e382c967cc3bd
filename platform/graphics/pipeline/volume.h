// Post-processing volumes: a component that gives the cameras with the post-processing flag a profile of
// bloom and colour adjustments. Every value has its override flag; the enabled volumes apply in the order of
// their priority, each over the last by its weight, and what no volume overrides keeps its neutral value.
#pragma once

#include "graphics/pipeline/render_context.h"
#include "scene/behaviour.h"

namespace vorn {

struct FloatParameter {
    static void Describe(Class<FloatParameter>& type);
    bool operator==(const FloatParameter&) const = default;

    bool overrideState = false;
    float value = 0;
};

struct ColorParameter {
    static void Describe(Class<ColorParameter>& type);
    bool operator==(const ColorParameter&) const = default;

    bool overrideState = false;
    Color value = kWhite;
};

// A soft-knee threshold, then a pyramid of box downsamples and tent upsamples, added over the image.
struct BloomEffect {
    static void Describe(Class<BloomEffect>& type);

    bool active = true;
    FloatParameter threshold{false, 0.9f};
    FloatParameter intensity{false, 0};
};

// Exposure in stops, contrast and saturation from -100 to 100, and a colour that multiplies the image.
struct ColorAdjustments {
    static void Describe(Class<ColorAdjustments>& type);

    bool active = true;
    FloatParameter postExposure;
    FloatParameter contrast;
    ColorParameter colorFilter;
    FloatParameter saturation;
};

class VolumeProfile final : public Asset {
public:
    static void Describe(Class<VolumeProfile, Asset>& type);

    BloomEffect bloom;
    ColorAdjustments colorAdjustments;
};

class Volume final : public Behaviour {
public:
    ~Volume() override;

    // Whether some enabled volume has a profile.
    static bool AnyActive();
    // The blend of every enabled volume's profile.
    static void Blend(BloomEffect& bloom, ColorAdjustments& adjustments);
    // Post-processes the camera's image in place, for the pipeline.
    static void Apply(const Ref<RenderTexture>& image);

    static void Describe(Class<Volume, Behaviour>& type);

    bool isGlobal = true;
    float weight = 1;
    float priority = 0;
    Ref<VolumeProfile> profile;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vorn
