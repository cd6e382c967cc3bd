/*
 * Tests the canvas and what is drawn on it by rendering onto a screen of 200 by 200 and checking
 * pixels, often by counting those of one colour against an area worked out beforehand. A test
 * places widgets, steps a frame and reads the screen, whose coordinates start at the lower left.
 * Where it matters, hits, batch counts and text layouts are checked beside the pixels. The tests
 * move from plain drawing and sorting through scaling, fading, masks, batching and fonts to input
 * that has to be refused or survived.
 */
#include "uikit/canvas/canvas.h"

#include "base/files.h"
#include "content/resources.h"
#include "graphics/camera.h"
#include "graphics/sprite.h"
#include "scene/cloning.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas_group.h"
#include "uikit/canvas/canvas_scaler.h"
#include "uikit/controls/scroll_view.h"
#include "uikit/drawing/image.h"
#include "uikit/drawing/masks.h"
#include "uikit/drawing/mesh_effect.h"
#include "uikit/drawing/raw_image.h"
#include "uikit/layout/layout_groups.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

using testing::ElementsAre;

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kDark{0, 0, 0, 255};

MATCHER_P(Near, expected, "is near " + testing::PrintToString(expected)) {
    return IsNear(arg, expected);
}

// Its left half is opaque and its right half transparent.
Ref<Sprite> HalfSprite() {
    const auto texture = New<Texture2D>(2, 1);
    // Bilinear filtering would blend the two pixels into a ramp, and there would be no sharp edge
    // in the middle.
    texture->SetFilter(FilterMode::Point);
    texture->SetPixel32(0, 0, {255, 255, 255, 255});
    return New<Sprite>(*texture, Rect{0, 0, 2, 1});
}

// Negating x mirrors the mesh about the graphic's pivot and also turns the winding of its
// triangles round, so it shows its back.
class Mirror final : public MeshEffect {
public:
    void ModifyMesh(VertexList& mesh) override {
        for (Vertex& vertex : mesh.Vertices()) vertex.position.x = -vertex.position.x;
    }
};

class CanvasTest : public testing::Test {
protected:
    static Ref<Image> AddBox(const Component& parent, Rect area, Color32 color) {
        const auto image = AddWidget<Image>(parent, area);
        image->SetColor(color.ToColor());
        return image;
    }

    // Steps a frame first, so that what was changed just before is in the pixel read; Count()
    // reads the last frame and needs a step of its own before it.
    static Color32 Drawn(int x, int y) {
        TestWorld::Step();
        return TestScreen::Pixel(x, y);
    }

    static int Count(Color32 color, Rect area = {0, 0, 200, 200}) {
        return TestScreen::CountPixels(area, [&](Color32 pixel) { return IsNear(pixel, color, 60); });
    }

    ScriptWorld world;
    TestScreen screen{200, 200};
    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
};

