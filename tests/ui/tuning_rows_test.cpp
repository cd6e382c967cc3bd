/*
 * Tests the components that write light settings into the scene and the panel rows that tune it.
 * The lighting tests set a helper's fields while it is off and then switch it on, since that is
 * when the fields take effect. The row tests share a fixture that builds a row of widgets, lets
 * the test choose what the row edits and then activates it. From there a value runs from the
 * profile, light or render settings into the widgets, and a moved slider or switched toggle writes
 * it back. The last test checks how numbers are turned into text.
 */
#include "ui/kit/tuning_rows.h"

#include "graphics/camera.h"
#include "graphics/light.h"
#include "graphics/pipeline/volume.h"
#include "graphics/render_settings.h"
#include "render/lighting_helpers.h"
#include "support/script_world.h"
#include "support/test_quads.h"
#include "support/test_screen.h"
#include "support/touch_panel.h"
#include "ui/kit/color_picker.h"
#include "uikit/controls/toggle.h"
#include "uikit/controls/track_control.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::IsEmpty;

TEST(Lighting, TheSettingsHelperPutsItsEnvironmentIntoTheRenderSettings) {
    ScriptWorld world;
    const Ref<LightingSettingsHelper> helper =
        SceneObject::Create("Lighting")->AddComponent<LightingSettingsHelper>();
    // Switched off while the fields are filled in, because they are copied into the render
    // settings on enabling.
    helper->SetEnabled(false);
    helper->sunSource = SceneObject::Create("Sun")->AddComponent<Light>();
    helper->source = LightMode::Gradient;
    helper->skyColor = Color{0.1f, 0.2f, 0.3f, 1};
    helper->groundColor = Color{0.3f, 0.2f, 0.1f, 1};
    helper->fog = true;
    helper->mode = FogMode::Exponential;
    helper->start = 4;
    helper->end = 40;
    helper->SetEnabled(true);
    EXPECT_EQ(RenderSettings::Sun(), helper->sunSource);
    EXPECT_EQ(RenderSettings::GetAmbientMode(), AmbientMode::Trilight);
    EXPECT_EQ(RenderSettings::AmbientSkyColor(), helper->skyColor);
    EXPECT_EQ(RenderSettings::AmbientGroundColor(), helper->groundColor);
    EXPECT_TRUE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::GetFogMode(), FogMode::Exponential);
    EXPECT_EQ(RenderSettings::FogEndDistance(), 40);

    // Switching off undoes nothing: the fog stays until the next enabling writes the new fields.
    helper->SetEnabled(false);
    EXPECT_TRUE(RenderSettings::Fog());
    helper->source = LightMode::Color;
    helper->ambientColor = Color{1, 0, 0, 1};
    helper->fog = false;
    helper->SetEnabled(true);
    EXPECT_EQ(RenderSettings::GetAmbientMode(), AmbientMode::Flat);
    EXPECT_EQ(RenderSettings::AmbientSkyColor(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::FogEndDistance(), 40);
}

