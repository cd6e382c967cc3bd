/*
 * Checks a cell grid, a plain rectangle and a text that can look its string up by key, through the
 * meshes they build and the pixels they leave. Most tests add a widget to the fixture's canvas,
 * set it up, step the world so that the mesh is built and drawn, and then read vertices or the
 * screen. String lookups go through Localization, with which StringTable registers itself for the
 * length of a test. The locale test at the end leaves the fixture aside and runs a whole game
 * world, since the answer comes from its scripts.
 */
#include <gmock/gmock.h>

#include <map>

#include "graphics/material.h"
#include "graphics/shader.h"
#include "scene/cloning.h"
#include "support/game_world.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "ui/graphics/localization.h"
#include "ui/graphics/ui_visual_globals.h"
#include "ui/graphics/vorn_grid.h"
#include "ui/graphics/vorn_text.h"
#include "uikit/canvas/canvas.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A string table of its own, registered while it lives.
class StringTable final : public ILocalText {
public:
    // Localization is given the address of this object, so the table has to stay in place for as
    // long as texts are looked up.
    explicit StringTable(std::initializer_list<std::pair<const char*, const char*>> texts) {
        for (const auto& [key, text] : texts) m_texts.emplace(key, text);
        Localization::Register(this);
    }
    // Clears the registration, so that no later test looks strings up in a destroyed table.
    ~StringTable() override { Localization::Register(nullptr); }

    // A missing key comes back marked with two exclamation marks, which tells a failed lookup from
    // a text that shows its key for want of a provider.
    std::string GetLocalText(std::string_view name) override {
        const auto found = m_texts.find(name);
        return found == m_texts.end() ? fmt::format("!!{}", name) : found->second;
    }

private:
    // The transparent comparison lets find take a string_view without building a string for it.
    std::map<std::string, std::string, std::less<>> m_texts;
};

// Only red is looked at, which serves white glyphs and red shapes alike.
bool Lit(Color32 pixel) {
    return pixel.r > 128;
}

// A screen of 200 with a canvas over it.
class StudioGraphics : public testing::Test {
protected:
    ScriptWorld world;
    TestScreen screen{200, 200};
    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
};

TEST_F(StudioGraphics, AGridOfThreeByTwoIsTwentyFourVerticesOverWhichTheTextureRunsOnce) {
    // One texel for each cell, so that each cell shows the colour of its own.
    const auto texture = New<Texture2D>(3, 2);
    // Without blending between neighbours, each cell shows one flat colour that can be compared
    // with its texel.
    texture->SetFilter(FilterMode::Point);
    // Red tells the column (60, 140, 220) and green the row (60, 180), so swapped or mirrored
    // cells would be noticed.
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y) {
            texture->SetPixel32(
                x, y,
                {static_cast<std::uint8_t>(60 + 80 * x), static_cast<std::uint8_t>(60 + 120 * y), 0, 255});
        }
    }
    texture->Apply();
    const auto material = New<Material>(Shader::Require("UI/Default"));
    material->SetTexture("_MainTex", texture);
    // Three columns by two rows over 150 by 100 make cells of 50 by 50.
    const auto grid = AddWidget<VornGrid>(*canvas, {20, 40, 150, 100});
    grid->width = 3;
    grid->height = 2;
    grid->SetMaterial(material);
    world.Step();
    TestScreen::Keep("vorn_grid.png");

    const VertexList& mesh = grid->GetCanvasRenderer().GetMesh();
    // Cells share no vertices: 6 cells of 4 make 24, and two triangles for each make 36 indices.
    ASSERT_EQ(mesh.Count(), 24);
    EXPECT_EQ(mesh.Indices().size(), 36u);
    // Column 2, row 1 is the last cell.
    const std::span<const Vertex> cell = mesh.Vertices().subspan(20);
    EXPECT_NEAR(cell[0].uv0.x, 2.0f / 3, 1e-6);
    EXPECT_NEAR(cell[0].uv0.y, 0.5f, 1e-6);
    EXPECT_EQ(cell[2].uv0, Vector2(1, 1));
    // Positions are measured from the centre of the rectangle: column 2 starts at 2 * 50 - 75 =
    // 25, and row 1 at 50 - 50 = 0.
    EXPECT_EQ(cell[0].position, Vector3(25, 0, 0));
    EXPECT_EQ(cell[2].position, Vector3(75, 50, 0));
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y) {
            // The centre of a cell: the grid's corner, half a cell, then 50 for each cell before
            // it.
            const Color32 pixel = TestScreen::Pixel(20 + 25 + 50 * x, 40 + 25 + 50 * y);
            EXPECT_TRUE(IsNear(pixel, texture->GetPixel32(x, y), 3))
                << x << ", " << y << ": " << testing::PrintToString(pixel);
        }
    }
}

