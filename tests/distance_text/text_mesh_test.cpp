/*
 * Draws distance-field texts and checks them by counting pixels of a colour or measuring the box
 * around them. The mesh tests place text in the world before an orthographic camera; the last
 * fixture taps and types into an input field on a canvas. Setters take effect on the screen with
 * the next Step, so the tests set, step and then count, while PreferredSize answers at once.
 * Screen rectangles count y upwards from the bottom.
 */
#include "distance_text/text_mesh.h"

#include "distance_text/input_field.h"
#include "distance_text/ui_text.h"
#include "graphics/camera.h"
#include "support/test_screen.h"
#include "support/test_world.h"
#include "support/touch_panel.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"

namespace vorn::distance_text {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};

constexpr Rect kWholeScreen{0, 0, 400, 300};

bool IsInk(Color32 pixel) {
    // Green alone separates white glyphs from the red sprites, whose green is 0.
    return pixel.g >= 200;
}

int WhiteIn(Rect area) {
    return TestScreen::CountPixels(area, IsInk);
}

// The camera sees x from 0 to 40 and y from 0 to 30: ten pixels to a unit.
class TextMeshes : public testing::Test, public TestWorld {
protected:
    TextMeshes() {
        camera->orthographic = true;
        // This is half the height seen: 15 units either way from y = 15 gives 0 to 30, and the 4:3
        // screen makes that 40 across.
        camera->orthographicSize = 15;
        camera->GetTransform().SetPosition({20, 15, -10});
    }

    TestScreen screen{400, 300};
    Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Ref<TextMesh> text = SceneObject::Create("Text")->AddComponent<TextMesh>();
};

TEST_F(TextMeshes, DrawsItsGlyphsAndSpritesInTheWorldFromTheNextFrame) {
    const auto texture = New<Texture2D>(2, 2);
    for (int at = 0; at < 4; ++at) texture->SetPixel32(at % 2, at / 2, kRed);
    const auto set = New<SpriteSet>();
    set->sprites = {New<Sprite>(*texture, Rect{0, 0, 2, 2})};

    text->GetTransform().SetPosition({2, 28, 0});
    text->SetFontSize(60);
    text->SetText("Hi <sprite=0>");
    text->SetSpriteSet(set);
    Step();
    // Sixty pixels of glyph size are six units, and sixty screen pixels.
    EXPECT_GT(WhiteIn({20, 200, 120, 80}), 600);
    EXPECT_EQ(WhiteIn({0, 0, 400, 180}), 0);
    const int red =
        TestScreen::CountPixels({0, 0, 400, 300}, [](Color32 pixel) { return IsNear(pixel, kRed, 40); });
    // The sprite is a square as high as the font size; the tolerance allows for eight pixels along
    // one side, where edges blend.
    EXPECT_NEAR(red, 60 * 60, 60 * 8);
    EXPECT_EQ(text->GetSceneObject().GetComponentsInChildren<SubMesh>().size(), 1u);

    const int before = WhiteIn({0, 0, 400, 300});
    text->SetCharacterSize(0.05f);
    Step();
    // A size of 60 made six units, so 0.1 was in force before. Half of that halves both directions
    // and leaves a quarter of the ink.
    EXPECT_NEAR(WhiteIn({0, 0, 400, 300}), before / 4, before / 10);
}

TEST_F(TextMeshes, LooksTheSameAfterAnotherTextHasRebuiltTheFontTexture) {
    text->GetTransform().SetPosition({2, 28, 0});
    text->SetFontSize(40);
    text->SetText("Same");
    Step();
    const int ink = WhiteIn({0, 150, 400, 150});
    ASSERT_GT(ink, 300);

    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    // The box ends at y = -100, below the screen, so the huge letters claim room in the shared
    // font texture without adding ink.
    const auto huge = AddWidget<Text>(*canvas, {0, -600, 5000, 500});
    huge->SetFontSize(400);
    huge->SetText("ABCDEFGH");
    // Read before the step, which has to change it; otherwise the comparison of the ink would
    // prove nothing.
    const int version = Font::Default()->TextureVersion();
    Step();
    ASSERT_NE(Font::Default()->TextureVersion(), version);
    // The rebuild may move the glyphs within the texture. A mesh that kept its old texture
    // coordinates would show other parts of it, so the count must match exactly.
    EXPECT_EQ(WhiteIn({0, 150, 400, 150}), ink);
}

