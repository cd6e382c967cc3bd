/*
 * Ties the rows of a tuning panel to what they steer: a light, the ambient light, or one setting
 * of the post-processing profile. In Awake a row loads its widgets from the present state and only
 * then adds its listeners, so the loading does not run the handlers, apart from one direct call of
 * OnSliderChanged. From then on the handlers write straight to the light, the render settings or
 * the profile. A click on the colour image opens the row's picker and binds it to that image and
 * the same target.
 */
#include "ui/kit/tuning_rows.h"

#include "base/log.h"
#include "base/types/class.h"
#include "graphics/light.h"
#include "graphics/pipeline/volume.h"
#include "graphics/render_settings.h"
#include "scene/scene_manager.h"
#include "ui/kit/color_picker.h"
#include "uikit/controls/toggle.h"
#include "uikit/controls/track_control.h"
#include "uikit/drawing/image.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

// Indexed by the parameter's number, as the names below are, so all three lists have to keep one
// order. Index 3, Contrast, runs from -50 to 50. Index 4 belongs to the colour filter, whose row
// sets no slider range; without that entry Saturation would move from 5 to 4.
const std::vector<float> kMinValues = {0, 0, 0, -50, 0, -50}, kMaxValues = {5, 5, 1, 50, 1, 50};

constexpr std::string_view kParameterNames[] = {"BloomThreshold", "BloomIntensity", "PostExposure",
                                                "Contrast",       "ColorFilter",    "Saturation"};

// The row's handlers hold it by a Ref, so that one that outlives it does nothing.
template <class Row>
void OnSlider(Row& row, void (Row::*handler)()) {
    if (!row.slider) return;
    const Ref<Row> self(row);
    // The value passed is ignored, because the handlers read the widget themselves. That is also
    // what lets Awake call OnSliderChanged directly.
    row.slider->onValueChanged->AddListener([self, handler](float) {
        if (self) (self.Get()->*handler)();
    });
}

template <class Row>
void OnToggle(Row& row, const Ref<Toggle>& toggle, void (Row::*handler)()) {
    // The toggle is a parameter here because a light's row has two of them.
    if (!toggle) return;
    const Ref<Row> self(row);
    toggle->onValueChanged->AddListener([self, handler](bool) {
        if (self) (self.Get()->*handler)();
    });
}

void SetRange(Slider& slider, float least, float most, float value) {
    // The limits go in before the value, so that it is set against the new range and not the one
    // the slider had.
    slider.SetMinValue(least);
    slider.SetMaxValue(most);
    slider.SetValue(value);
}

Ref<ColorPicker> OpenPicker(const Ref<SceneObject>& picker) {
    // Throws rather than returning null, since the callers call Setup on the result at once.
    if (!picker) throw Error("the tuning row has no colour picker");
    // Switched on before Setup is called, which relies on the listeners that the picker adds in
    // its Awake.
    picker->SetActive(true);
    const Ref<ColorPicker> component = picker->GetComponent<ColorPicker>();
    if (!component) throw Error("\"{}\" has no ColorPicker", picker->Name());
    return component;
}

}  // namespace