TEST_F(StudioGraphics, AGridWithoutCellsOrWithoutAreaDrawsNothingAndComplainsOfNothing) {
    // The two ways to end up with nothing: no columns in a full rectangle, and four columns in one
    // of zero width.
    const auto none = AddWidget<VornGrid>(*canvas, {0, 0, 200, 200});
    none->width = 0;
    none->SetColor({1, 0, 0, 1});
    const auto flat = AddWidget<VornGrid>(*canvas, {0, 0, 0, 200});
    flat->width = 4;
    flat->SetColor({1, 0, 0, 1});
    world.Step();
    EXPECT_EQ(none->GetCanvasRenderer().GetMesh().Count(), 0);
    EXPECT_EQ(TestScreen::CountPixels({0, 0, 200, 200}, Lit), 0);
    EXPECT_THAT(world.log.Errors(), IsEmpty());
    EXPECT_THAT(world.log.Warnings(), IsEmpty());
}

TEST_F(StudioGraphics, AStudioGraphicIsAPlainColouredRectangle) {
    AddWidget<VornGraphic>(*canvas, {50, 50, 100, 100})->SetColor({1, 0, 0, 1});
    world.Step();
    EXPECT_EQ(TestScreen::BoundsOf({0, 0, 200, 200}, Lit), (Rect{50, 50, 100, 100}));
}

TEST_F(StudioGraphics, AStaticTextShowsTheProvidersStringWithTheGlyphCornersInUv1) {
    // Declared before the text is set, because the lookup happens when the text is assigned.
    const StringTable table({{"greeting", "HI"}});
    const auto text = AddWidget<VornText>(*canvas, {10, 10, 180, 60});
    text->SetFontSize(40);
    world.SetGlobal("text", Box(text));
    world.Eval("text.text = 'greeting'");
    world.Step();
    TestScreen::Keep("vorn_text.png");
    EXPECT_EQ(text->GetText(), "HI");
    EXPECT_GT(TestScreen::CountPixels({0, 0, 200, 200}, Lit), 100);

    const VertexList& mesh = text->GetCanvasRenderer().GetMesh();
    // Two glyphs, H and I, with four vertices each.
    ASSERT_EQ(mesh.Count(), 8);
    for (int first = 0; first < 8; first += 4) {
        const std::span<const Vertex> quad = mesh.Vertices().subspan(first, 4);
        // The positions run clockwise from the top left, so in uv1 the second coordinate grows to
        // the right and the first one downwards.
        EXPECT_THAT((std::vector{quad[0].uv1, quad[1].uv1, quad[2].uv1, quad[3].uv1}),
                    ElementsAre(Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)));
        // The text makes a glyph's corners from its top left, clockwise.
        EXPECT_EQ(quad[0].position.y, quad[1].position.y);
        EXPECT_LT(quad[0].position.x, quad[1].position.x);
        EXPECT_GT(quad[1].position.y, quad[2].position.y);
    }
    // The second glyph's triangles start from its own first vertex, 4, and share the edge between
    // 4 and 6.
    EXPECT_THAT(mesh.Indices().subspan(6, 6), ElementsAre(4, 5, 6, 6, 7, 4));
}