TEST_F(CanvasTest, DrawsAPanelABarWrappedTextAndAMaskedScrollView) {
    Texture2D frame(6, 6);
    for (int at = 0; at < 36; ++at) {
        // The 2 by 2 pixels in the middle, columns and rows 2 and 3, are dark; with a border of 2
        // the sliced panel gets a blue rim 2 pixels wide.
        frame.SetPixel32(at % 6, at / 6, at % 6 / 2 == 1 && at / 12 == 1 ? kDark : kBlue);
    }
    Install({{"Resources/Frame.png", frame.EncodePng()},
             {"Resources/Frame.png.import", R"({"border": [2, 2, 2, 2], "filterMode": "Point"})"},
             {"Resources/Panel.prefab", R"({"components": {
                 "RectTransform": {"sizeDelta": [180, 180]}, "Image": {"sprite": "Resources/Frame", "type": "Sliced"}},
               "children": [
                 {"components": {"RectTransform": {"sizeDelta": [160, 10], "anchoredPosition": [0, 75]},
                    "Image": {"color": "#00FF00", "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.5}}},
                 {"components": {"RectTransform": {"sizeDelta": [160, 80], "anchoredPosition": [0, 25]},
                    "Text": {"fontSize": 16, "text":
                      "The <b>quick</b> brown fox <i>jumps</i> over it.\n<color=yellow>敏捷的棕色狐狸跳过了那只懒狗。</color>"}}},
                 {"components": {"RectTransform": {"sizeDelta": [160, 50], "anchoredPosition": [0, -55]},
                    "Image": {}, "Mask": {"showMaskGraphic": false}, "ScrollView": {"content": "./List"}},
                  "children": [
                    {"name": "List", "components": {"RectTransform": {"sizeDelta": [200, 90]},
                       "VerticalLayoutGroup": {"spacing": 10, "childForceExpandWidth": true, "childForceExpandHeight": true}},
                     "children": [{"components": {"Image": {"color": "red"}}}, {"components": {"Image": {"color": "red"}}}]}]}]})"}});
    Instantiate(*Resources::Load<SceneObject>("Panel"), canvas->GetTransform());
    world.Step();

    EXPECT_EQ(Count(kBlue), 180 * 180 - 176 * 176);
    // Half of the bar's 160 is filled. Its centre is 75 above the middle of the screen, at 175, so
    // it spans y from 170 to 180.
    EXPECT_EQ(Count(kGreen), 80 * 10);
    EXPECT_EQ(Count(kGreen, {20, 170, 80, 10}), 80 * 10);
    // The list is 90 high with a gap of 10, so each box is 40 high. Any 50 rows of the list hold
    // the whole gap and 40 rows of red; the mask cuts the width from 200 to 160.
    EXPECT_EQ(Count(kRed), 160 * 40);
    // The text starts at y 165 and a line is 19 high, so the lower edges of the four lines are
    // 146, 127, 108 and 89. The English sentence wraps into the first two, white, and the Chinese
    // into the last two, yellow.
    for (const float line : {0, 1, 2, 3}) {
        const Color32 ink = line < 2 ? Color32{255, 255, 255, 255} : Color32::From(*Color::Parse("yellow"));
        EXPECT_GT(Count(ink, {20, 146 - line * 19, 160, 19}), 50) << line;
    }

    canvas->GetSceneObject().GetComponentInChildren<ScrollView>()->SetNormalizedPositionAlong(1, 1);
    world.Step();
    EXPECT_EQ(Count(kRed), 160 * 40);
    // The mask spans y from 20 to 70. At the top of the list the first box fills 30 to 70 and the
    // gap lies below it.
    EXPECT_EQ(Count(kRed, {20, 30, 160, 40}), 160 * 40);
}

TEST_F(CanvasTest, ShowsEveryChangeInTheNextFrame) {
    const auto red = AddBox(*canvas, {0, 0, 50, 50}, kRed);
    const auto green = AddBox(*canvas, {0, 0, 50, 50}, kGreen);
    EXPECT_EQ(Drawn(10, 10), kGreen);
    // The first sibling is drawn first, so green goes behind red.
    green->GetSceneObject().SetSiblingIndex(0);
    EXPECT_EQ(Drawn(10, 10), kRed);
    red->GetTransform().Translate({100, 0, 0});
    EXPECT_EQ(Drawn(10, 10), kGreen);
    // It grows about its middle, now at x 125, to reach from -25 to 275 and cover the pixel again.
    red->GetRectTransform().SetSizeAlong(0, 300);
    EXPECT_EQ(Drawn(10, 10), kRed);
    red->SetEnabled(false);
    EXPECT_EQ(Drawn(10, 10), kGreen);
    green->GetSceneObject().SetParent(nullptr);
    EXPECT_EQ(Drawn(10, 10), kDark);
    green->GetSceneObject().SetParent(canvas->GetSceneObject());
    EXPECT_EQ(Drawn(10, 10), kGreen);

    // Its back faces the viewer now.
    green->SetSprite(HalfSprite());
    green->GetSceneObject().AddComponent<Mirror>();
    EXPECT_EQ(Drawn(10, 10), kDark);
    EXPECT_EQ(Drawn(40, 10), kGreen);
    canvas->GetSceneObject().DestroyNow();
    EXPECT_EQ(Drawn(40, 10), kDark);
}

TEST_F(CanvasTest, ANestedCanvasSortsOnlyWhenItOverrides) {
    const auto nested = AddWidget<Canvas>(*canvas, {0, 0, 50, 50});
    const auto red = AddBox(*nested, {0, 0, 50, 50}, kRed);
    const auto green = AddBox(*canvas, {0, 0, 20, 20}, kGreen);
    // Without an override the order is ignored: the nested canvas draws among the siblings of the
    // outer one, whose Graphics() hold its images too.
    nested->SetSortingOrder(1);
    EXPECT_EQ(Drawn(10, 10), kGreen);
    EXPECT_THAT(canvas->Graphics(), ElementsAre(red, green));

    nested->SetOverrideSorting(true);
    EXPECT_EQ(Drawn(10, 10), kRed);
    EXPECT_TRUE(canvas->IsDrawnBefore(*nested));
    // The layer counts before the order, so -1 puts the canvas below the outer one in spite of its
    // order of 1.
    nested->SetSortingLayer(-1);
    EXPECT_EQ(Drawn(10, 10), kGreen);
    EXPECT_THAT(canvas->Graphics(), ElementsAre(green));

    EXPECT_EQ(Drawn(30, 30), kRed);
    canvas->SetEnabled(false);
    EXPECT_EQ(Drawn(30, 30), kDark);
    EXPECT_TRUE(nested->Graphics().empty());
}

TEST_F(CanvasTest, AScaledCanvasLooksTheSameOnTheScreenAndBeforeACamera) {
    const auto scaler = canvas->GetSceneObject().AddComponent<CanvasScaler>();
    scaler->scaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Expand takes the smaller ratio: 200 / 50 = 4 and 200 / 100 = 2, so the box of 20 by 30 at
    // (10, 10) shows as 40 by 60 at (20, 20).
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    scaler->referenceResolution = {50, 100};
    const auto box = AddBox(*canvas, {10, 10, 20, 30}, kRed);
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetEulerAngles({20, 30, 0});
    canvas->SetWorldCamera(camera);

    for (const RenderMode mode : {RenderMode::ScreenOverlay, RenderMode::ScreenCamera}) {
        canvas->SetRenderMode(mode);
        world.Step();
        EXPECT_EQ(Count(kRed), 40 * 60);
        EXPECT_EQ(Count(kRed, {20, 20, 40, 60}), 40 * 60);
        EXPECT_TRUE(box->HitTest({59, 79}, canvas->EventCamera()));
        EXPECT_FALSE(box->HitTest({61, 79}, canvas->EventCamera()));
    }
    // The loop ended in camera mode, so a camera that draws no layer hides the canvas.
    camera->cullingMask = 0;
    EXPECT_EQ(Drawn(30, 30), kDark);
}

TEST_F(CanvasTest, APixelPerfectCanvasKeepsWhatMovesOnWholePixels) {
    canvas->SetPixelPerfect(true);
    const auto box = AddBox(*canvas, {10, 10, 20, 20}, kRed);
    // Drawn once at x 10 first, so that the move alone has to bring the mesh to whole pixels
    // again: 10.7 rounds to 11.
    world.Step();
    box->GetTransform().Translate({0.7f, 0, 0});
    world.Step();
    EXPECT_NEAR(
        box->GetTransform().TransformPoint(box->GetCanvasRenderer().GetMesh().Vertices()[0].position).x, 11,
        0.001);
}

TEST_F(CanvasTest, GroupsAndCrossFadesMultiplyTheAlpha) {
    const auto group = AddWidget<CanvasGroup>(*canvas, {0, 0, 50, 50});
    const auto nested = AddWidget<Canvas>(*group, {0, 0, 50, 50});
    nested->SetOverrideSorting(true);
    const auto box = AddBox(*nested, {0, 0, 50, 50}, kRed);
    world.Step();
    group->SetAlpha(0.5f);
    EXPECT_THAT(Drawn(10, 10), Near(Color32{128, 0, 0, 255}));

    box->CrossFadeAlpha(0, 1, false);
    // With the step in Drawn() these are 15 frames, which take the fade of one second half way:
    // 0.5 * 0.5 * 255 is about 64.
    world.Step(14);
    EXPECT_THAT(Drawn(10, 10), Near(Color32{64, 0, 0, 255}));
    box->GetSceneObject().SetActive(false);
    // Deactivating ends the fade at its goal of 0, not where it stood.
    EXPECT_EQ(box->GetCanvasRenderer().Alpha(), 0);

    box->GetSceneObject().SetActive(true);
    box->CrossFadeAlpha(1, 0, false);
    group->SetBlocksRaycasts(false);
    EXPECT_FALSE(box->HitTest({10, 10}, nullptr));
    // Leaving out the parent groups lifts both the half alpha and the ban on hits.
    box->GetSceneObject().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(Drawn(10, 10), kRed);
    EXPECT_TRUE(box->HitTest({10, 10}, nullptr));
}

TEST_F(CanvasTest, MasksNestAndCutHitsToo) {
    // The outer mask ends at y 60. The stencil starts at (20, 20) and is opaque up to x 70; the
    // inner mask starts at x 50. Red is left with x 50 to 70 and y 20 to 60, and blue shows in the
    // 30 columns before it.
    const auto outer = AddWidget<RectMask>(*canvas, {0, 0, 200, 60});
    const auto stencil = AddBox(*outer, {20, 20, 100, 100}, kBlue);
    stencil->SetSprite(HalfSprite());
    stencil->GetSceneObject().AddComponent<Mask>();
    const auto inner = AddBox(*stencil, {30, 0, 100, 100}, kGreen);
    inner->GetSceneObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    const auto content = AddBox(*inner, {-200, -200, 500, 500}, kRed);
    content->GetTransform().Rotate({0, 0, 30});
    AddBox(*canvas, {150, 150, 10, 10}, kGreen);
    world.Step();

    EXPECT_EQ(Count(kRed), 20 * 40);
    EXPECT_EQ(Count(kRed, {50, 20, 20, 40}), 20 * 40);
    EXPECT_EQ(Count(kBlue), 30 * 40);
    EXPECT_EQ(Count(kGreen), 10 * 10);
    EXPECT_TRUE(content->HitTest({60, 50}, nullptr));
    EXPECT_FALSE(content->HitTest({60, 70}, nullptr));

    outer->GetRectTransform().SetOffsetMax({200, 80});
    EXPECT_EQ(Drawn(60, 70), kRed);
    content->SetMaskable(false);
    EXPECT_EQ(Drawn(100, 100), kRed);
    EXPECT_TRUE(content->HitTest({100, 100}, nullptr));
}

// What lies wholly off the screen stays out of the canvas's mesh; a triangle that reaches onto it is drawn,
// and cut by a mask as before.
TEST_F(CanvasTest, WhatReachesOffTheScreenIsDrawnWhereItIsOnIt) {
    AddBox(*canvas, {-50, 150, 100, 50}, kRed);
    AddBox(*canvas, {-300, 0, 100, 100}, kGreen);
    // The mask leaves 50 by 50 on the screen; the tilt of 5 degrees shaves the box's edges, hence
    // the tolerance.
    AddBox(*AddWidget<RectMask>(*canvas, {150, 50, 100, 50}), {0, 0, 100, 50}, kBlue)
        ->GetTransform()
        .Rotate({0, 0, 5});
    const auto text = AddWidget<Text>(*canvas, {-15, 0, 400, 40});
    text->SetFontSize(30);
    text->SetText(std::string(200, 'H'));
    world.Step();
    EXPECT_EQ(Count(kRed), 50 * 50);
    EXPECT_EQ(Count(kGreen), 0);
    EXPECT_NEAR(Count(kBlue), 50 * 50, 50 * 3);
    EXPECT_EQ(Count(kBlue, {0, 0, 150, 200}), 0);

    const auto ink = [] {
        return TestScreen::CountPixels({0, 0, 200, 40}, [](Color32 pixel) { return pixel.g > 100; });
    };
    const int shown = ink();
    ASSERT_GT(shown, 500);
    // The row starts off the left edge and, with 12 letters as with 200, runs past the right one,
    // so both texts leave the same ink.
    text->SetText(std::string(12, 'H'));
    world.Step();
    EXPECT_EQ(ink(), shown);
}

TEST_F(CanvasTest, TheAlphaHitTestMissesTransparentPixels) {
    const auto image = AddBox(*canvas, {0, 0, 100, 100}, kRed);
    image->SetSprite(HalfSprite());
    world.Step();
    EXPECT_TRUE(image->HitTest({80, 50}, nullptr));
    image->alphaHitThreshold = 0.5f;
    EXPECT_FALSE(image->HitTest({80, 50}, nullptr));
    EXPECT_TRUE(image->HitTest({20, 50}, nullptr));
}

TEST_F(CanvasTest, GraphicsShareABatchUnlessSomethingBetweenOverlapsThem) {
    const Ref<Texture> texture = Texture2D::Decode(SolidPng(1, 1, kBlue));
    // The rows touch but do not overlap, so the three boxes form one batch and the three textures
    // on them another.
    for (const float row : {0, 20, 40}) {
        AddWidget<RawImage>(*AddBox(*canvas, {0, row, 50, 20}, kRed), {0, 0, 10, 10})->SetTexture(texture);
    }
    EXPECT_EQ(Drawn(5, 45), kBlue);
    EXPECT_EQ(canvas->BatchCount(), 2);

    // It is a plain box like the red ones but lies over a texture, so it cannot join their batch
    // without slipping under it.
    AddBox(*canvas, {0, 40, 50, 20}, kGreen);
    EXPECT_EQ(Drawn(5, 45), kGreen);
    EXPECT_EQ(canvas->BatchCount(), 3);
}

TEST_F(CanvasTest, ATextLooksTheSameAfterAnotherHasRebuiltTheFontTexture) {
    AddWidget<Text>(*canvas, {0, 0, 100, 30})->SetText("Hello");
    world.Eval(
        "rebuilds = 0; Engine.Font.textureRebuilt = Engine.Font.textureRebuilt + function() rebuilds = "
        "rebuilds + 1 end");
    world.Step();
    const int ink = Count({255, 255, 255, 255});
    ASSERT_GT(ink, 20);

    // Beside the screen, so it adds no ink itself; its size is what makes the font texture be
    // rebuilt.
    const auto huge = AddWidget<Text>(*canvas, {300, 0, 5000, 500});
    huge->SetFontSize(400);
    huge->SetText("ABCD");
    world.Step();
    EXPECT_GT(world.Eval("return rebuilds").As<int>(), 0);
    EXPECT_EQ(Count({255, 255, 255, 255}), ink);
}

TEST_F(CanvasTest, OnlyTheTextThatChangedIsLaidOutAgain) {
    const auto column = AddWidget<VerticalLayoutGroup>(*canvas, {0, 0, 200, 200});
    std::vector<Ref<Text>> texts;
    for (int row = 0; row < 10; ++row) texts.emplace_back(AddWidget<Text>(*column, {}))->SetText("row");
    world.Step();
    const int before = TextGenerator::LayoutCount();
    texts[3]->SetText("another");
    // Two frames, so that a second round of layout would be counted as well.
    world.Step(2);
    // For its width, its height and its glyphs.
    EXPECT_EQ(TextGenerator::LayoutCount() - before, 3);
}

TEST_F(CanvasTest, AScriptBuildsAnInterface) {
    world.SetGlobal("canvas", canvas);
    world.Eval(R"(
        local function add(class, parent)
            local object = Engine.SceneObject.New()
            object.transform:SetParent(parent.transform, false)
            return object:AddComponent(typeof(class))
        end
        row = add(Engine.UI.HorizontalLayoutGroup, canvas)
        row.rectTransform:Stretch()
        row.childForceExpandWidth, row.childForceExpandHeight = true, true
        add(Engine.UI.Image, row).color = Engine.Color.New(1, 0, 0, 1)
        add(Engine.UI.Text, row).text = nil)");
    world.Step();
    // The empty text takes an equal share of the 200, which leaves the image 100.
    EXPECT_EQ(Count(kRed), 100 * 200);
    world.Eval("row.padding = Engine.UI.Padding.New(0, 0, 50, 0)");
    world.Step();
    EXPECT_EQ(Count(kRed), 100 * 150);
}

// A size of 0 or below leaves the borders of 2 no room, and a mask of no area must hide its child
// of 100 by 100.
TEST_F(CanvasTest, RectanglesOfNoSizeAreHarmless) {
    for (const float side : {0, -10}) {
        for (const ImageType type :
             {ImageType::Simple, ImageType::Sliced, ImageType::Tiled, ImageType::Filled}) {
            const auto image = AddBox(*canvas, {50, 50, side, side}, kRed);
            image->SetSprite(
                New<Sprite>(*New<Texture2D>(4, 4), Rect{0, 0, 4, 4}, Vector2(), 100, Vector4{2, 2, 2, 2}));
            image->SetImageType(type);
            image->SetPreserveAspect(true);
        }
        AddBox(*AddWidget<RectMask>(*canvas, {50, 50, 0, side}), {-50, -50, 100, 100}, kRed);
        AddWidget<Text>(*canvas, {50, 50, side, side})->SetText("text");
    }
    world.Step();
    EXPECT_EQ(Count(kRed), 0);
}

TEST_F(CanvasTest, AGraphicWhoseShaderDoesNotCompileSparesTheOthers) {
    const auto shader = New<Shader>("#shader Broken\n#pass\n#vertex\nnonsense\n#fragment\nnonsense\n");
    AddBox(*canvas, {0, 0, 50, 50}, kRed)->SetMaterial(New<Material>(*shader));
    AddBox(*canvas, {0, 0, 20, 20}, kGreen);
    EXPECT_EQ(Drawn(10, 10), kGreen);
    EXPECT_THAT(world.log.Errors(), ElementsAre(testing::HasSubstr("Broken")));
}

TEST_F(CanvasTest, AnImportedFontIsUsedAndFallsBackForChinese) {
    Install({{"Resources/Mono.ttf", ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf")}});
    const auto text = AddWidget<Text>(*canvas, {0, 0, 100, 30});
    text->SetFont(Resources::Load<Font>("Mono"));
    const auto widthOf = [&](std::string shown) {
        text->SetText(std::move(shown));
        return text->PreferredWidth();
    };
    // In a monospaced font each letter has the same width. The imported one has no Chinese glyphs,
    // so those come from another font, each as wide as the font size.
    EXPECT_EQ(widthOf("iii"), widthOf("WWW"));
    EXPECT_EQ(widthOf("汉字"), 2 * text->FontSize());
}

TEST_F(CanvasTest, ACorruptFontIsRefusedByName) {
    // The bytes are no font, and packing them has to fail with the file's name, before a text asks
    // for it.
    EXPECT_THAT(
        [] {
            PackWithScript({{"Assets/Title.ttf", "no font"}});
        },
        testing::ThrowsMessage<Error>(testing::HasSubstr("Title.ttf")));
}

}  // namespace
}  // namespace vorn