std::string AtMostTwoDecimals(float value) {
    // 1.5 is written as 1.50 and cut to 1.5; 2 goes from 2.00 through "2." to 2. The point stops
    // the loop, so 100 keeps its own zeros. A value of -0.001 is written as -0.00 and cut to -0,
    // which becomes 0.
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

void LightUIController::Awake() {
    // A row without a light steers the ambient light. This is settled once, here.
    isAmbientLight = !light;
    if (nameLabel) nameLabel->SetText(lightName);
    if (light) {
        if (lightToggle) lightToggle->SetIsOn(light->GetSceneObject().ActiveInHierarchy());
        if (shadowToggle) shadowToggle->SetIsOn(light->shadows != LightShadows::None);
        if (slider) SetRange(*slider, 0, kMostIntensity, light->intensity);
        if (colorImage) colorImage->SetColor(light->color);
        // Fills the value text, and writes back to the light what the slider now holds.
        OnSliderChanged();
        OnSlider(*this, &LightUIController::OnSliderChanged);
        OnToggle(*this, lightToggle, &LightUIController::OnToggleLight);
        OnToggle(*this, shadowToggle, &LightUIController::OnToggleShadow);
        return;
    }
    // The ambient light has no object to switch and no shadows, so its toggle is just shown as on
    // and neither toggle gets a handler.
    if (lightToggle) lightToggle->SetIsOn(true);
    if (slider) SetRange(*slider, 0, kMostIntensity, RenderSettings::AmbientIntensity());
    if (colorImage) colorImage->SetColor(RenderSettings::AmbientSkyColor());
    OnSliderChanged();
    OnSlider(*this, &LightUIController::OnSliderChanged);
}

void LightUIController::OnSliderChanged() {
    if (!slider) return;
    const float value = slider->GetValue();
    // Asks the flag and not whether the light is there: a row whose light has since been destroyed
    // must not start to change the ambient light.
    if (isAmbientLight) {
        RenderSettings::SetAmbientIntensity(value);
    } else if (light) {
        light->intensity = value;
    }
    if (valueText) valueText->SetText(AtMostTwoDecimals(value));
}

void LightUIController::OnToggleLight() {
    if (light && lightToggle) light->GetSceneObject().SetActive(lightToggle->IsOn());
}

void LightUIController::OnToggleShadow() {
    // Switching on gives Soft, whatever kind the light had before. Awake sets the toggle before it
    // adds this handler, so a light with another kind keeps it until the toggle is used.
    if (light && shadowToggle)
        light->shadows = shadowToggle->IsOn() ? LightShadows::Soft : LightShadows::None;
}

void LightUIController::OnColorImageClicked() {
    // In an ambient row the light is none, which this Setup accepts. The picker starts from the
    // colour of colorImage, which Awake took from the light or the ambient sky.
    OpenPicker(colorPicker)->Setup(colorImage, light, isAmbientLight);
}

void PostprocessUIController::Awake() {
    // The volume is found by this name, so renaming the object in the scene leaves the row
    // unconnected. An object of that name without a Volume hides the row instead.
    const Ref<SceneObject> found = SceneManager::Find("PostprocessVolume");
    if (!found) return;
    volume = found->GetComponent<Volume>();
    if (!volume) {
        Log::Warning("@@volume == null");
        GetSceneObject().SetActive(false);
        return;
    }
    if (volume->profile) {
        bloom = volume->profile->bloom;
        colorAdjustments = volume->profile->colorAdjustments;
    }
    // Both effects are required, although a row steers a setting of just one of them.
    if (!bloom || !colorAdjustments) {
        Log::Warning("@@bloom == null || colorAdjustments == null");
        return;
    }
    minValueList = kMinValues;
    maxValueList = kMaxValues;
    if (toggle) {
        if (const Ref<Text> label = toggle->GetSceneObject().GetComponentInChildren<Text>()) {
            label->SetText(std::string(kParameterNames[static_cast<int>(parameter)]));
        }
        toggle->SetIsOn(IsActive());
    }
    // The colour filter is a colour and not a number, so its row loads the image and leaves before
    // the slider is given a range.
    if (parameter == ProfileParameter::ColorFilter) {
        if (colorImage && colorAdjustments->colorFilter)
            colorImage->SetColor(colorAdjustments->colorFilter->value);
        return;
    }
    const auto index = static_cast<std::size_t>(parameter);
    // The slider starts from the profile's own number, or from 0 where the profile has none.
    if (slider) SetRange(*slider, minValueList[index], maxValueList[index], GetValue());
    OnSliderChanged();
    OnSlider(*this, &PostprocessUIController::OnSliderChanged);
    OnToggle(*this, toggle, &PostprocessUIController::OnToggleChanged);
}

namespace {

// The number that the parameter steers, or none for the colour filter and for a profile without it.
ProfileNumber* NumberOf(ProfileParameter parameter, const Ref<BloomEffect>& bloom,
                        const Ref<ColorAdjustments>& adjustments) {
    // The pointer is only borrowed: the effect's Ref keeps the number, and callers use it at once
    // and do not store it.
    const auto get = [](const Ref<ProfileNumber>& number) { return number ? number.Get() : nullptr; };
    switch (parameter) {
        case ProfileParameter::BloomThreshold: return bloom ? get(bloom->threshold) : nullptr;
        case ProfileParameter::BloomIntensity: return bloom ? get(bloom->intensity) : nullptr;
        case ProfileParameter::PostExposure: return adjustments ? get(adjustments->exposure) : nullptr;
        case ProfileParameter::Contrast: return adjustments ? get(adjustments->contrast) : nullptr;
        case ProfileParameter::Saturation: return adjustments ? get(adjustments->saturation) : nullptr;
        // GetValue then gives 0 and SetValue does nothing. IsActive and SetActive deal with the
        // colour filter before they come here.
        default: return nullptr;
    }
}

}  // namespace

// Active means that the profile's setting overrides, not that the row's object is switched on. A
// missing setting counts as inactive.
bool PostprocessUIController::IsActive() const {
    if (parameter == ProfileParameter::ColorFilter) {
        return colorAdjustments && colorAdjustments->colorFilter && colorAdjustments->colorFilter->overrides;
    }
    const ProfileNumber* number = NumberOf(parameter, bloom, colorAdjustments);
    return number && number->overrides;
}

void PostprocessUIController::SetActive(bool active) {
    if (parameter == ProfileParameter::ColorFilter) {
        if (colorAdjustments && colorAdjustments->colorFilter)
            colorAdjustments->colorFilter->overrides = active;
        return;
    }
    // Only the flag changes. The number stays, and the slider can still move it while it is off,
    // so switching on again brings in the latest value.
    if (ProfileNumber* number = NumberOf(parameter, bloom, colorAdjustments)) number->overrides = active;
}

float PostprocessUIController::GetValue() const {
    const ProfileNumber* number = NumberOf(parameter, bloom, colorAdjustments);
    return number ? number->value : 0;
}

void PostprocessUIController::SetValue(float value) {
    if (ProfileNumber* number = NumberOf(parameter, bloom, colorAdjustments)) number->value = value;
}

void PostprocessUIController::OnSliderChanged() {
    if (!slider) return;
    SetValue(slider->GetValue());
    // The text shows the slider's value and not the profile's, so it follows the slider even where
    // the profile lacks the number.
    if (valueText) valueText->SetText(AtMostTwoDecimals(slider->GetValue()));
}

void PostprocessUIController::OnToggleChanged() {
    if (toggle) SetActive(toggle->IsOn());
}

void PostprocessUIController::OnColorImageClicked() {
    // This Setup turns the picker's light mode off, so a picker last used for a light stops
    // colouring it. It changes the filter's colour and not its overrides flag.
    OpenPicker(colorPicker)->Setup(colorImage, colorAdjustments);
}

// isAmbientLight alone is not marked Stored: Awake works it out from the light each time.
void LightUIController::Describe(Class<LightUIController, Behaviour>& type) {
    type.Method("OnSliderChanged", &LightUIController::OnSliderChanged)
        .Method("OnToggleLight", &LightUIController::OnToggleLight)
        .Method("OnToggleShadow", &LightUIController::OnToggleShadow)
        .Method("OnColorImageClicked", &LightUIController::OnColorImageClicked)
        .Field("lightName", &LightUIController::lightName, Stored)
        .Field("light", &LightUIController::light, Stored)
        .Field("colorPicker", &LightUIController::colorPicker, Stored)
        .Field("nameLabel", &LightUIController::nameLabel, Stored)
        .Field("lightToggle", &LightUIController::lightToggle, Stored)
        .Field("shadowToggle", &LightUIController::shadowToggle, Stored)
        .Field("slider", &LightUIController::slider, Stored)
        .Field("valueText", &LightUIController::valueText, Stored)
        .Field("colorImage", &LightUIController::colorImage, Stored)
        .Field("isAmbientLight", &LightUIController::isAmbientLight);
}

// The fields from volume on are not marked Stored, as Awake fills them from the scene and from the
// lists above.
void PostprocessUIController::Describe(Class<PostprocessUIController, Behaviour>& type) {
    type.Method("IsActive", &PostprocessUIController::IsActive)
        .Method("SetActive", &PostprocessUIController::SetActive, Names("active"))
        .Method("GetValue", &PostprocessUIController::GetValue)
        .Method("SetValue", &PostprocessUIController::SetValue, Names("value"))
        .Method("OnSliderChanged", &PostprocessUIController::OnSliderChanged)
        .Method("OnToggleChanged", &PostprocessUIController::OnToggleChanged)
        .Method("OnColorImageClicked", &PostprocessUIController::OnColorImageClicked)
        .Field("parameter", &PostprocessUIController::parameter, Stored)
        .Field("colorPicker", &PostprocessUIController::colorPicker, Stored)
        .Field("toggle", &PostprocessUIController::toggle, Stored)
        .Field("slider", &PostprocessUIController::slider, Stored)
        .Field("valueText", &PostprocessUIController::valueText, Stored)
        .Field("colorImage", &PostprocessUIController::colorImage, Stored)
        .Field("volume", &PostprocessUIController::volume)
        .Field("bloom", &PostprocessUIController::bloom)
        .Field("colorAdjustments", &PostprocessUIController::colorAdjustments)
        .Field("minValueList", &PostprocessUIController::minValueList)
        .Field("maxValueList", &PostprocessUIController::maxValueList);
}

// A new parameter needs an entry here, in the names and both limits at the top, and in NumberOf if
// it is a number; without the last, its slider would change nothing.
const DescribedEnum<ProfileParameter> kProfileParameter("ProfileParameter",
                                                        {{"BloomThreshold", ProfileParameter::BloomThreshold},
                                                         {"BloomIntensity", ProfileParameter::BloomIntensity},
                                                         {"PostExposure", ProfileParameter::PostExposure},
                                                         {"Contrast", ProfileParameter::Contrast},
                                                         {"ColorFilter", ProfileParameter::ColorFilter},
                                                         {"Saturation", ProfileParameter::Saturation}});
const Described<LightUIController> kLightUIController("LightUIController");
const Described<PostprocessUIController> kPostprocessUIController("PostprocessUIController");

}  // namespace vorn
