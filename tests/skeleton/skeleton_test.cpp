#include <gmock/gmock.h>

#include "base/files.h"
#include "content/resources.h"
#include "graphics/camera.h"
#include "graphics/material.h"
#include "graphics/render_texture.h"
#include "skeleton/skeleton_renderer.h"
#include "skeleton/ui_skeleton.h"
#include "support/packed_source.h"
#include "support/project_files.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"

namespace vorn::skeleton {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kDark{0, 0, 0, 255};

MATCHER_P(Near, expected, "is near " + testing::PrintToString(expected)) {
    return IsNear(arg, expected, 8);
}

// The arm's box is red, 20 units square, on a bone at (50, 50) over a blue floor; in the skin "jade" it is
// green. "left" and "right" move the arm 30 units either way, and a change from one to the other takes a
// second, as does one from "spin" to "left". "fade" swaps the box for a green one half way and darkens it,
// "spin" turns and grows the arm, and "front" puts the floor before the box.
constexpr std::string_view kImp = R"({
    "atlas": "Resources/Parts.spriteatlas", "pixelsPerUnit": 1,
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 50, "y": 50}],
    "slots": [{"name": "floor", "bone": "root", "attachment": "floor"},
              {"name": "hand", "bone": "arm", "attachment": "box"}],
    "skins": [{"name": "default", "attachments": [
        {"slot": "floor", "name": "floor", "x": 50, "y": 50, "height": 10},
        {"slot": "hand", "name": "box"},
        {"slot": "hand", "name": "green"},
        {"slot": "hand", "name": "wedge", "type": "Mesh", "sprite": "box",
         "vertices": [[-10, -10], [10, -10], [-10, 10]], "uvs": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 2]}]},
        {"name": "jade", "attachments": [{"slot": "hand", "name": "box", "sprite": "green"}]}],
    "animations": [
        {"name": "left", "bones": [{"bone": "arm", "translate": [[0, -30, 0]]}]},
        {"name": "right", "bones": [{"bone": "arm", "translate": [[0, 30, 0]]}]},
        {"name": "fade", "duration": 1, "slots": [{"slot": "hand",
            "attachment": [[0.5, "green"]], "color": [[0, "#ffffff"], [1, "#000000"]]}],
         "events": [[0.25, "hit"], {"time": 0.75, "name": "miss", "int": 3, "float": 0.5, "string": "wide"}]},
        {"name": "spin", "bones": [{"bone": "arm", "rotate": [[0, 0], [1, 90]], "scale": [[0, 1, 1], [1, 2, 0.5]]}]},
        {"name": "front", "drawOrder": [[0, ["hand", "floor"]]]}],
    "mixes": [{"from": "left", "to": "right", "duration": 1}, {"from": "spin", "to": "left", "duration": 1}]
})";

Files ImpSource() {
    return {{"Resources/box.png", SolidPng(20, 20, kRed)},
            {"Resources/green.png", SolidPng(20, 20, kGreen)},
            {"Resources/floor.png", SolidPng(100, 20, kBlue)},
            {"Resources/Parts.spriteatlas",
             R"({"sprites": ["Resources/box.png", "Resources/green.png", "Resources/floor.png"]})"},
            {"Resources/Imp.skeleton", std::string(kImp)}};
}

// With templates that set the starting animation and skin, after the data, as a clone copies them. The second
// is of an object that has not been active.
Files FigureSource() {
    Files source = ImpSource();
    source["Resources/Figure.prefab"] = R"({"components": {"SkeletonAnimation": {
        "skeletonData": "Resources/Imp.skeleton", "startingAnimation": "left", "initialSkinName": "jade"}}})";
    source["Resources/Hidden.prefab"] = R"({"active": false, "components": {"UISkeleton": {
        "skeletonData": "Resources/Imp.skeleton", "startingAnimation": "spin"}}})";
    return source;
}

class Skeletons : public testing::Test, public ScriptWorld {
protected:
    Skeletons() {
        Install(FigureSource());
        data = Resources::Load<SkeletonData>("Imp");
    }

    // Both see x and y from 0 to 100, a unit to a pixel.
    static void AddCamera() {
        const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 50;
        camera->GetTransform().SetPosition({50, 50, -10});
    }

