/*
 * Runs the text and image adapters inside a launched game that draws to a 200 by 100 screen. Each
 * test launches first, then builds its objects in C++, and sets the component fields before the
 * step in which they are used. Stepping the game drives start-up, timing, loading and drawing.
 * Results are read back from the component, through Lua, from the error log or from the pixels
 * drawn.
 */
#include "ui/adapters/text_adapters.h"

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "distance_text/sprite_set.h"
#include "distance_text/text_mesh.h"
#include "distance_text/ui_text.h"
#include "graphics/camera.h"
#include "graphics/material.h"
#include "graphics/texture_2d.h"
#include "support/game_world.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"
#include "uikit/drawing/raw_image.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

using distance_text::TextMesh;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Returns the encoded bytes of a one-coloured image, so that a test can place it among the game's
// files and later tell it by its size or colour.
std::string Png(int width, int height, Color32 color) {
    const auto texture = New<Texture2D>(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) texture->SetPixel32(x, y, color);
    }
    return texture->EncodePng();
}

// GetStringByName knows a single name, 'title'; any other gives nil.
constexpr const char* kMain = R"(
    function main() end
    function GetStringByName(name) return ({title = 'Castle'})[name] end)";

// Members are destroyed in reverse order, so the screen goes before the game.
class TextAdapters : public testing::Test {
protected:
    void Launch(Files files = {}) {
        files.emplace("Lua/main.lua", kMain);
        game.Launch(std::move(files));
    }

    GameWorld game;
    TestScreen screen{200, 100};
};

TEST_F(TextAdapters, AWorldTextShrinksInProportionToItsBudgetAndNoFurtherThanItsLeastSize) {
    Launch();
    const Ref<SceneObject> object = SceneObject::Create("Label");
    const Ref<TextMesh> mesh = object->AddComponent<TextMesh>();
    const Ref<WorldTextAdapter> adapter = object->AddComponent<WorldTextAdapter>();
    // A letter whose advance at the preferred size goes into 600 and 7000, repeated to those totals.
    char32_t letter = U'a';
    int advance = 0;
    for (; letter <= U'z'; ++letter) {
        advance = static_cast<int>(mesh->GetFont()->Advance({letter, 40}));
        if (advance > 0 && 600 % advance == 0 && 7000 % advance == 0) break;
    }
    // Without a match the loop ends one past 'z'. Stopping here keeps the cases from running with
    // an advance that does not divide the totals.
    ASSERT_LE(letter, U'z');
    // With an advance of 20, for instance, 600 takes 30 letters and 7000 takes 350.
    const auto repeated = [&](int total) {
        return std::string(static_cast<std::size_t>(total / advance), static_cast<char>(letter));
    };

    struct Case {
        int total;
        int size;
    };
    // 40 × 300 ÷ 600, and 40 × 300 ÷ 7000 = 1, raised to 2; at the budget exactly it stays.
    const Case cases[] = {{600, 20}, {7000, 2}, {300, 40}};
    game.SetGlobal("adapter", Box(adapter));
    // The order matters: 300 follows the text that was cut to size 2 and must return to 40, which
    // shows that each text is measured from the preferred size and not from the last one.
    // Shrinking never alters the text that is read back.
    for (const Case& c : cases) {
        game.SetGlobal("shown", repeated(c.total));
        game.Eval("adapter.text = shown");
        EXPECT_EQ(mesh->FontSize(), c.size) << c.total;
        EXPECT_EQ(game.Eval("return adapter.text").ToString(), repeated(c.total));
    }

    // A character that no font has is told of and measures nothing.
    adapter->SetTextEx(repeated(300) + "\U0010FFFD");
    // The letters already fill the budget of 300, so any width given to the unknown character
    // would have brought the size below 40.
    EXPECT_EQ(mesh->FontSize(), 40);
    EXPECT_THAT(game.log.Errors(), ElementsAre("\U0010FFFD"));
}