TEST_F(StudioGraphics, TheTextShaderCutsEachGlyphByItsCorners) {
    const auto text = AddWidget<VornText>(*canvas, {10, 10, 180, 80});
    text->m_Type = VornText::TextType::Default;
    text->SetFontSize(60);
    text->SetText("H");
    world.Step();
    // Measured without the mask, so that the halves below are those of the whole letter.
    const Rect ink = TestScreen::BoundsOf({0, 0, 200, 200}, Lit);
    ASSERT_GT(ink.width, 10);

    // Opaque on the left of each glyph, clear on its right.
    const auto mask = New<Texture2D>(2, 1);
    mask->SetFilter(FilterMode::Point);
    // The right texel is not written; the test relies on a new texture being clear there.
    mask->SetPixel32(0, 0, {255, 255, 255, 255});
    mask->Apply();
    const auto material = New<Material>(Shader::Require(UIVisualGlobals::canvasTextShader));
    material->SetTexture("_MaskTex", mask);
    text->SetMaterial(material);
    world.Step();
    TestScreen::Keep("vorn_text_masked.png");
    const float middle = ink.x + ink.width / 2;
    // Two pixels on either side of the middle are left out, so the exact place of the cut does not
    // matter.
    EXPECT_GT(TestScreen::CountPixels({ink.x, ink.y, middle - ink.x - 2, ink.height}, Lit), 20);
    EXPECT_EQ(TestScreen::CountPixels({middle + 2, ink.y, ink.XMax() - middle - 2, ink.height}, Lit), 0);
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

TEST_F(StudioGraphics, TheTextPropertyComparesWithTheTextShownAndAsksForRebuildsOnlyForAChange) {
    const StringTable table({{"a", "b"}});
    const auto text = AddWidget<VornText>(*canvas, {0, 0, 100, 30});
    world.Step();
    int rebuilds = 0;
    // Hooked up after the first step, so the rebuilds asked for when the text was created are not
    // counted.
    text->verticesDirtied = [&rebuilds] { ++rebuilds; };

    text->SetText("");
    EXPECT_EQ(rebuilds, 0);
    text->SetText("a");
    EXPECT_EQ(std::pair(text->GetText(), rebuilds), std::pair(std::string("b"), 1));
    // The text shown is "b", so the same key is looked up again.
    text->SetText("a");
    EXPECT_EQ(rebuilds, 2);
    // This equals the text shown, so nothing happens, although b was never given as a key.
    text->SetText("b");
    EXPECT_EQ(std::pair(text->GetText(), rebuilds), std::pair(std::string("b"), 2));
    text->SetText("missing");
    EXPECT_EQ(text->GetText(), "!!missing");

    // The default type shows the string as it is, even though the table has an entry for a.
    text->m_Type = VornText::TextType::Default;
    text->SetText("a");
    EXPECT_EQ(text->GetText(), "a");
    // A type that this build does not know keeps the text, but still asks for a rebuild.
    text->m_Type = static_cast<VornText::TextType>(7);
    text->SetText("c");
    text->SetText("d");
    // The missing key was the third rebuild, the plain a the fourth, and c and d the fifth and
    // sixth. One warning stands for both refused texts.
    EXPECT_EQ(std::pair(text->GetText(), rebuilds), std::pair(std::string("a"), 6));
    EXPECT_THAT(world.log.Warnings(), ElementsAre(testing::HasSubstr("the type 7")));
    world.SetGlobal("text", Box(text));
    // A nil from Lua arrives as an empty string, and it empties the text even under the unknown
    // type that kept c and d out.
    world.Eval("text.text = nil");
    EXPECT_EQ(std::pair(text->GetText(), rebuilds), std::pair(std::string(), 7));
}

TEST_F(StudioGraphics, ACopyShowsTheTextOfItsOriginalAndKeepsItsType) {
    // The second entry is there to catch a double lookup: a copy that took the shown b for a key
    // would show c.
    const StringTable table({{"a", "b"}, {"b", "c"}});
    const auto text = AddWidget<VornText>(*canvas, {0, 0, 100, 30});
    text->SetText("a");
    const auto plain = AddWidget<VornText>(*canvas, {0, 0, 100, 30});
    plain->m_Type = VornText::TextType::Default;
    plain->SetText("a");
    EXPECT_EQ(Instantiate(text->GetSceneObject())->GetComponent<VornText>()->GetText(), "b");
    const auto copy = Instantiate(plain->GetSceneObject())->GetComponent<VornText>();
    EXPECT_EQ(std::pair(copy->GetText(), copy->m_Type),
              std::pair(std::string("a"), VornText::TextType::Default));
}

TEST_F(StudioGraphics, WithoutAProviderAStaticTextShowsItsKey) {
    const auto text = AddWidget<VornText>(*canvas, {0, 0, 100, 30});
    // No table is registered here, so the key appears bare, without the marks that StringTable
    // puts on a missing one.
    text->SetText("title_key");
    EXPECT_EQ(text->GetText(), "title_key");
    EXPECT_EQ(Localization::GetLocale(), std::nullopt);
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

TEST_F(StudioGraphics, AScriptAddsAQuadWithItsCorners) {
    const auto text = AddWidget<VornText>(*canvas, {0, 0, 100, 30});
    const auto mesh = New<VertexList>();
    world.SetGlobal("text", Box(text));
    world.SetGlobal("mesh", Box(mesh));
    // The uv2 values are set in order to see them dropped, and uv1 is left alone because the call
    // fills it in. The x positions run from 1 to 4, so the vertex at index 2 has x 3.
    world.Eval(R"(
        local verts = {}
        for i = 1, 4 do
            local v = Engine.Vertex.New()
            v.position = Engine.Vector3(i, 0, 0)
            v.uv2 = Engine.Vector2(5, 5)
            verts[i] = v
        end
        text:AddUIVertexQuad(mesh, verts)
    )");
    ASSERT_EQ(mesh->Count(), 4);
    EXPECT_EQ(mesh->Vertices()[2].position, Vector3(3, 0, 0));
    EXPECT_EQ(mesh->Vertices()[3].uv1, Vector2(1, 0));
    // The corners and the glyph's own attributes, and nothing of the later coordinates.
    EXPECT_EQ(mesh->Vertices()[3].uv2, Vector2(0, 0));
    // The quad needs exactly its four vertices; an empty table raises a script error.
    EXPECT_THAT(world.ErrorOf("text:AddUIVertexQuad(mesh, {})"), testing::HasSubstr("four vertices"));
}

TEST(StudioLocale, IsWhatTheScriptsSay) {
    const GameWorld game;
    game.LaunchScript("I18N = {getLang = function() return 'ZH' end}");
    EXPECT_EQ(Localization::GetLocale(), std::string(Localization::LocaleZh));
    // The scripts are asked at each call, so taking the table away shows at once: no locale, and a
    // line in the log.
    game.Eval("I18N = nil");
    EXPECT_EQ(Localization::GetLocale(), std::nullopt);
    EXPECT_THAT(game.log.Lines(), testing::Contains(testing::HasSubstr("I18N.getLang not exists")));
}

}  // namespace
}  // namespace vorn