    Ref<SkeletonAnimation> AddImp() const {
        const Ref<SkeletonAnimation> imp = SceneObject::Create("Imp")->AddComponent<SkeletonAnimation>();
        imp->SetSkeletonData(data);
        return imp;
    }

    Ref<SkeletonAnimation> AddToScene() const {
        AddCamera();
        return AddImp();
    }

    Ref<UISkeleton> AddToCanvas() {
        const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
        const Ref<UISkeleton> imp = AddWidget<UISkeleton>(*canvas, {0, 0, 0, 0});
        imp->SetSkeletonData(data);
        return imp;
    }

    // The arm's box, by the colour at its centre; its centre, by where the row through it turns red.
    static Color32 BoxAt(int x) { return TestScreen::Pixel(x, 50); }
    static int RedFrom(int y) {
        for (int x = 0; x < 100; ++x) {
            if (IsNear(TestScreen::Pixel(x, y), kRed, 60)) return x;
        }
        return -1;
    }

    TestScreen screen{100, 100};
    Ref<SkeletonData> data;
};

TEST_F(Skeletons, ASceneSkeletonMixesFromOneAnimationToTheNext) {
    SetGlobal("imp", Box(AddToScene()));
    Eval("imp.AnimationState:SetAnimation(0, 'left', true)");
    Step();
    EXPECT_EQ(RedFrom(50), 10);
    EXPECT_THAT(TestScreen::Pixel(50, 47), Near(kBlue));

    Eval("imp.AnimationState:SetAnimation(0, 'right', true)");
    Step(8);
    EXPECT_EQ(RedFrom(50), 26);  // a quarter of the way
    TestScreen::Keep("skeleton_in_the_scene_mid_mix.png");
    Step(7);
    EXPECT_EQ(RedFrom(50), 40);
    EXPECT_THAT(BoxAt(50), Near(kRed));
    Step(15);
    EXPECT_EQ(RedFrom(50), 70);
    EXPECT_THAT(BoxAt(50), Near(kBlue));
}

TEST_F(Skeletons, AUISkeletonDrawsThroughTheCanvasMidMix) {
    SetGlobal("imp", Box(AddToCanvas()));
    Eval("imp.AnimationState:SetAnimation(0, 'left', true)");
    Step();
    Eval("imp.AnimationState:SetAnimation(0, 'right', true)");
    Step(15);
    TestScreen::Keep("skeleton_in_the_ui_mid_mix.png");
    EXPECT_EQ(RedFrom(50), 40);
    EXPECT_THAT(TestScreen::Pixel(10, 50), Near(kBlue));
    EXPECT_THAT(TestScreen::Pixel(10, 60), Near(kDark));

    Eval("imp.skeletonData = nil");
    Step();
    EXPECT_THAT(TestScreen::Pixel(50, 50), Near(kDark));
}

TEST_F(Skeletons, SlotTimelinesSwapTintAndReorder) {
    const Ref<SkeletonAnimation> imp = AddToScene();
    imp->GetAnimationState()->SetAnimation(0, "fade", false);
    StepSeconds(0.4f);
    EXPECT_THAT(BoxAt(50), Near((Color32{153, 0, 0, 255})));
    StepSeconds(0.2f);
    EXPECT_THAT(BoxAt(50), Near((Color32{0, 102, 0, 255})));

    imp->GetAnimationState()->SetAnimation(0, "front", false);
    Step();
    EXPECT_THAT(BoxAt(50), Near(kBlue));
    // What the last animation swapped in stays until something swaps it again.
    EXPECT_THAT(TestScreen::Pixel(50, 58), Near(kGreen));
}

TEST_F(Skeletons, BoneTimelinesTurnAndScaleAboutTheBone) {
    const Ref<SkeletonAnimation> imp = AddToScene();
    imp->GetAnimationState()->SetAnimation(0, "spin", false);
    StepSeconds(1);
    // Turned a quarter, the box is 10 wide along y and 40 long across it.
    EXPECT_THAT(TestScreen::Pixel(50, 68), Near(kRed));
    EXPECT_THAT(TestScreen::Pixel(50, 72), Near(kDark));
    EXPECT_THAT(TestScreen::Pixel(57, 60), Near(kDark));
    EXPECT_THAT(TestScreen::Pixel(53, 60), Near(kRed));
}