TEST(Lighting, TheLightHelperOverridesTheLayersDirectionalLightAndRestoresIt) {
    ScriptWorld world;
    // Neither a point light nor a directional light of other layers is the one.
    SceneObject::Create("Point")->AddComponent<Light>()->type = LightType::Point;
    const Ref<Light> elsewhere = SceneObject::Create("Elsewhere")->AddComponent<Light>();
    // Bit 3 alone, so this light does not shine on the helper's layer, though it is directional
    // too.
    elsewhere->cullingMask = 1 << 3;
    const Ref<Light> light = SceneObject::Create("Sun")->AddComponent<Light>();
    light->color = Color{1, 1, 0, 1};
    light->intensity = 1.5f;
    light->GetTransform().SetEulerAngles({50, 30, 0});
    const Quaternion original = light->GetTransform().Rotation();

    const Ref<SceneObject> holder = SceneObject::Create("Helper");
    // Inactive until its fields are set, as the helper finds and overrides the light when it
    // becomes active.
    holder->SetActive(false);
    const Ref<LightHelper> helper = holder->AddComponent<LightHelper>();
    helper->resetDirectionalLight = true;
    helper->color = Color{0, 0, 1, 1};
    helper->intensity = 0.25f;
    helper->rotation = {90, 0, 0};
    holder->SetActive(true);
    EXPECT_EQ(helper->_dirLight, light);
    EXPECT_EQ(light->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(light->intensity, 0.25f);
    // A pitch of 90 degrees turns the forward axis straight down, to a y of -1.
    EXPECT_NEAR(light->GetTransform().Forward().y, -1, 1e-5f);

    // The second round shows that going active again remembers the light's own 1.5, not the
    // override of 0.25 or the stray 9, as the value to restore.
    for (int round = 0; round < 2; ++round) {
        light->intensity = 9;  // changed by someone else in between
        holder->SetActive(false);
        EXPECT_EQ(light->color, (Color{1, 1, 0, 1}));
        EXPECT_EQ(light->intensity, 1.5f);
        EXPECT_LT(Quaternion::Angle(light->GetTransform().Rotation(), original), 0.01f);
        holder->SetActive(true);
    }
    // The light of bit 3 and the sun, whose mask was left as it was; the point light does not
    // count.
    EXPECT_EQ(Light::DirectionalLightsOf(3).size(), 2);
}

TEST(Lighting, WithoutADirectionalLightTheHelperDoesNothing) {
    ScriptWorld world;
    const Ref<LightHelper> helper = SceneObject::Create("Helper")->AddComponent<LightHelper>();
    helper->resetDirectionalLight = true;
    // Off and on again runs both the restoring and the overriding with no light to be found.
    helper->SetEnabled(false);
    helper->SetEnabled(true);
    EXPECT_FALSE(helper->_dirLight);
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

// A panel row: a toggle with a label, a slider, a value text and a swatch, and the panel's colour picker.
class TuningRow : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    // Builds the row inactive, links the widgets to the component, lets fill set the rest and only
    // then activates it, which is when the row takes its starting values. The fixture's widget
    // members are replaced on each call, so after two calls they belong to the second row.
    template <class Row>
    Ref<Row> AddRow(const std::function<void(Row&)>& fill) {
        const Ref<SceneObject> row = AddBox("Row", {0, 0, 200, 40});
        row->SetActive(false);
        const Ref<Row> component = row->AddComponent<Row>();
        toggle = Add<Toggle>("Toggle", {0, 0, 20, 20}, row);
        // The label hangs below the toggle. The post-processing rows are given the toggle but not
        // the label, and still write the parameter's name into it.
        label = Add<Text>("Label", {0, 0, 20, 20}, toggle->GetSceneObject());
        slider = Add<Slider>("Slider", {40, 0, 100, 20}, row);
        value = Add<Text>("Value", {150, 0, 40, 20}, row);
        swatch = AddBox("Swatch", {190, 0, 10, 10}, row)->GetComponent<Image>();
        picker = Add<ColorPicker>("Picker", {0, 100, 100, 100});
        picker->GetSceneObject().SetActive(false);
        component->slider = slider;
        component->valueText = value;
        component->colorImage = swatch;
        component->colorPicker = Ref<SceneObject>(picker->GetSceneObject());
        fill(*component);
        row->SetActive(true);
        return component;
    }

    // The "PostprocessVolume" object, whose profile overrides the contrast with 12.3456.
    Ref<EffectProfile> AddVolume() {
        // The row finds this object by its name, so a test has to call AddVolume() before
        // AddRow().
        const Ref<Volume> volume = SceneObject::Create("PostprocessVolume")->AddComponent<Volume>();
        volume->profile = New<EffectProfile>();
        volume->profile->colorAdjustments->contrast->overrides = true;
        volume->profile->colorAdjustments->contrast->value = 12.3456f;
        volume->profile->colorAdjustments->colorFilter->value = Color{1, 0.5f, 0, 1};
        return volume->profile;
    }

    TestScreen screen{200, 200};
    Ref<Toggle> toggle;
    Ref<Text> label, value;
    Ref<Slider> slider;
    Ref<Image> swatch;
    Ref<ColorPicker> picker;
};

TEST_F(TuningRow, TheContrastRowSpansItsRangeShowsTwoDecimalsAndChangesTheFrame) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->postProcessing = true;
    camera->backgroundColor = Color{0.3f, 0.3f, 0.3f, 1};
    const Ref<EffectProfile> profile = AddVolume();
    Step();
    const int before = screen.Pixel(100, 150).r;
    // The lambda reads toggle when AddRow() runs it, after the widget has been made; before that
    // call the member is still empty.
    const Ref<PostprocessUIController> row = AddRow<PostprocessUIController>([&](PostprocessUIController& r) {
        r.parameter = ProfileParameter::Contrast;
        r.toggle = toggle;
    });
    EXPECT_EQ(slider->MinValue(), -50);
    EXPECT_EQ(slider->MaxValue(), 50);
    EXPECT_FLOAT_EQ(slider->GetValue(), 12.3456f);
    EXPECT_EQ(value->GetText(), "12.35");
    EXPECT_EQ(label->GetText(), "Contrast");
    EXPECT_TRUE(toggle->IsOn());
    slider->SetValue(50);
    EXPECT_EQ(profile->colorAdjustments->contrast->value, 50);
    EXPECT_EQ(value->GetText(), "50");
    Step();
    // More contrast pushes a grey below the middle, here 0.3, further down.
    EXPECT_LT(screen.Pixel(100, 150).r, before);
    toggle->SetIsOn(false);
    EXPECT_FALSE(profile->colorAdjustments->contrast->overrides);
    Step();
    // Without the override the background comes through as it is: 0.3 * 255 = 76.5.
    EXPECT_NEAR(screen.Pixel(100, 150).r, 77, 1);
}

