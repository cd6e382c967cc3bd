/*
 * Drives the colour picker, blinking image, colour group, curve line, camera and canvas fitters
 * and PNG export, and checks them by their fields, by pixels read off a small screen and by what
 * reaches the log. Tests that need a scene hold a ScriptWorld, whose Step runs frames and whose
 * Eval works the same objects from a script. Several build an object while it is inactive, fill in
 * its fields and only then switch it on, because the result under test appears on activation.
 * Screen sizes are likewise set before the component that reads them is enabled.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/maths/color_spaces.h"
#include "graphics/camera.h"
#include "graphics/light.h"
#include "graphics/material.h"
#include "graphics/pipeline/volume.h"
#include "graphics/render_settings.h"
#include "graphics/render_texture.h"
#include "graphics/renderer.h"
#include "graphics/texture_2d.h"
#include "host/screen.h"
#include "particles/line_renderer.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/touch_panel.h"
#include "ui/kit/camera_adapter.h"
#include "ui/kit/color_group.h"
#include "ui/kit/color_picker.h"
#include "ui/kit/curve_line_render.h"
#include "ui/kit/png_tools.h"
#include "ui/kit/screen_fitters.h"
#include "ui/kit/ui_blink.h"
#include "uikit/canvas/canvas_scaler.h"
#include "uikit/controls/track_control.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Compares channel by channel, alpha included, with the bound itself allowed. The four differences
// are not added up, so a colour may be off by the whole tolerance in each channel at once and
// still match.
MATCHER_P2(IsColor, expected, tolerance,
           "is within " + testing::PrintToString(tolerance) + " of the colour") {
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance && std::abs(arg.a - expected.a) <= tolerance;
}

// Each pair is checked in both directions, so the table holds only triples that can come back
// unchanged. Grey has no hue and black has neither hue nor saturation, and those rows carry the 0
// that RgbToHsv is expected to answer for them.
TEST(ColorSpaces, HueSaturationAndValueGoBothWays) {
    // For example {0.5, 0.5, 1}: hue one half is cyan, the strongest channels are the value 1, and
    // the weakest is 1 * (1 - 0.5) = 0.5, which lands in red.
    const std::pair<Hsv, Color> kCases[] = {
        {{0, 1, 1}, {1, 0, 0, 1}},
        {{1.0f / 3, 1, 1}, {0, 1, 0, 1}},
        {{2.0f / 3, 1, 0.5f}, {0, 0, 0.5f, 1}},
        {{1.0f / 6, 1, 1}, {1, 1, 0, 1}},
        {{0.5f, 0.5f, 1}, {0.5f, 1, 1, 1}},
        {{5.0f / 6, 1, 1}, {1, 0, 1, 1}},
        {{0, 0, 0.25f}, {0.25f, 0.25f, 0.25f, 1}},
        {{0, 0, 0}, {0, 0, 0, 1}},
    };
    for (const auto& [hsv, rgb] : kCases) {
        EXPECT_THAT(HsvToRgb(hsv.h, hsv.s, hsv.v), IsColor(rgb, 1e-6f))
            << hsv.h << " " << hsv.s << " " << hsv.v;
        const Hsv back = RgbToHsv(rgb);
        EXPECT_NEAR(back.h, hsv.h, 1e-6f);
        EXPECT_NEAR(back.s, hsv.s, 1e-6f);
        EXPECT_NEAR(back.v, hsv.v, 1e-6f);
    }
    // Hue 1 is a full turn and gives the same red as hue 0. It stays out of the table because the
    // way back would answer 0.
    EXPECT_THAT(HsvToRgb(1, 1, 1), IsColor(Color{1, 0, 0, 1}, 1e-6f));
    // The hex text rounds and leaves alpha out: 0.5 * 255 = 127.5 becomes 128, which is 80, and
    // the 0.2 appears nowhere.
    EXPECT_EQ(ToRgbHex({1, 0.5f, 0, 0.2f}), "FF8000");
    // A channel below 16 keeps its leading zero: 0.0392157 * 255 is 10, written 0A.
    EXPECT_EQ(ToRgbHex({0.0392157f, 0.6705882f, 0.8039216f, 1}), "0AABCD");
}

// A picker with its sliders, preview, text and tracks, on a screen of 200 with the preview at the bottom
// left.
class Picker : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    Picker() : TouchPanel() {
        const Ref<SceneObject> root = AddBox("Picker", {0, 0, 200, 200}, canvas);
        // The root stays inactive until every field below is filled, so the picker has its
        // sliders, text and tracks by the time it becomes active.
        root->SetActive(false);
        picker = root->AddComponent<ColorPicker>();
        picker->_color = AddBox("Preview", {0, 0, 40, 40}, root)->GetComponent<Image>();
        picker->_text = AddBox("Hex", {0, 150, 100, 20}, root)->AddComponent<Text>();
        // The loop goes over the addresses of the picker's three slider fields and assigns through
        // them. All three sliders may share one rectangle because the tests set their values
        // directly and never touch them on the screen.
        for (auto [slider, name] :
             {std::pair{&picker->_hSilder, "H"}, {&picker->_sSilder, "S"}, {&picker->_vSilder, "V"}}) {
            *slider = Add<Slider>(name, {100, 0, 100, 20}, root);
        }
        picker->_sColor = AddBox("STrack", {50, 50, 10, 10}, root)->GetComponent<Image>();
        picker->_sMaskColor = AddBox("SMask", {60, 50, 10, 10}, root)->GetComponent<Image>();
        picker->_vColor = AddBox("VTrack", {70, 50, 10, 10}, root)->GetComponent<Image>();
        // Set before activation, so the first colour shown is hue 0, saturation 0, value 1, which
        // is white.
        picker->_vSilder->SetValue(1);
        root->SetActive(true);
        // The swatch lies outside the picker's root and means nothing to the picker until a test
        // passes it to Setup.
        swatch = Add<Image>("Swatch", {150, 150, 40, 40});
    }

    std::string Hex() const { return picker->_text->GetText(); }

    TestScreen screen{200, 200};
    Ref<ColorPicker> picker;
    Ref<Image> swatch;
};

// At saturation 0 no hue can be seen, so white proves only the value. Raising the saturation to 1
// brings the hue out, and pure red means that it was 0.
TEST_F(Picker, WhenMadeItShowsTheValueOfItsSlidersAndTheHueStartsAtNought) {
    EXPECT_EQ(Hex(), "#FFFFFF");
    picker->_sSilder->SetValue(1);
    EXPECT_EQ(Hex(), "#FF0000");
}

TEST_F(Picker, TheSlidersRecolourALightTheAmbientSkyAndTheHexText) {
    const Ref<Light> light = SceneObject::Create("Light")->AddComponent<Light>();
    swatch->SetColor({0.5f, 0.5f, 0.5f, 1});
    // Setup takes its starting colour from the swatch and moves the sliders to it: 0.5 grey
    // becomes value 0.5 with no saturation, and its text is 80 three times over.
    picker->Setup(swatch, light, true);
    EXPECT_EQ(Hex(), "#808080");
    // With hue 0 and value 0.5, the fully saturated colour is (0.5, 0, 0). The track therefore
    // follows the value slider as well as the hue.
    EXPECT_THAT(picker->_sColor->GetColor(), IsColor(Color{0.5f, 0, 0, 1}, 1e-6f));
    EXPECT_THAT(picker->_sMaskColor->GetColor(), IsColor(Color{0.5f, 0.5f, 0.5f, 1}, 1e-6f));
    EXPECT_THAT(light->color, IsColor(Color{0.5f, 0.5f, 0.5f, 1}, 1e-6f));

    // The sliders act one after another, passing through (0.5, 0, 0) and (0, 0.5, 0) before they
    // reach (0, 1, 0). Only the last state is checked.
    picker->_sSilder->SetValue(1);
    picker->_hSilder->SetValue(1.0f / 3);
    picker->_vSilder->SetValue(1);
    EXPECT_EQ(Hex(), "#00FF00");
    EXPECT_THAT(light->color, IsColor(Color{0, 1, 0, 1}, 1e-6f));
    EXPECT_THAT(RenderSettings::AmbientSkyColor(), IsColor(Color{0, 1, 0, 1}, 1e-6f));
    EXPECT_THAT(swatch->GetColor(), IsColor(Color{0, 1, 0, 1}, 1e-6f));
    EXPECT_THAT(picker->_vColor->GetColor(), IsColor(Color{0, 1, 0, 1}, 1e-6f));
    // A frame has to be drawn before pixels can be read. The two points are the centres of the
    // preview, which spans 0 to 40, and of the swatch, which spans 150 to 190.
    Step();
    TestScreen::Keep("color_picker.png");
    EXPECT_TRUE(IsNear(TestScreen::Pixel(20, 20), {0, 255, 0, 255}))
        << testing::PrintToString(TestScreen::Pixel(20, 20));
    EXPECT_TRUE(IsNear(TestScreen::Pixel(170, 170), {0, 255, 0, 255}));
}

TEST_F(Picker, BoundToAProfileItColoursItsFilterAndNotTheSky) {
    const Ref<ColorAdjustments> adjustments = New<EffectProfile>()->colorAdjustments;
    // The sky starts out black so that a blue written to it by mistake would show in the
    // comparison below.
    RenderSettings::SetAmbientSkyColor(kBlack);
    swatch->SetColor({0, 0, 1, 1});
    picker->Setup(swatch, adjustments);
    EXPECT_EQ(Hex(), "#0000FF");
    EXPECT_THAT(adjustments->colorFilter->value, IsColor(Color{0, 0, 1, 1}, 1e-6f));
    EXPECT_EQ(RenderSettings::AmbientSkyColor(), kBlack);
    EXPECT_NEAR(picker->_hSilder->GetValue(), 2.0f / 3, 1e-6f);
}

TEST(UIBlinkTest, LoopsThroughTheCurveFifteenTimesASecondUntilDisabled) {
    ScriptWorld world;
    const Ref<SceneObject> object = SceneObject::Create("Blinking");
    object->SetActive(false);
    const Ref<Image> image = object->AddComponent<Image>();
    const Ref<UIBlink> blink = object->AddComponent<UIBlink>();
    // A straight line from 0 to 1 makes the alpha equal to the time on the curve, so sample number
    // n can be read directly as n / 15.
    blink->curve = AnimationCurve::Linear(0, 0, 1, 1);
    object->SetActive(true);
    // The first sample is taken before any frame has run, so activation itself must already have
    // set the alpha to the start of the curve.
    std::vector<float> samples{image->GetCanvasRenderer().Alpha()};
    for (int frame = 0; frame < 40; ++frame) {
        world.Step();
        const float alpha = image->GetCanvasRenderer().Alpha();
        // Frames that fall between two blinks repeat the last alpha and are dropped, which leaves
        // one entry for each blink.
        if (alpha != samples.back()) samples.push_back(alpha);
    }
    // Index 17 is the highest read below, when the wrap is found at 16, so 18 entries are needed.
    ASSERT_GE(samples.size(), 18u);
    for (int sample = 0; sample < 15; ++sample) EXPECT_NEAR(samples[sample], sample / 15.0f, 1e-4f) << sample;
    // The time passes the length by a little and wraps, or lands on it and is sampled there.
    const std::size_t wrapped = samples[15] > 0.5f ? 16 : 15;
    EXPECT_NEAR(samples[wrapped], 1 / 15.0f, 1e-4f);
    EXPECT_NEAR(samples[wrapped + 1], 2 / 15.0f, 1e-4f);

    blink->SetEnabled(false);
    const float held = image->GetCanvasRenderer().Alpha();
    world.Step(10);
    EXPECT_EQ(image->GetCanvasRenderer().Alpha(), held);
    // Enabling starts the curve over at once: the alpha is 0 again with no frame in between,
    // whatever was held while disabled.
    blink->SetEnabled(true);
    EXPECT_EQ(image->GetCanvasRenderer().Alpha(), 0);
}

// The alpha is set to 0.5 first, so a blink that wrote a 0 or a 1 without a curve would be
// noticed.
TEST(UIBlinkTest, ACurveWithoutKeysIsHarmlessAndLoggedOnce) {
    ScriptWorld world;
    const Ref<SceneObject> object = SceneObject::Create("Blinking");
    object->AddComponent<Image>()->GetCanvasRenderer().SetAlpha(0.5f);
    const Ref<UIBlink> blink = object->AddComponent<UIBlink>();
    world.Step(5);
    // Switching off and on gives the component a second chance to warn. ElementsAre accepts
    // exactly one warning, so a repeat would fail the test.
    blink->SetEnabled(false);
    blink->SetEnabled(true);
    EXPECT_EQ(object->GetComponent<Image>()->GetCanvasRenderer().Alpha(), 0.5f);
    EXPECT_THAT(world.log.Warnings(),
                ElementsAre(HasSubstr("UIBlink on Blinking does not blink without a curve")));
}

TEST(ColorGroupTest, TintsTheMaterialOfEachRendererBelowOverItsOwnColour) {
    ScriptWorld world;
    const Ref<SceneObject> group = SceneObject::Create("Group");
    // Gives each renderer a material of its own with its colour already in it, since that colour
    // is what the group's tint is multiplied by.
    const auto addRenderer = [&](const char* name, Color color) {
        const Ref<MeshRenderer> renderer = SceneObject::Create(name, group)->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(New<Material>(Shader::Require("Unlit/Texture")));
        renderer->SharedMaterial()->SetColor(kMainColor, color);
        return renderer;
    };
    const Ref<MeshRenderer> red = addRenderer("Red", {1, 0, 0, 1}),
                            grey = addRenderer("Grey", {0.5f, 0.5f, 0.5f, 1});
    // Keeps hold of the material as it was before any tint, to show afterwards that the tint went
    // to the renderer's own material and not into this one.
    const Ref<Material> shared = red->SharedMaterial();
    world.SetGlobal("group", group->AddComponent<ColorGroup>());
    world.Step();
    world.Eval("group.color = Engine.Color(0.5, 1, 0, 1)");
    // The tint multiplies channel by channel: grey 0.5 under (0.5, 1, 0) gives 0.25, 0.5 and 0.
    EXPECT_EQ(red->GetMaterial()->GetColor(kMainColor), (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(grey->GetMaterial()->GetColor(kMainColor), (Color{0.25f, 0.5f, 0, 1}));
    // The shared material keeps its colour, and a second tint is over the first colour still.
    EXPECT_EQ(shared->GetColor(kMainColor), (Color{1, 0, 0, 1}));
    world.Eval("group.color = Engine.Color(1, 1, 1, 0.5)");
    // Had the second tint been laid over the first, red would have stayed at 0.5 instead of
    // returning to 1.
    EXPECT_EQ(red->GetMaterial()->GetColor(kMainColor), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(world.Eval("return group == group and tostring(group.color) ~= nil"), true);
}

// The line is a quadratic curve through a control point, here the middle of the ends plus the
// offset: (5, 0) + (0, 4) = (5, 4). Point i of n is taken at t = (i + 1) / n, so the last point
// lies exactly on the end and the first a little past the start.
TEST(CurveLineRenderTest, TheLineFollowsTheCurveFromJustPastTheStartOntoTheEnd) {
    ScriptWorld world;
    const Ref<CurveLineRender> curve = SceneObject::Create("Curve")->AddComponent<CurveLineRender>();
    const Ref<Transform> arrow = SceneObject::Create("Arrow")->GetTransform();
    world.SetGlobal("curve", curve);
    world.SetGlobal("arrow", arrow);
    world.Eval(R"(curve.Obj1 = Engine.SceneObject('A').transform
                  curve.Obj2 = Engine.SceneObject('B').transform
                  curve.Arrow = arrow
                  curve.CenterOffset = Engine.Vector3(0, 4, 0)
                  curve:SetPosition(Engine.Vector3(0, 0, 0), Engine.Vector3(10, 0, 0)))");
    // The test adds no line renderer itself; it must have come with the curve component.
    const Ref<LineRenderer> line = curve->GetComponent<LineRenderer>();
    ASSERT_EQ(line->PositionCount(), 100);
    EXPECT_EQ(line->GetPosition(99), (Vector3{10, 0, 0}));
    EXPECT_EQ(line->GetPosition(99), curve->Obj2->Position());
    // At t = 0.01, x is 2 * 0.01 * 0.99 * 5 + 0.0001 * 10 = 0.1 and y is 2 * 0.01 * 0.99 * 4 =
    // 0.0792.
    EXPECT_NEAR(Distance(line->GetPosition(0), Vector3{0.1f, 0.0792f, 0}), 0, 1e-4f);
    EXPECT_NEAR(Distance(line->GetPosition(49), Vector3{5, 2, 0}), 0, 1e-4f);
    // The arrow points along the curve where it arrives, from the control point to the end: (10,
    // 0) - (5, 4) = (5, -4).
    EXPECT_NEAR(Distance(arrow->Forward(), Normalized(Vector3{5, -4, 0})), 0, 1e-4f);

    // The ends are followed each frame, and a new count of points with them.
    world.Eval("curve.Obj2.position = Engine.Vector3(20, 0, 0); curve.VertexNum = 10");
    world.Step();
    ASSERT_EQ(line->PositionCount(), 10);
    EXPECT_EQ(line->GetPosition(9), (Vector3{20, 0, 0}));

    // The control point is taken between the ends, however far the percentage goes.
    world.Eval("curve.CenterPercent = 2");
    world.Step();
    // A percentage of 2 counts as 1, which puts the control point at (20, 4), straight above the
    // end at (20, 0), so the arrow points straight down. Unclamped it would lie at x = 40.
    EXPECT_NEAR(Distance(arrow->Forward(), Vector3{0, -1, 0}), 0, 1e-4f);
}

TEST(CurveLineRenderTest, DrawsTheCurveBowedTowardsTheOffsetCentre) {
    ScriptWorld world;
    TestScreen screen(100, 100);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the height of the view is 50 and the camera stands at (50, 50), so one world unit is
    // one pixel and the curve's coordinates can be read straight off the screen.
    camera->orthographicSize = 50;
    camera->GetTransform().SetPosition({50, 50, -10});
    const Ref<SceneObject> object = SceneObject::Create("Curve");
    object->SetActive(false);
    const Ref<CurveLineRender> curve = object->AddComponent<CurveLineRender>();
    const Ref<LineRenderer> line = object->AddComponent<LineRenderer>();
    line->SetSharedMaterial(New<Material>(Shader::Require("Particles/Ribbon")));
    line->startWidth = line->endWidth = 3;
    curve->Obj1 = SceneObject::Create("A")->GetTransform();
    curve->Obj2 = SceneObject::Create("B")->GetTransform();
    curve->CenterOffset = {0, 80, 0};
    object->SetActive(true);
    curve->SetPosition({10, 10, 0}, {90, 10, 0});
    world.Step();
    TestScreen::Keep("curve_line.png");
    const auto lit = [](int x, int y) { return TestScreen::Pixel(x, y).r > 128; };
    // The control point is (50, 90), but the curve passes only halfway to it: at t = 0.5, y is
    // 0.25 * 10 + 0.5 * 90 + 0.25 * 10 = 50. At t = 0.25 it goes through (30, 40).
    EXPECT_TRUE(lit(50, 50) && lit(30, 40) && lit(70, 40) && lit(89, 11));
    EXPECT_FALSE(lit(50, 90) || lit(50, 10) || lit(50, 45) || lit(50, 55));
}

TEST(CameraAdapterTest, KeepsTheWidthAtNarrowAspectsAndTheHeightAboveTheBaseLine) {
    ScriptWorld world;
    // Up to an aspect of 1.6 the width seen at 35 degrees is kept: tan(17.5) * 1.6 = 0.504, and at
    // 1200 by 900 that needs tan = 0.504 / 1.333, or 41.44 degrees. One pixel wider than 1.6 the
    // angle drops to a fixed 31.
    const std::tuple<int, int, float> kCases[] = {
        {1600, 1000, 35}, {1601, 1000, 31}, {1920, 1080, 31}, {1200, 900, 41.44f}, {800, 1000, 64.47f}};
    const Ref<SceneObject> object = SceneObject::Create("Camera");
    object->AddComponent<Camera>();
    const Ref<CameraAdapter> adapter = object->AddComponent<CameraAdapter>();
    for (const auto& [width, height, degrees] : kCases) {
        Screen::SetSize(width, height);
        // The angle is worked out on enabling, so the adapter is switched off and on to take up
        // each new size.
        adapter->SetEnabled(false);
        adapter->SetEnabled(true);
        EXPECT_NEAR(object->GetComponent<Camera>()->fieldOfView, degrees, 0.01f) << width << "x" << height;
    }
}

TEST(ScreenFitters, TheMatchGoesByTheWholeShapeOfTheScreenAndTheScaleByItsFraction) {
    ScriptWorld world;
    // Makes a new canvas for each size, with the screen set first and the object switched on last,
    // so that the handler meets both the size and the reference resolution when it becomes active.
    const auto matchOn = [](int width, int height) {
        Screen::SetSize(width, height);
        const Ref<SceneObject> object = SceneObject::Create("Canvas");
        object->SetActive(false);
        object->AddComponent<CanvasScaler>()->referenceResolution = {990, 1760};
        object->AddComponent<CanvasMatchHandler>();
        object->SetActive(true);
        return object->GetComponent<CanvasScaler>()->matchWidthOrHeight;
    };
    // This screen is wider for its height than the reference, 0.75 against 0.5625, and still gets
    // 1; of the three sizes only the landscape one gets 0.
    EXPECT_EQ(matchOn(1536, 2048), 1);
    EXPECT_EQ(matchOn(2048, 1536), 0);
    EXPECT_EQ(matchOn(990, 1760), 1);

    Screen::SetSize(1000, 2000);
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    const Ref<RectTransform> rect = RectTransform::Create("Backdrop", canvas);
    rect->GetSceneObject().AddComponent<RectScaleBySameRadio>();
    world.Step();
    // The scale is the reference's fraction over the screen's: (1080 / 1920) / (1000 / 2000) =
    // 0.5625 / 0.5 = 1.125, the same on both axes.
    EXPECT_NEAR(rect->LocalScale().x, 1.125f, 1e-5f);
    EXPECT_EQ(rect->LocalScale().x, rect->LocalScale().y);
}

TEST(SafeAreaHelperTest, IsTheWholeScreen) {
    ScriptWorld world;
    Screen::SetSize(1080, 2340);
    EXPECT_EQ(world.Eval("return SafeAreaHelper.GetSafeArea() == Engine.Rect(0, 0, 1080, 2340)"), true);
    EXPECT_THAT(world.Eval("return tostring(SafeAreaHelper.New())").As<std::string>(),
                HasSubstr("SafeAreaHelper"));
    std::vector<std::string> members;
    for (const Member& member : Type::Find("SafeAreaHelper")->Members()) members.push_back(member.name);
    EXPECT_THAT(members, ElementsAre("GetSafeArea", "New")) << "in the order the scripts are shown them";
}

// A texture of four pixels a side: red on the left half, green at the top right and blue at the bottom right.
Ref<Texture2D> Quarters() {
    const auto texture = New<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            texture->SetPixel32(x, y,
                                x < 2   ? Color32{255, 0, 0, 255}
                                : y < 2 ? Color32{0, 0, 255, 255}
                                        : Color32{0, 255, 0, 255});
    }
    // Point sampling keeps the colours from mixing where the quarters meet, so the exact pixel
    // comparisons hold after the texture is drawn.
    texture->SetFilter(FilterMode::Point);
    texture->Apply();
    return texture;
}

// Inverts the colour and keeps the alpha, so a saved pixel tells whether it went through the
// shader: blue comes out yellow.
constexpr std::string_view kInvert = R"(#shader Test/Invert
#pass
VARYING vec2 v_uv;
#vertex
void main() {
    v_uv = a_uv0;
    gl_Position = _ModelViewProjection * vec4(a_position, 1.0);
}
#fragment
uniform sampler2D _MainTex;
void main() {
    vec4 color = texture(_MainTex, v_uv);
    o_color = vec4(1.0 - color.rgb, color.a);
}
)";

// Only the first "Invert", the one in the shader's name, is replaced, so both shaders can be found
// side by side. The stray word after the last function is what stops this one from compiling.
std::string Broken() {
    std::string text(kInvert);
    text.replace(text.find("Invert"), 6, "Broken");
    return text + "wrong;\n";
}

TEST(PNGToolsTest, SavesTheCutRegionDrawnThroughTheShader) {
    ScriptWorld world;
    TestScreen screen(16, 16);
    InstallUnchecked({{"Resources/Shaders/Test/Invert.shader", std::string(kInvert)},
                      {"Resources/Shaders/Test/Broken.shader", Broken()}});
    // Two levels of folder that the test does not make, so the export has to create them.
    const std::string folder = world.folder.Path() + "/shots/new";
    // The region covers x 2 to 3 and y 0 to 1, the blue quarter, with y counted from the bottom.
    // All four saved pixels must be its inverse, (255, 255, 0).
    ASSERT_TRUE(
        PNGTools::SaveTextureToPNG(Quarters(), Shader::Find("Test/Invert"), {2, 0, 2, 2}, folder, "cut"));
    EXPECT_THAT(world.log.Lines(), testing::Contains("Export PNG Succeed, path =  " + folder + "/cut.png"));
    const Ref<Texture2D> saved = Texture2D::Decode(ReadFile(folder + "/cut.png"));
    ASSERT_EQ(saved->Width(), 2);
    ASSERT_EQ(saved->Height(), 2);
    for (int at = 0; at < 4; ++at)
        EXPECT_EQ(saved->GetPixel32(at % 2, at / 2), (Color32{255, 255, 0, 255})) << at;
    // The export must hand back its temporary render texture and leave none active, or later
    // drawing would go to the wrong target.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    EXPECT_FALSE(RenderTexture::Active());

    // A shader that does not compile saves the texture as it is; nothing to save saves nothing.
    EXPECT_TRUE(
        PNGTools::SaveTextureToPNG(Quarters(), Shader::Find("Test/Broken"), {0, 2, 4, 2}, folder, "cut"));
    // The same name is written again, and the width of 4 shows that the earlier file of 2 by 2 was
    // replaced. Red and green come out uninverted.
    const Ref<Texture2D> copied = Texture2D::Decode(ReadFile(folder + "/cut.png"));
    EXPECT_EQ(copied->Width(), 4);
    EXPECT_EQ(copied->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(copied->GetPixel32(3, 1), (Color32{0, 255, 0, 255}));
    EXPECT_THAT(world.log.Warnings(), testing::Contains(HasSubstr("Test/Broken does not compile")));

    // Each failure is false, with an error that says why, and writes nothing.
    ReplaceFile(folder + "/file", "");
    // Drops the lines of the two successful saves, so that the checks at the end see only what the
    // four failures logged.
    world.log.Clear();
    EXPECT_FALSE(
        PNGTools::SaveTextureToPNG(nullptr, Shader::Find("Test/Invert"), {0, 0, 2, 2}, folder, "none"));
    EXPECT_FALSE(PNGTools::SaveTextureToPNG(Quarters(), nullptr, {0, 0, 2, 2}, folder, "none"));
    EXPECT_FALSE(PNGTools::InternalExportPNG(New<RenderTexture>(4, 4), {0, 0, 0, 2}, folder, "none"));
    EXPECT_FALSE(PNGTools::SaveTextureToPNG(Quarters(), Shader::Find("Test/Invert"), {0, 0, 2, 2},
                                            folder + "/file", "none"));
    EXPECT_FALSE(IsFile(folder + "/none.png"));
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
    EXPECT_FALSE(RenderTexture::Active());
    // The errors come in the order of the calls. The last is checked only by its opening and its
    // path, which leaves the wording of the reason open.
    EXPECT_THAT(
        world.log.Errors(),
        ElementsAre("Export PNG failed: the texture is missing", "Export PNG failed: the shader is missing",
                    "Export PNG failed: the region is empty",
                    testing::AllOf(testing::StartsWith("Export PNG failed: "), HasSubstr(folder + "/file"))));
    EXPECT_THAT(world.log.Lines(), testing::Not(testing::Contains(HasSubstr("Succeed"))));
}

}  // namespace
}  // namespace vorn