TEST_F(TextAdapters, TheOutlineColourGoesIntoTheTextsOwnBlockAndLeavesTheSharedMaterial) {
    Launch();
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // Half a height of 5 makes the view 10 units high and, at 200 by 100, 20 wide. Centred on (10,
    // 5) it spans 0 to 20 and 0 to 10, so the label at (1, 8) lies inside it.
    camera->orthographic = true;
    camera->orthographicSize = 5;
    camera->GetTransform().SetPosition({10, 5, -10});
    const auto material = New<Material>(Shader::Require("Text/DistanceField"));
    material->SetFloat("_OutlineWidth", 0.6f);
    const Ref<SceneObject> object = SceneObject::Create("Label");
    object->GetTransform().SetPosition({1, 8, 0});
    const Ref<TextMesh> mesh = object->AddComponent<TextMesh>();
    mesh->SetSharedMaterial(material);
    mesh->SetFontSize(60);
    mesh->SetText("OK");
    const Ref<WorldTextAdapter> adapter = object->AddComponent<WorldTextAdapter>();
    game.SetGlobal("adapter", Box(adapter));
    game.Eval("adapter:SetOutline(Engine.Color(0, 0, 1, 1))");
    game.Step();
    TestScreen::Keep("world_text_outline.png");

    PropertyBlock block;
    // The block holds the values of this one renderer. Had the colour gone into the material
    // instead, every text that shares it would have changed, so the material must still have its
    // black.
    mesh->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_OutlineColor"), (Color{0, 0, 1, 1}));
    EXPECT_EQ(material->GetColor("_OutlineColor"), (Color{0, 0, 0, 1}));
    EXPECT_EQ(adapter->m_Outline, (Color{0, 0, 1, 1}));
    // The getters above could agree without anything being drawn; the count of strongly blue
    // pixels shows that the colour reaches the shader.
    EXPECT_GT(TestScreen::CountPixels({0, 0, 200, 100}, [](Color32 p) { return p.b > 200 && p.r < 60; }), 50);
}

TEST_F(TextAdapters, AWorldTextHelperShowsItsLocalisedTextWhenItStarts) {
    Launch();
    const Ref<SceneObject> object = SceneObject::Create("Label");
    const Ref<TextMesh> mesh = object->AddComponent<TextMesh>();
    // The name is set after the component is added but before the first step, which is early
    // enough because the text is looked up at the start and not on adding.
    object->AddComponent<WorldTextHelper>()->textName = "title";
    EXPECT_EQ(mesh->GetText(), "");
    game.Step();
    EXPECT_EQ(mesh->GetText(), "Castle");
}

TEST_F(TextAdapters, TheTypewriterShowsACharacterEveryIntervalAndCallsLuaOnceAtTheEnd) {
    Launch();
    const auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    const auto text = AddWidget<Text>(*canvas, {0, 0, 200, 100});
    const Ref<UITypewriter> writer = text->GetSceneObject().AddComponent<UITypewriter>();
    game.SetGlobal("writer", Box(writer));
    game.Eval(R"(
        finished = 0
        writer:RegisterOnFinish(function() finished = finished + 1 end)
        writer:StartWriter('abcdefghijkl')
    )");
    EXPECT_EQ(text->GetText(), "");
    game.StepSeconds(1);
    // About 5 characters in one second is 0.2 seconds for each, with one character of leeway for
    // where the frames fall. All 12 then need about 2.4 seconds, which the next two seconds cover.
    EXPECT_NEAR(static_cast<int>(text->GetText().size()), 5, 1);
    game.StepSeconds(2);
    EXPECT_EQ(text->GetText(), "abcdefghijkl");
    EXPECT_EQ(game.Eval("return finished").As<int>(), 1);

    // Finishing at once calls nothing; the callback stays for the next run, and an empty text ends at the
    // first step.
    game.Eval("writer:StartWriter('ab') writer:FinishWriter()");
    EXPECT_EQ(text->GetText(), "ab");
    // A nil text is treated as an empty one: it clears the 'ab' and still counts as a finished
    // run.
    game.Eval("writer:StartWriter(nil)");
    game.StepSeconds(0.5f);
    EXPECT_EQ(text->GetText(), "");
    // One call from the first run and one from the empty text; a call from FinishWriter would have
    // made it 3.
    EXPECT_EQ(game.Eval("return finished").As<int>(), 2);
}