TEST_F(Skeletons, TracksRaiseTheirEventsAndPlayWhatIsQueued) {
    SetGlobal("imp", Box(AddToCanvas()));
    Eval(R"(
        seen = {}
        local state = imp.AnimationState
        for _, name in ipairs {'Start', 'Complete', 'End', 'Event'} do
            state[name] = state[name] + function(what) table.insert(seen, name .. ' ' .. what) end
        end
        state:SetAnimation(0, 'fade', false)
        state:AddAnimation(0, 'left', false, 0)
    )");
    Step();
    StepSeconds(1);
    EXPECT_EQ(
        Eval("return table.concat(seen, ', ')").ToString(),
        std::string("Start fade, Event hit, Event miss, Complete fade, End fade, Start left, Complete left"));
    EXPECT_EQ(Eval("return imp.AnimationState:GetCurrent(0).animationName"), Box("left"));

    Eval("seen = {} imp.AnimationState:SetAnimation(0, 'fade', true)");
    StepSeconds(2.3f);
    EXPECT_EQ(
        Eval("return table.concat(seen, ', ')").ToString(),
        std::string(
            "End left, Start fade, Event hit, Event miss, Complete fade, Event hit, Event miss, Complete "
            "fade, Event hit"));

    // A handler that starts an animation on every start is cut off, not followed for ever.
    Eval("imp.AnimationState.Start = function() imp.AnimationState:SetAnimation(0, 'left', true) end");
    Eval("imp.AnimationState:SetAnimation(0, 'right', true)");
    Step();
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("raised more than 1000 events in one update")));
}

TEST_F(Skeletons, AFinishedMixIsLetGoAndWhatOnlyItKeyedReturnsToTheSetupPose) {
    SetGlobal("imp", Box(AddToScene()));
    Eval(R"(
        ended = {}
        local state = imp.AnimationState
        state.End = state.End + function(name) table.insert(ended, name) end
        state:SetAnimation(0, 'spin', false)
    )");
    StepSeconds(1);
    EXPECT_EQ(Eval("return imp.Skeleton:GetBoneRotation('arm')"), Box(90.0));

    // "left" keys no rotation, so the arm turns back as the mix goes on.
    Eval("imp.AnimationState:SetAnimation(0, 'left', true)");
    StepSeconds(0.5f);
    EXPECT_NEAR(Eval("return imp.Skeleton:GetBoneRotation('arm')").As<float>(), 45, 1);
    EXPECT_NEAR(Eval("return imp.Skeleton:GetBonePosition('arm').x").As<float>(), 35, 1);
    StepSeconds(2);
    EXPECT_EQ(Eval("return imp.Skeleton:GetBoneRotation('arm')"), Box(0.0));
    EXPECT_EQ(Eval("return table.concat(ended, ', ')"), Box("spin"));
    // Unturned, the box stands 20 units square about the bone's place.
    EXPECT_EQ(RedFrom(50), 10);
    EXPECT_THAT(TestScreen::Pixel(20, 62), Near(kDark));
}

TEST_F(Skeletons, AnEventsValuesReachItsHandler) {
    SetGlobal("imp", Box(AddToCanvas()));
    Eval(R"(
        seen = {}
        local state = imp.AnimationState
        state.Event = state.Event + function(name)
            local event = state.lastEvent
            table.insert(seen, string.format("%s %s %d %g '%s'", name, event.name, event.int, event.float, event.string))
        end
        state:SetAnimation(0, 'fade', false)
    )");
    StepSeconds(1);
    EXPECT_EQ(Eval("return table.concat(seen, ', ')"), Box("hit hit 0 0 '', miss miss 3 0.5 'wide'"));
}

TEST_F(Skeletons, ATemplatesStartingAnimationAndSkinShowFromTheFirstFrame) {
    AddCamera();
    Eval(R"(
        local function Make(name, class)
            local made = Engine.Object.Instantiate(Engine.Resources.Load(name, typeof(Engine.SceneObject)))
            return made:GetComponent(typeof(class))
        end
        figure = Make('Figure', Engine.Skeleton.SkeletonAnimation)
        hidden = Make('Hidden', Engine.Skeleton.UISkeleton)
    )");
    EXPECT_EQ(
        Eval("return figure.AnimationState:GetCurrent(0).animationName .. ' ' .. figure.Skeleton.skinName"),
        Box("left jade"));
    Step();
    // The skin's green box, on the arm that "left" has moved 30 units.
    EXPECT_THAT(BoxAt(20), Near(kGreen));
    EXPECT_THAT(BoxAt(50), Near(kBlue));
    // One that has not woken yet has its starting animation when a script first asks for it, and keeps what
    // the script did with it.
    Eval("hidden.AnimationState:AddAnimation(0, 'left', true, 0)");
    EXPECT_EQ(Eval("return hidden.AnimationState:GetCurrent(0).animationName"), Box("spin"));
    Eval("hidden.gameObject:SetActive(true)");
    StepSeconds(1.1f);
    EXPECT_EQ(Eval("return hidden.AnimationState:GetCurrent(0).animationName"), Box("left"));
    EXPECT_EQ(log.Errors().size(), 0);
}

