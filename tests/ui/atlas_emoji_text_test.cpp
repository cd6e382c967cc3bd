/*
 * Checks that listed codes such as "#12" in a text are drawn as squares from an atlas, by
 * examining both the generated mesh and the rendered pixels. A code is swapped for the pair "%%"
 * before layout, and that pair's place then becomes one emoji quad, so tests compare against a
 * twin text that has "%%" typed in. The game must be launched before widgets are added, and a
 * frame must be stepped before meshes or pixels are read. The last test repeats the check with the
 * sample project's own assets.
 */
#include "ui/richtext/atlas_emoji_text.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "distance_text/ui_text.h"
#include "graphics/material.h"
#include "graphics/shader.h"
#include "graphics/texture.h"
#include "support/game_world.h"
#include "support/project_files.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "ui/adapters/text_adapters.h"
#include "uikit/canvas/canvas.h"

namespace vorn {
namespace {

using drux::EmojiText;
using testing::HasSubstr;
using testing::IsEmpty;

// Two cells of a quarter of the atlas: "#12" red at the bottom left, "#7" blue beside it.
constexpr const char* kTable = R"({"$type": "Drux.EmojiTextAssets", "Infos": [
    {"key": "#12", "x": 0, "y": 0, "size": 0.5},
    {"key": "#7", "x": 0.5, "y": 0, "size": 0.5}]})";

bool Red(Color32 pixel) {
    return pixel.r > 200 && pixel.g < 60 && pixel.b < 60;
}

// Accepts anything above half brightness, so the softened edges of letters count too.
bool White(Color32 pixel) {
    return pixel.r > 128 && pixel.g > 128 && pixel.b > 128;
}

class AtlasEmoji : public testing::Test {
protected:
    // Without the table the emoji asset is simply left out of the launched files, which is how the
    // missing-table case is set up.
    void Launch(bool withTable = true) {
        Files files{{"Lua/main.lua", "function main() end"}};
        if (withTable) files.emplace("Assets/3rdParty/EmojiText/Output/emoji.asset", kTable);
        game.Launch(files);
        canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    }

    // Every text gets the same rectangle, so two texts in one test lie on top of each other. That
    // makes their vertex positions directly comparable.
    Ref<EmojiText> AddText(std::string shown, int size = 40) const {
        const auto text = AddWidget<EmojiText>(*canvas, {10, 10, 280, 100});
        text->SetFontSize(size);
        text->SetText(std::move(shown));
        return text;
    }

    static Ref<Material> AtlasMaterial() {
        const auto atlas = New<Texture2D>(4, 4);
        // Point filtering keeps the red and blue halves from blending where they meet, so pixels
        // of the square can be matched against plain red.
        atlas->SetFilter(FilterMode::Point);
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y) {
                atlas->SetPixel32(x, y, x < 2 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
            }
        }
        atlas->Apply();
        const auto material = New<Material>(Shader::Require("UI/EmojiText"));
        material->SetTexture("_EmojiTex", atlas);
        return material;
    }

    // A quad is four consecutive vertices, so quad 1 starts at vertex 4. The span only views the
    // mesh, so take it after the frame that builds the mesh.
    static std::span<const Vertex> Corners(const Text& text, int quad) {
        return text.GetCanvasRenderer().GetMesh().Vertices().subspan(4 * quad, 4);
    }

    GameWorld game;
    TestScreen screen{300, 120};
    Ref<Canvas> canvas;
};