TEST_F(TextMeshes, WrapsInItsRectangleAndMeasuresInWorldUnits) {
    text->SetFontSize(20);
    text->SetText("one two three");
    const Vector2 line = text->PreferredSize();
    // Size 20 is two units, and a line is about 1.2 times as high.
    EXPECT_NEAR(line.y, 2.4f, 0.3f);
    // Six tenths of the width has room for "one two" but not for "three", so there are two lines.
    // The height of 0 does not limit the text.
    text->SetRectSize({line.x * 0.6f, 0});
    EXPECT_NEAR(text->PreferredSize().y, 2 * line.y, 0.3f);
}

// The text keeps the texture that it draws from out of the renderer's block, so a script's block of its own
// tints the glyphs and leaves their shapes.
TEST_F(TextMeshes, APropertyBlockTintsTheGlyphsAndKeepsTheirShapes) {
    text->GetTransform().SetPosition({2, 28, 0});
    text->SetFontSize(60);
    text->SetText("Hi");
    Step();
    const int ink = WhiteIn(kWholeScreen);
    ASSERT_GT(ink, 600);

    const auto block = New<PropertyBlock>();
    block->SetColor(kMainColor, {0, 1, 0, 1});
    text->SetPropertyBlock(block);
    Step();
    const int green = TestScreen::CountPixels(kWholeScreen, [](Color32 pixel) {
        return IsNear(pixel, {0, 255, 0, 255}, 60);
    });
    // White glyphs multiplied by pure green come out green, so the green count should match the
    // earlier ink.
    EXPECT_NEAR(green, ink, ink / 10);
    // Red would remain in any glyph drawn without the tint.
    EXPECT_EQ(TestScreen::CountPixels(kWholeScreen, [](Color32 pixel) { return pixel.r >= 100; }), 0);
    const auto read = New<PropertyBlock>();
    text->GetPropertyBlock(*read);
    EXPECT_EQ(read->Entries().size(), 1u);
}

// Whether it has a rectangle or not, the text starts at the object: its first line's top left, for a text
// aligned to the upper left.
TEST_F(TextMeshes, ARectangleRunsRightAndDownFromTheObject) {
    text->GetTransform().SetPosition({2, 28, 0});
    text->SetFontSize(40);
    text->SetText("Hi");
    Step();
    const Rect free = TestScreen::BoundsOf(kWholeScreen, IsInk);
    ASSERT_GT(free.width, 20);
    EXPECT_NEAR(free.x, 20, 6);
    // The top is looser than the left side because capitals do not reach the top of their line.
    EXPECT_NEAR(free.YMax(), 280, 12);

    text->SetRectSize({30, 10});
    Step();
    // With the upper left alignment the rectangle must not move anything, not even by a pixel.
    EXPECT_EQ(TestScreen::BoundsOf(kWholeScreen, IsInk), free);

    // Centred along the rectangle, from x = 2 to 32.
    text->SetAlignment(TextAnchor::UpperCenter);
    Step();
    const Rect centred = TestScreen::BoundsOf(kWholeScreen, IsInk);
    // The middle of 2 and 32 is 17 units, or 170 pixels.
    EXPECT_NEAR(centred.Center().x, 170, 3);
    EXPECT_EQ(centred.YMax(), free.YMax());
}

class DistanceInputField : public testing::Test, public TestWorld, public TouchPanel {
protected:
    DistanceInputField() {
        label->GetRectTransform().Stretch();
        label->SetFontSize(20);
        field->SetTextComponent(label);
        // The field needs a frame on the canvas before the tap can find it; the tap at (50, 30)
        // lands inside its 200 by 60 area and lets it take the typing.
        Step();
        Tap({50, 30});
    }

    // Must stay ahead of the label, whose initialiser uses it as the parent.
    const Ref<InputField> field = Add<InputField>("field", {0, 0, 200, 60});
    const Ref<UIText> label =
        RectTransform::Create("label", field->GetSceneObject())->GetSceneObject().AddComponent<UIText>();
};

TEST_F(DistanceInputField, ShowsWhatIsTypedInADistanceFieldText) {
    Type("hi there");
    Step();
    EXPECT_EQ(field->GetText(), "hi there");
    EXPECT_EQ(label->GetText(), "hi there");
    // A quad for each character but the space, drawn from the field.
    EXPECT_EQ(label->GetCanvasRenderer().GetMesh().Count(), 4 * 7);
    EXPECT_EQ(label->GetCanvasRenderer().GetMaterial(), label->FaceMaterial());
}

}  // namespace
}  // namespace vorn::distance_text