TEST_F(Skeletons, ABatchDrawsItsSkeletonsFromFarToNear) {
    const Ref<SkeletonAnimation> near = AddToScene(), far = AddImp();
    far->GetTransform().SetPosition({0, 0, 5});
    far->GetSkeleton()->color = {0.5f, 0.5f, 0.5f, 1};
    Step();
    EXPECT_THAT(BoxAt(50), Near(kRed));

    near->GetTransform().SetPosition({0, 0, 10});
    Step();
    EXPECT_THAT(BoxAt(50), Near((Color32{128, 0, 0, 255})));
}

TEST_F(Skeletons, ScriptsMoveBonesInTheUpdateAndSeeWhatIsDrawn) {
    SetGlobal("imp", Box(AddToScene()));
    Eval(R"(
        imp.UpdateLocal = imp.UpdateLocal + function(owner) owner.Skeleton:SetBonePosition('arm', Engine.Vector2(20, 80)) end
        imp.OnPostProcessVertices = imp.OnPostProcessVertices + function(buffers) vertices = buffers.vertexCount end
        imp.OnInstructionsPrepared = imp.OnInstructionsPrepared + function(drawn) drawnList = drawn.attachments end
        imp.OnRebuild = imp.OnRebuild + function(renderer) rebuilt = renderer end
    )");
    Step();
    EXPECT_EQ(RedFrom(80), 10);
    EXPECT_EQ(Eval("return vertices"), Box(8));
    EXPECT_EQ(Eval("return drawnList[0] .. ' ' .. drawnList[1]"), Box("floor/floor hand/box"));
    EXPECT_EQ(Eval("return rebuilt == imp"), Box(true));
    EXPECT_EQ(Eval("return imp.Skeleton:GetBoneWorldPosition('arm').y"), Box(80.0));
}