TEST_F(TextAdapters, ARawImageLoadsItsLocalesTextureAndTakesItsSize) {
    // The two files differ in size and colour, so the checks can tell which was loaded. The helper
    // is given the _cn path, and with the locale "en" it must end up with the _en file.
    Launch({{"Assets/UI/banner_en.png", Png(8, 4, {0, 255, 0, 255})},
            {"Assets/UI/banner_cn.png", Png(2, 2, {255, 0, 0, 255})}});
    GameManager::Instance()->SetLocale("en");
    const auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    const auto image = AddWidget<RawImage>(*canvas, {10, 10, 50, 50});
    const auto helper = image->GetSceneObject().AddComponent<RawImageHelper>();
    helper->isLocaleImage = true;
    helper->defaultLocalePath = "Assets/UI/banner_cn.png";
    // isLocaleImage stays false here, so the path alone must not load anything.
    const auto plain = AddWidget<RawImage>(*canvas, {100, 10, 50, 50});
    plain->GetSceneObject().AddComponent<RawImageHelper>()->defaultLocalePath = "Assets/UI/banner_cn.png";
    // One that is gone before its texture comes.
    const auto gone = AddWidget<RawImage>(*canvas, {100, 10, 50, 50});
    const auto goneHelper = gone->GetSceneObject().AddComponent<RawImageHelper>();
    goneHelper->isLocaleImage = true;
    goneHelper->defaultLocalePath = "Assets/UI/banner_cn.png";
    game.Step();
    gone->GetSceneObject().Destroy();
    // Loading takes an unstated number of frames, hence the wait on a condition. The further steps
    // leave time for the destroyed image's texture to arrive as well, which must not log an error.
    game.StepUntil([&] { return static_cast<bool>(image->GetTexture()); });
    game.Step(3);
    TestScreen::Keep("raw_image_locale.png");

    EXPECT_EQ(image->GetTexture()->Width(), 8);
    EXPECT_EQ(image->GetRectTransform().GetRect().Size(), Vector2(8, 4));
    EXPECT_FALSE(plain->GetTexture());
    // The box from 10 to 60 has its middle at 35. Shrunk to 8 by 4 around that point, the image
    // still covers this pixel, and green is the colour of the _en file.
    EXPECT_EQ(TestScreen::Pixel(35, 35), (Color32{0, 255, 0, 255}));
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST_F(TextAdapters, ADistanceTextGetsTheSharedIconsAndSoDoesItsFirstSubMesh) {
    Launch({{"Assets/Art/Text/SpriteAssets/RichIcons.asset",
             R"({"$type": "DistanceText.SpriteSet", "sprites": ["Assets/Art/coin.png"]})"},
            {"Assets/Art/coin.png", Png(4, 4, {255, 200, 0, 255})}});
    const auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    const auto text = AddWidget<distance_text::UIText>(*canvas, {0, 0, 200, 100});
    const auto sub = RectTransform::Create("Sub", text->GetSceneObject())
                         ->GetSceneObject()
                         .AddComponent<distance_text::UISubMesh>();
    // The sub mesh has to exist by now: no step runs before the checks, so the adapter hands the
    // icons on while it is being added.
    text->GetSceneObject().AddComponent<UIDistanceTextAdapter>();
    const auto other = AddWidget<distance_text::UIText>(*canvas, {0, 0, 200, 100});
    other->GetSceneObject().AddComponent<UIDistanceTextAdapter>();

    ASSERT_TRUE(text->GetSpriteSet());
    EXPECT_EQ(text->GetSpriteSet()->SpriteCount(), 1);
    EXPECT_EQ(sub->spriteAsset, text->GetSpriteSet());
    // Both texts must hold the same object, not two sets loaded from one path.
    EXPECT_EQ(other->GetSpriteSet(), text->GetSpriteSet());
    // Index 0 is the coin, the set's only sprite. Its colour (255, 200, 0) passes the filter
    // below, so the count shows that the icon is drawn.
    text->SetText("<sprite=0>");
    game.Step();
    EXPECT_GT(TestScreen::CountPixels({0, 0, 200, 100},
                                      [](Color32 p) { return p.r > 200 && p.g > 150 && p.b < 60; }),
              20);
}

}  // namespace
}  // namespace vorn