TEST_F(AtlasEmoji, ACodeBetweenTwoLettersDrawsOneAtlasSquareOfOnePointFourPercentWidths) {
    Launch();
    const auto text = AddText("a #12b");
    text->SetMaterial(AtlasMaterial());
    const auto percent = AddText("a %%b");
    // Fully transparent, because it covers the same place: its mesh supplies the measurements
    // without adding to the pixel counts.
    percent->SetColor({0, 0, 0, 0});
    game.Step();
    TestScreen::Keep("atlas_emoji_text.png");

    EXPECT_EQ(text->EmojiTextOf(), "a %%b");
    // Three quads of four vertices: "a", the emoji and "b". The space draws none, and the two
    // percent signs end up as a single quad.
    ASSERT_EQ(text->GetCanvasRenderer().GetMesh().Count(), 12);
    const std::span<const Vertex> glyph = Corners(*percent, 1);
    const float w = glyph[1].position.x - glyph[0].position.x;
    const std::span<const Vertex> emoji = Corners(*text, 1);
    // Bottom left, bottom right, top right, top left.
    EXPECT_NEAR(emoji[1].position.x - emoji[0].position.x, 1.4f * w, 1e-3);
    EXPECT_NEAR(emoji[2].position.y - emoji[1].position.y, 1.4f * w, 1e-3);
    // The square does not start at the percent sign's left edge but is moved right by 0.3 of its
    // own width, which is 0.42 of the sign's width.
    EXPECT_NEAR(emoji[0].position.x - glyph[3].position.x, 0.3f * 1.4f * w, 1e-3);
    // The atlas coordinates stay about 0.0039 inside the cell on every side, so the red cell runs
    // from 0.0039 to 0.4961 instead of from 0 to 0.5.
    const float inset = 0.5f / 64 * 0.5f;
    EXPECT_EQ(emoji[0].uv1, Vector2(inset, inset));
    EXPECT_EQ(emoji[2].uv1, Vector2(0.5f - inset, 0.5f - inset));
    // Letters carry a zero second coordinate, which is what tells them apart from emoji quads in
    // the mesh.
    EXPECT_EQ(Corners(*text, 0)[0].uv1, Vector2());

    // The square is the red cell, and the letters stay white on either side of it.
    const Rect red = TestScreen::BoundsOf({0, 0, 300, 120}, Red);
    EXPECT_NEAR(red.width, 1.4f * w, 1.5f);
    EXPECT_GT(TestScreen::CountPixels({0, 0, red.x, 120}, White), 20);
    EXPECT_GT(TestScreen::CountPixels({red.XMax(), 0, 300 - red.XMax(), 120}, White), 20);
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST_F(AtlasEmoji, OnlyAWholeListedCodeOutsideMarkupIsAnEmoji) {
    Launch();
    struct Case {
        const char* text;
        const char* shown;
    };
    // "#13" is not listed, and "#123" must not be taken for "#12" plus a 3. Two codes side by side
    // give two pairs. The colour value begins with "#12" but sits inside a tag, so it stays as it
    // is, while the code between the tags is replaced.
    const Case cases[] = {
        {"#13 #123 #", "#13 #123 #"},
        {"#12#7", "%%%%"},
        {"<color=#12ab34>#7</color>", "<color=#12ab34>%%</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(AddText(c.text)->EmojiTextOf(), c.shown) << c.text;

    // Two spaces before a code leave its pair two quads further down the generator's list.
    const auto spaced = AddText("a  #7b", 20);
    const auto plain = AddText("a  %%b", 20);
    game.Step();
    ASSERT_EQ(spaced->GetCanvasRenderer().GetMesh().Count(), 12);
    EXPECT_NE(Corners(*spaced, 1)[0].uv1, Vector2());
    // Quad 2 here and quad 3 of the plain text are both the letter "b", as the plain text still
    // has two percent signs. Its position and the preferred width agree, so the emoji takes up
    // exactly the room of its pair.
    EXPECT_EQ(Corners(*spaced, 2)[0].position, Corners(*plain, 3)[0].position);
    EXPECT_FLOAT_EQ(spaced->PreferredWidth(), plain->PreferredWidth());

    // With rich text off, codes are no longer replaced and the text is laid out as written.
    spaced->SetRichText(false);
    EXPECT_EQ(spaced->EmojiTextOf(), "a  #7b");
}

TEST_F(AtlasEmoji, WithoutItsTableTheTextSaysSoOnceAndShowsTheCodes) {
    Launch(false);
    const auto text = AddText("#12");
    // A second text with a code is there to show that the error is logged once for all texts, not
    // once for each.
    AddText("#7");
    game.Step();
    EXPECT_EQ(text->EmojiTextOf(), "#12");
    // The code is drawn as three ordinary characters, hence 3 * 4 = 12 vertices.
    EXPECT_EQ(text->GetCanvasRenderer().GetMesh().Count(), 12);
    EXPECT_THAT(
        game.log.Errors(),
        testing::Contains(HasSubstr("Emoji Assets Missing!  Assets/3rdParty/EmojiText/Output/emoji.asset")));
    EXPECT_EQ(std::ranges::count_if(game.log.Errors(),
                                    [](const std::string& line) {
                                        return line.find("Emoji Assets Missing!") != std::string::npos;
                                    }),
              1);
}

// The sample's own table, atlas, material and icons.
TEST_F(AtlasEmoji, TheSamplesStandInsDrawTheirPictures) {
    Files files{{"Lua/main.lua", "function main() end"}};
    for (const char* name :
         {"Assets/3rdParty/EmojiText/Output/emoji.asset", "Assets/3rdParty/EmojiText/Output/emoji.png",
          "Assets/3rdParty/EmojiText/Output/EmojiText.mat", "Assets/Art/Text/SpriteAssets/RichIcons.asset",
          "Assets/Art/Text/SpriteAssets/coin.png", "Assets/Art/Text/SpriteAssets/heart.png"}) {
        files.emplace(name, ReadFile(ProjectFile(fmt::format("sample/{}", name))));
    }
    game.Launch(files);
    canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    // The material is kept in a Lua global because the C++ side fetches it with a separate Eval
    // below.
    game.Eval(R"(
        local res = LuaHelper.GetResManager()
        emojiMaterial = res:SyncLoadAsset('Assets/3rdParty/EmojiText/Output/EmojiText.mat').m_oAssetObject
    )");
    // The emoji text lies from y = 60 up and the icon text below it, ending at 55, so the two
    // pixel regions split at 60 count each text on its own.
    const auto text = AddWidget<EmojiText>(*canvas, {10, 60, 280, 50});
    text->SetFontSize(24);
    text->SetText("Hi #1 #2 #3 #4");
    text->SetMaterial(game.Eval("return emojiMaterial").As<Ref<Material>>());
    const auto icons = AddWidget<distance_text::UIText>(*canvas, {10, 5, 280, 50});
    icons->GetSceneObject().AddComponent<UIDistanceTextAdapter>();
    icons->SetFontSize(36);
    icons->SetText("Pay <sprite name=coin> for <sprite name=heart>");
    game.Step();
    TestScreen::Keep("sample_emoji.png");

    EXPECT_EQ(text->EmojiTextOf(), "Hi %% %% %% %%");
    const auto yellow = [](Color32 p) { return p.r > 200 && p.g > 150 && p.b < 100; };
    const auto red = [](Color32 p) { return p.r > 180 && p.g < 80 && p.b < 100; };
    EXPECT_GT(TestScreen::CountPixels({0, 60, 300, 60}, yellow), 400);
    EXPECT_GT(TestScreen::CountPixels({0, 0, 300, 60}, yellow), 200);
    EXPECT_GT(TestScreen::CountPixels({0, 0, 300, 60}, red), 100);
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace vorn