TEST_F(Skeletons, OverridesMaterialsAndTargetsTakeTheOneDrawPath) {
    const Ref<SkeletonAnimation> plain = AddToScene(), tinted = AddToScene();
    tinted->GetTransform().SetPosition({-30, 20, 0});
    SetGlobal("tinted", Box(tinted));
    Eval(R"(
        local block = Engine.PropertyBlock()
        tinted:GetPropertyBlock(block)
        block:SetColor('_Color', Engine.Color(0.5, 0.5, 0.5, 1))
        tinted:SetPropertyBlock(block)
    )");
    Step();
    EXPECT_THAT(BoxAt(50), Near(kRed));
    EXPECT_THAT(TestScreen::Pixel(20, 70), Near((Color32{128, 0, 0, 255})));

    const Ref<Camera> card = SceneObject::Create("Card")->AddComponent<Camera>();
    card->orthographic = true;
    card->orthographicSize = 50;
    card->GetTransform().SetPosition({50, 50, -10});
    card->targetTexture = New<RenderTexture>(100, 100);
    const Ref<UISkeleton> shown = AddToCanvas();
    shown->SetMaterial(New<Material>(Shader::Require("UI/Default")));
    shown->GetMaterial()->SetColor(kMainColor, {0, 1, 1, 1});
    plain->GetSceneObject().SetActive(false);
    Step();
    RenderTexture::SetActive(card->targetTexture);
    Texture2D read(100, 100);
    read.ReadPixels({0, 0, 100, 100}, 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_THAT(read.GetPixel32(20, 70), Near((Color32{128, 0, 0, 255})));
    EXPECT_THAT(read.GetPixel32(60, 70), Near((Color32{0, 0, 128, 255})));
    EXPECT_THAT(read.GetPixel32(50, 50), Near(kDark));
    // The UI's box has a material of its own, which takes the red away.
    EXPECT_THAT(BoxAt(50), Near(kDark));
}

// The skeleton's page is its own, so a script's block, made afresh, tints it and does not hold it.
TEST_F(Skeletons, AScriptsOwnBlockTintsThePageAndDoesNotHoldIt) {
    const Ref<SkeletonAnimation> imp = AddToScene();
    Step();
    SetGlobal("imp", Box(imp));
    Eval(R"(
        local block = Engine.PropertyBlock()
        block:SetColor('_Color', Engine.Color(0.5, 0.5, 0.5, 1))
        imp:SetPropertyBlock(block)
    )");
    Step();
    EXPECT_THAT(BoxAt(50), Near((Color32{128, 0, 0, 255})));
    EXPECT_EQ(Eval(R"(
        local block = Engine.PropertyBlock()
        imp:GetPropertyBlock(block)
        return block:GetTexture('_MainTex') == nil
    )"),
              Box(true));
    Eval("imp:SetPropertyBlock(nil)");
    Step();
    EXPECT_THAT(BoxAt(50), Near(kRed));
}

TEST_F(Skeletons, AFlippedSkeletonAndAMeshStillShow) {
    const Ref<SkeletonAnimation> imp = AddToScene();
    imp->GetSkeleton()->scaleX = -1;
    imp->GetSkeleton()->SetAttachment("hand", "wedge");
    imp->GetTransform().SetPosition({100, 0, 0});
    Step();
    EXPECT_THAT(TestScreen::Pixel(20, 50), Near(kBlue));
    // The wedge's right angle was at its bottom left; flipped, it is at the bottom right.
    EXPECT_THAT(TestScreen::Pixel(56, 42), Near(kRed));
    EXPECT_THAT(TestScreen::Pixel(44, 58), Near(kDark));
}

TEST_F(Skeletons, WithoutDataOrWithWrongNamesNothingIsDrawnAndTheErrorSaysWhy) {
    const Ref<SkeletonAnimation> imp = AddToScene();
    SetGlobal("imp", Box(imp));
    EXPECT_THAT(ErrorOf("imp.AnimationState:SetAnimation(0, 'dance', true)"),
                HasSubstr("the skeleton \"Imp\" has no animation \"dance\""));
    EXPECT_THAT(ErrorOf("imp.Skeleton:SetAttachment('hand', 'hat')"),
                HasSubstr("the slot \"hand\" has no attachment \"hat\""));
    EXPECT_THAT(ErrorOf("imp.Skeleton:SetSkin('gold')"), HasSubstr("no skin \"gold\""));
    EXPECT_THAT(ErrorOf("imp.startingAnimation = 'dance' imp:Initialize(true)"),
                HasSubstr("startingAnimation: the skeleton \"Imp\" has no animation \"dance\""));
    Eval("imp.skeletonData = nil");
    Step();
    EXPECT_EQ(Eval("return imp.valid"), Box(false));
    EXPECT_EQ(TestScreen::CountPixels({0, 0, 100, 100}, [](Color32 pixel) { return !IsNear(pixel, kDark); }),
              0);
}

TEST_F(Skeletons, ScriptsFindThePackageByItsNamespaceAndTheUIGraphicByItsShortName) {
    SetGlobal("imp", Box(AddToCanvas()));
    EXPECT_EQ(Eval("return LuaBehaviour.engineSkeletonNameSpaceDotName .. LuaBehaviour.engineSkeletonName"),
              Box("Engine.Skeleton.UISkeleton"));
    EXPECT_EQ(Eval("return LuaBehaviour.GetTypeInternal('UISkeleton') == typeof(Engine.Skeleton.UISkeleton)"),
              Box(true));
    Eval("AssetsManager.replaceSkeletonData(imp.gameObject)");
    EXPECT_EQ(Eval("return imp.valid"), Box(true));
    EXPECT_EQ(Eval(R"(
        local data = Engine.Resources.Load('Imp', typeof(Engine.Skeleton.SkeletonData))
        return data == imp.skeletonData and data.animationNames[0]
    )"),
              Box("left"));
}

// The sample's skeleton, as shipped resources.
TEST(SampleSkeleton, TheLobbysImpDrawsEveryPartAndRaisesItsArmMidMix) {
    ScriptWorld world;
    const TestScreen screen(200, 200);
    Files source;
    for (const char* name : {"Imp.skeleton", "Imp.spriteatlas", "body.png", "head.png", "arm.png",
                             "eyes_open.png", "eyes_shut.png", "tail.png"}) {
        std::string bytes = ReadFile(ProjectFile(fmt::format("sample/Assets/Mascot/{}", name)));
        for (std::size_t at; (at = bytes.find("Assets/Mascot")) != std::string::npos;) {
            bytes.replace(at, 6, "Resources");
        }
        source[fmt::format("Resources/Mascot/{}", name)] = bytes;
    }
    Install(source);
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    const Ref<UISkeleton> imp = AddWidget<UISkeleton>(*canvas, {100, 40, 0, 0});
    imp->startingAnimation = "idle";
    imp->SetSkeletonData(Resources::Load<SkeletonData>("Mascot/Imp"));
    world.SetGlobal("imp", Box(imp));
    world.Eval(R"(
        imp.AnimationState:SetAnimation(0, 'wave', false)
        imp.AnimationState:AddAnimation(0, 'idle', true, 0)
    )");
    // A tenth of a second in, the wave has mixed in 40%: the idle arm is at 21 degrees, the waving one at 67.
    world.StepSeconds(0.1f);
    EXPECT_NEAR(imp->GetSkeleton()->GetBoneRotation("armR"), 21 + (67 - 21) * 0.4f, 0.5f);
    EXPECT_GT(TestScreen::CountPixels({70, 40, 60, 110}, [](Color32 pixel) { return pixel.r > 150; }), 2000);
    world.StepSeconds(0.2f);
    EXPECT_NEAR(imp->GetSkeleton()->GetBoneRotation("armR"), 160, 0.5f);
    EXPECT_EQ(world.log.Errors().size(), 0);
}

// Each of these is a fault of the source, which the packer names.
TEST(SkeletonFiles, BadInputNamesTheFileAndTheKey) {
    const auto replaced = [](std::string_view from, std::string_view to) {
        std::string text(kImp);
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::pair<std::string, std::string> cases[] = {
        {replaced("\"bones\"", "\"bone\""), "Resources/Imp.skeleton: bone:"},
        {replaced("\"parent\": \"root\"", "\"parent\": \"arm\""),
         "Resources/Imp.skeleton: bones[1].parent: the bone \"arm\" is its own ancestor"},
        {replaced("\"bone\": \"arm\", \"attachment\"", "\"bone\": \"leg\", \"attachment\""),
         "Resources/Imp.skeleton: slots[1].bone: there is no bone \"leg\""},
        {replaced("\"name\": \"green\"", "\"name\": \"gold\""),
         "Resources/Imp.skeleton: skins[0].attachments[2].sprite: the atlas \"Parts\" has no region "
         "\"gold\""},
        {replaced("[[0, -30, 0]]", "[[1, -30, 0], [0, 0, 0]]"),
         "Resources/Imp.skeleton: animations[0].bones[0].translate[1]: the keys' times must rise from 0"},
        {replaced("\"hand\", \"floor\"", "\"hand\""),
         "Resources/Imp.skeleton: animations[4].drawOrder[0].order: it must list every slot once"},
        {replaced("\"attachment\": \"box\"", "\"attachment\": \"hat\""),
         "Resources/Imp.skeleton: slots[1].attachment: no skin has an attachment \"hat\" for the slot "
         "\"hand\""},
        {replaced("[[0.5, \"green\"]]", "[[0.5, \"gold\"]]"),
         "Resources/Imp.skeleton: animations[2].slots[0].attachment[0]: no skin has an attachment \"gold\" "
         "for "
         "the slot \"hand\""},
    };
    for (const auto& [text, message] : cases) {
        Files source = ImpSource();
        source["Resources/Imp.skeleton"] = text;
        EXPECT_THAT([&] { PackWithScript(source); }, ThrowsMessage<Error>(HasSubstr(message))) << message;
    }
    Files source = ImpSource();
    source["Resources/Parts.spriteatlas"] = R"({"sprite": []})";
    EXPECT_THAT([&] { PackWithScript(source); },
                ThrowsMessage<Error>(HasSubstr("Resources/Parts.spriteatlas: sprite")));
}

}  // namespace
}  // namespace vorn::skeleton
