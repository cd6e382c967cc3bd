#include "render/screen_focus_vfx.h"

#include "base/game_time.h"
#include "content/resources.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"
#include "uikit/drawing/image.h"

namespace vorn {
namespace {

using testing::Contains;

// A main camera over a grey floor, and a full-screen image with the ring material, the overlay's object.
class ScreenFocus : public testing::Test {
protected:
    ScreenFocus() {
        camera->GetSceneObject().SetTag("MainCamera");
        camera->backgroundColor = Color{0.5f, 0.5f, 0.5f, 1};
        image->GetRectTransform().SetAnchors({0, 0}, {1, 1});
        image->SetMaterial(Resources::Load<Material>("Materials/ScreenFocus")->Copy());
        image->GetSceneObject().SetActive(false);
        focus = image->GetSceneObject().AddComponent<ScreenFocusVFX>();
        focus->baseColor = Color{0, 0, 0, 0.75f};
        focus->effectTemplate = Resources::Load<SceneObject>("Prefabs/ScreenFocusRing");
        image->GetSceneObject().SetActive(true);
        world.SetGlobal("focus", focus);
    }

    ScriptWorld world;
    TestScreen screen{200, 100};
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    const Ref<Image> image = AddWidget<Image>(*canvas, {0, 0, 0, 0});
    Ref<ScreenFocusVFX> focus;
};

TEST_F(ScreenFocus, AFocusOnTheCentreFadesInInUnscaledTimeWithAShortLivedCopy) {
    EXPECT_EQ(focus->baseColor.a, 0);
    world.Step();
    EXPECT_EQ(screen.Pixel(5, 5), (Color32{128, 128, 128, 255}));
    Time::SetTimeScale(0);
    // The camera looks along z from 10 in front of the point.
    camera->GetTransform().SetPosition({0, 0, -10});
    world.Eval("focus:ShowFocusEffect(Engine.Vector3(0, 0, 0))");
    EXPECT_FLOAT_EQ(focus->centerX, 0.5f);
    EXPECT_FLOAT_EQ(focus->centerY, 0.5f);
    ASSERT_TRUE(focus->concentrateVfx);
    const Ref<RectTransform> copy = Ref<Transform>(focus->concentrateVfx->GetTransform()).As<RectTransform>();
    EXPECT_EQ(copy->AnchoredPosition(), (Vector2{495, 880}));
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(focus->baseColor.a, focus->maxAlpha);
    TestScreen::Keep("screen-focus.png");
    // Dark outside the ring, clear inside it.
    EXPECT_NEAR(screen.Pixel(5, 5).r, 32, 2);
    EXPECT_EQ(screen.Pixel(100, 50).b, 128);

    Time::SetTimeScale(1);
    // The copy lasts 1.1 s of game time, which stood still until now.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(focus->concentrateVfx);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(focus->concentrateVfx);
    world.Eval("focus:HideFocusEffect()");
    world.StepSeconds(0.6f);
    EXPECT_EQ(focus->baseColor.a, 0);
    EXPECT_EQ(screen.Pixel(5, 5), (Color32{128, 128, 128, 255}));
}

TEST_F(ScreenFocus, FadesOfNoTimeEndAtOnceAndAHideHalfwayFadesFromHalf) {
    world.Eval("focus.fadeInTime = 0; focus:ShowFocusEffect(Engine.Vector3(0, 0, 5))");
    world.Step();
    EXPECT_FLOAT_EQ(focus->baseColor.a, focus->maxAlpha);
    world.Eval("focus.fadeOutTime = 0; focus:HideFocusEffect()");
    world.Step();
    EXPECT_EQ(focus->baseColor.a, 0);

    world.Eval("focus.fadeInTime = 1; focus.fadeOutTime = 1; focus:ShowFocusEffect(Engine.Vector3(0, 0, 5))");
    world.StepSeconds(0.5f);
    world.Eval("focus:HideFocusEffect()");
    EXPECT_NEAR(focus->alpha, focus->maxAlpha / 2, 0.05f);
}

TEST_F(ScreenFocus, WithoutAMainCameraItWarnsAndStaysHidden) {
    image->GetSceneObject().SetActive(false);
    camera->GetSceneObject().SetTag("Untagged");
    const Ref<ScreenFocusVFX> lonely = SceneObject::Create("Lonely")->AddComponent<ScreenFocusVFX>();
    lonely->ShowFocusEffect({0, 0, 5});
    EXPECT_THAT(world.log.Warnings(), Contains("cam == null || image == null || mat == null"));
    EXPECT_FALSE(lonely->showVFX);
}

TEST_F(ScreenFocus, AnImageWithoutAMaterialOfItsOwnLeavesTheSharedOneAlone) {
    const Color shared = Graphic::DefaultMaterial()->GetColor(PropertyId("_Color"));
    const Ref<Image> bare = AddWidget<Image>(*canvas, {0, 0, 10, 10});
    const Ref<ScreenFocusVFX> overlay = bare->GetSceneObject().AddComponent<ScreenFocusVFX>();
    EXPECT_FALSE(overlay->mat);
    overlay->ShowFocusEffect({0, 0, 5});
    EXPECT_THAT(world.log.Warnings(), Contains("cam == null || image == null || mat == null"));
    EXPECT_EQ(Graphic::DefaultMaterial()->GetColor(PropertyId("_Color")), shared);
}

TEST(ScreenFocusTemplate, ATemplateAsTheGuideWritesItWorks) {
    ScriptWorld world;
    InstallUnchecked({{"Resources/Test/Focus.prefab", R"({"components": {
        "Image": {"material": "Resources/Materials/ScreenFocus.mat"},
        "ScreenFocusVFX": {"effectTemplate": "Resources/Prefabs/ScreenFocusRing.prefab",
                           "baseColor": "#000000c0", "radius": 0.15}}})"}});
    const Ref<SceneObject> made = Instantiate(*Resources::Load<SceneObject>("Test/Focus"));
    const Ref<ScreenFocusVFX> focus = made->GetComponent<ScreenFocusVFX>();
    ASSERT_TRUE(focus);
    EXPECT_TRUE(focus->effectTemplate);
    EXPECT_FLOAT_EQ(focus->radius, 0.15f);
    EXPECT_NEAR(focus->maxAlpha, 0.75f, 0.01f);
    ASSERT_TRUE(focus->mat);
    EXPECT_EQ(focus->mat->GetShader()->Name(), "UI/ScreenFocus");
}

}  // namespace
}  // namespace vorn
