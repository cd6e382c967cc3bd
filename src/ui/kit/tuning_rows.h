// The rows of the lighting and post-processing tuning panel. A LightUIController row switches one light on
// and off, its shadows, its intensity and, through the panel's colour picker, its colour; without a light it
// is the ambient light's row. A PostprocessUIController row overrides one value of the "PostprocessVolume"
// object's profile with a toggle and a slider, or, for the colour filter, shows it in a swatch that opens the
// picker.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class BloomEffect;
class ColorAdjustments;
class Image;
class Light;
class Slider;
class Text;
class Toggle;
class Volume;

// As "{0:0.##}" writes it: at most two decimals, and no trailing zeros.
std::string AtMostTwoDecimals(float value);

class LightUIController final : public Behaviour {
public:
    static constexpr float kMostIntensity = 3;

    void OnSliderChanged();
    void OnToggleLight();
    void OnToggleShadow();
    void OnColorImageClicked();

    static void Describe(Class<LightUIController, Behaviour>& type);

    std::string lightName = "平行光";
    Ref<Light> light;
    Ref<SceneObject> colorPicker;
    Ref<Text> nameLabel;
    Ref<Toggle> lightToggle, shadowToggle;
    Ref<Slider> slider;
    Ref<Text> valueText;
    Ref<Image> colorImage;
    bool isAmbientLight = false;

private:
    void Awake() override;
};

enum class ProfileParameter {
    BloomThreshold,
    BloomIntensity,
    PostExposure,
    Contrast,
    ColorFilter,
    Saturation
};

class PostprocessUIController final : public Behaviour {
public:
    // The override flag of the chosen parameter, the colour filter's included.
    bool IsActive() const;
    void SetActive(bool active);
    // The colour filter reads as 0 and ignores writes.
    float GetValue() const;
    void SetValue(float value);

    void OnSliderChanged();
    void OnToggleChanged();
    void OnColorImageClicked();

    static void Describe(Class<PostprocessUIController, Behaviour>& type);

    ProfileParameter parameter = ProfileParameter::BloomThreshold;
    Ref<SceneObject> colorPicker;
    Ref<Toggle> toggle;
    Ref<Slider> slider;
    Ref<Text> valueText;
    Ref<Image> colorImage;
    Ref<Volume> volume;
    Ref<BloomEffect> bloom;
    Ref<ColorAdjustments> colorAdjustments;
    std::vector<float> minValueList, maxValueList;

private:
    void Awake() override;
};

}  // namespace vorn