TEST_F(TuningRow, TheColourFilterRowShowsItsColourAndItsToggleDoesNothing) {
    const Ref<EffectProfile> profile = AddVolume();
    const Ref<PostprocessUIController> row = AddRow<PostprocessUIController>([&](PostprocessUIController& r) {
        r.parameter = ProfileParameter::ColorFilter;
        r.toggle = toggle;
    });
    EXPECT_EQ(swatch->GetColor(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(label->GetText(), "ColorFilter");
    toggle->SetIsOn(true);
    EXPECT_FALSE(profile->colorAdjustments->colorFilter->overrides);
    EXPECT_EQ(row->GetValue(), 0);
    row->OnColorImageClicked();
    EXPECT_TRUE(picker->GetSceneObject().ActiveInHierarchy());
    // The picker is handed the profile's own object, so that a colour chosen there lands in the
    // profile.
    EXPECT_EQ(picker->colorAdjustments, profile->colorAdjustments);
}

TEST_F(TuningRow, AVolumeObjectWithoutAVolumeIsWarnedAndTheRowHidden) {
    // No object of that name is an ordinary case: the row stays and nothing is logged. The warning
    // and the hiding need an object that lacks its Volume.
    const Ref<PostprocessUIController> quiet = AddRow<PostprocessUIController>([](auto&) {});
    EXPECT_TRUE(quiet->GetSceneObject().ActiveFlag());
    EXPECT_THAT(log.Warnings(), IsEmpty());
    SceneObject::Create("PostprocessVolume");
    const Ref<PostprocessUIController> row = AddRow<PostprocessUIController>([](auto&) {});
    EXPECT_THAT(log.Warnings(), Contains("@@volume == null"));
    EXPECT_FALSE(row->GetSceneObject().ActiveFlag());
}

TEST_F(TuningRow, ALightRowSwitchesTheLightItsShadowsAndItsIntensity) {
    const Ref<Light> light = SceneObject::Create("Sun")->AddComponent<Light>();
    light->intensity = 1.234f;
    light->shadows = LightShadows::Hard;
    const Ref<Toggle> shadow = Add<Toggle>("Shadow", {0, 50, 20, 20});
    const Ref<LightUIController> row = AddRow<LightUIController>([&](LightUIController& r) {
        r.light = light;
        r.lightToggle = toggle;
        r.shadowToggle = shadow;
        r.nameLabel = label;
    });
    EXPECT_FALSE(row->isAmbientLight);
    EXPECT_EQ(label->GetText(), "平行光");
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(shadow->IsOn());
    EXPECT_EQ(slider->MaxValue(), 3);
    EXPECT_EQ(value->GetText(), "1.23");
    slider->SetValue(2.5f);
    EXPECT_EQ(light->intensity, 2.5f);
    shadow->SetIsOn(false);
    EXPECT_EQ(light->shadows, LightShadows::None);
    shadow->SetIsOn(true);
    // The light began with hard shadows; off and on again gives soft ones, as the row does not
    // remember the kind.
    EXPECT_EQ(light->shadows, LightShadows::Soft);
    toggle->SetIsOn(false);
    // The toggle switches the light's whole object, not just the component.
    EXPECT_FALSE(light->GetSceneObject().ActiveFlag());
}

TEST_F(TuningRow, WithoutALightTheRowTunesTheAmbientLight) {
    RenderSettings::SetAmbientIntensity(0.5f);
    RenderSettings::SetAmbientSkyColor(Color{0, 1, 0, 1});
    const Ref<LightUIController> row =
        AddRow<LightUIController>([&](LightUIController& r) { r.lightToggle = toggle; });
    EXPECT_TRUE(row->isAmbientLight);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(swatch->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(value->GetText(), "0.5");
    slider->SetValue(2);
    EXPECT_EQ(RenderSettings::AmbientIntensity(), 2);
    toggle->SetIsOn(false);
    row->OnColorImageClicked();
    EXPECT_TRUE(picker->isAmbientLight);
    // The ambient light sets both flags, so isLight alone does not tell it from a scene light.
    EXPECT_TRUE(picker->isLight);
}

TEST(TuningText, ValuesShowAtMostTwoDecimals) {
    // Trailing zeros go, and so does the sign of a value that rounds to zero: -0.001 is "0" and
    // not "-0". The float 0.105f lies just below 0.105, so it rounds down to 0.10 and shows as
    // "0.1".
    const std::pair<float, std::string_view> cases[] = {{12.3456f, "12.35"}, {2, "2"},       {0.5f, "0.5"},
                                                        {-50, "-50"},        {-0.001f, "0"}, {0.105f, "0.1"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(AtMostTwoDecimals(number), text) << number;
}

}  // namespace
}  // namespace vorn
