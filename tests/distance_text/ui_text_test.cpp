/*
 * Draws distance-field texts on a canvas over a screen of 400 by 300 pixels and judges them by
 * colour: full white for the inside of glyphs, half tones for their edges, red for inline sprites.
 * Two tests set a plain text of the same size beside them as the measure. A change shows after
 * world.Step(), so the tests set, step and then count. The later tests work through Lua, where
 * globals such as `label` carry over from one chunk to the next, and end with a long run of odd
 * values that the frame must survive.
 */
#include "distance_text/ui_text.h"

#include "base/files.h"
#include "content/resources.h"
#include "distance_text/distance_material.h"
#include "distance_text/input_field.h"
#include "graphics/material.h"
#include "graphics/sprite.h"
#include "support/packed_source.h"
#include "support/script_world.h"
#include "support/test_input.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"
#include "uikit/events/event_system.h"

namespace vorn::distance_text {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};

// What a white text on black has drawn there: its ink, and the part of it on an edge, neither black nor
// white.
struct Ink {
    int inside = 0, edge = 0;

    // An area without ink gives 0 / 0, a NaN. Every ordered comparison with it is false, so an
    // empty area cannot pass as sharp.
    float EdgeToInk() const { return static_cast<float>(edge) / static_cast<float>(inside + edge); }
};

Ink InkIn(Rect area) {
    Ink ink;
    // The two counts do not overlap: 235 and up is inside, 21 to 234 is edge, and 20 or less is
    // background. Red sprites have no green and fall into neither.
    ink.inside = TestScreen::CountPixels(area, [](Color32 pixel) { return pixel.g >= 235; });
    ink.edge = TestScreen::CountPixels(area, [](Color32 pixel) { return pixel.g > 20 && pixel.g < 235; });
    return ink;
}

int RedIn(Rect area) {
    // The tolerance leaves out pixels that blend red with the background. That is why the tests
    // compare with the square of the size give or take a few rows.
    return TestScreen::CountPixels(area, [](Color32 pixel) { return IsNear(pixel, kRed, 40); });
}

Ref<SpriteSet> GemSet() {
    const auto texture = New<Texture2D>(4, 4);
    // Every pixel is solid, so the red counted on the screen is the area drawn.
    for (int at = 0; at < 16; ++at) texture->SetPixel32(at % 4, at / 4, kRed);
    const auto gem = New<Sprite>(*texture, Rect{0, 0, 4, 4});
    // Tags can address this sprite by its name as well as by its index 0.
    gem->SetName("gem");
    const auto set = New<SpriteSet>();
    set->sprites = {gem};
    return set;
}

class DistanceTextTest : public testing::Test {
protected:
    // Tests name Text as the type to get the plain counterpart with the same setup.
    template <class T = UIText>
    Ref<T> AddText(Rect area, int size, std::string shown) {
        const auto text = AddWidget<T>(*canvas, area);
        text->SetFontSize(size);
        text->SetText(std::move(shown));
        return text;
    }

    // A label made by a script on the canvas, `label` in Lua, with a sprite set of one red gem to give it.
    void MakeScriptLabel() {
        // The set refers to its sprite by path without the extension, so the image has to be
        // installed along with it.
        Install({{"Resources/Gem.png", SolidPng(4, 4, kRed)},
                 {"Resources/RichIcons.asset",
                  R"({"$type": "DistanceText.SpriteSet", "sprites": ["Resources/Gem"]})"}});
        // `label` is assigned without `local`, which makes it a global that the chunks of later
        // Eval calls can reach.
        world.Eval(R"(
            local canvas = Engine.SceneObject.Find("Canvas")
            local object = Engine.SceneObject.New("Label")
            object.transform:SetParent(canvas.transform, false)
            label = object:AddComponent(typeof(DistanceText.UIText))
            label.rectTransform.sizeDelta = Engine.Vector2(300, 80)
        )");
    }

    // Declared first, so the world exists before the screen and the canvas are made, and is
    // destroyed after them.
    ScriptWorld world;
    TestScreen screen{400, 300};
    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
};

TEST_F(DistanceTextTest, IsAsSharpAsThePlainTextAtTwelveAndAtNinetySixPixelsWithAnInlineIcon) {
    const Ref<SpriteSet> gems = GemSet();
    // Each distance text has its plain counterpart to the right, in an area of its own, so that
    // the two can be counted separately.
    AddText({0, 180, 250, 120}, 96, "Ag<sprite=0>")->SetSpriteSet(gems);
    AddText<Text>({250, 180, 150, 120}, 96, "Ag");
    AddText({0, 100, 200, 30}, 12, "Sharp at twelve<sprite=0>")->SetSpriteSet(gems);
    AddText<Text>({200, 100, 200, 30}, 12, "Sharp at twelve");
    world.Step();
    TestScreen::Keep("distance_text_sizes.png");

    // The icons are red, which counts as no ink.
    const Ink large = InkIn({0, 180, 250, 120}), plainLarge = InkIn({250, 180, 150, 120});
    ASSERT_GT(plainLarge.inside, 2000);
    EXPECT_NEAR(large.inside, plainLarge.inside, plainLarge.inside * 0.08);
    // An image of the glyph scaled up would blur its edge over several pixels; the field keeps it to one.
    EXPECT_LT(large.EdgeToInk(), plainLarge.EdgeToInk() * 1.5f);
    // The icon is a square of the font size, 9216 pixels here; the tolerance is worth eight rows
    // of it.
    EXPECT_NEAR(RedIn({0, 180, 250, 120}), 96 * 96, 96 * 8);

    const Ink small = InkIn({0, 100, 200, 30}), plainSmall = InkIn({200, 100, 200, 30});
    ASSERT_GT(plainSmall.inside + plainSmall.edge, 100);
    // At twelve pixels the strokes are so thin that much of a glyph is edge. Inside and edge are
    // therefore compared together, with a wide margin.
    EXPECT_NEAR(small.inside + small.edge, plainSmall.inside + plainSmall.edge,
                (plainSmall.inside + plainSmall.edge) * 0.3);
    // The sum alone would also accept a text that is grey throughout, so a good part of it has to
    // reach full white.
    EXPECT_GT(small.inside, plainSmall.inside / 3);
    EXPECT_NEAR(RedIn({0, 100, 200, 30}), 12 * 12, 12 * 4);
}

// An icon as high as the text fits in its line: the glyphs around it stand where the plain text's do, and
// the icon reaches from the line's ascent down towards its descent.
TEST_F(DistanceTextTest, AnInlineIconLeavesTheGlyphsWhereThePlainTextHasThem) {
    const auto plain = AddText<Text>({0, 0, 200, 300}, 72, "Hg");
    const auto text = AddText({200, 0, 200, 300}, 72, "Hg<sprite=0>");
    text->SetSpriteSet(GemSet());
    world.Step();
    // Half brightness puts the border of a glyph in the middle of its blended edge, which makes
    // the two kinds of text comparable to a pixel.
    const auto isInk = [](Color32 pixel) { return pixel.g >= 128; };
    const Rect plainInk = TestScreen::BoundsOf({0, 0, 200, 300}, isInk);
    const Rect ink = TestScreen::BoundsOf({200, 0, 200, 300}, isInk);
    ASSERT_GT(plainInk.height, 60);
    // The field's edge may round a pixel either way; the icon used to push the line down by 7% of its size.
    EXPECT_NEAR(ink.y, plainInk.y, 1);
    EXPECT_NEAR(ink.YMax(), plainInk.YMax(), 1);
    // The icon must not make its line higher, or the lines of a longer text would drift apart from
    // the plain one's.
    EXPECT_EQ(text->Generator().Lines()[0].height, plain->Generator().Lines()[0].height);

    const Rect icon =
        TestScreen::BoundsOf({200, 0, 200, 300}, [](Color32 pixel) { return IsNear(pixel, kRed, 40); });
    EXPECT_NEAR(icon.height, 72, 2);
    // The line starts at the top of the screen, so an icon that rose above the ascent would be cut
    // off there.
    EXPECT_LE(icon.YMax(), 300);
    // The lowest ink is the tail of the "g", and the icon may not hang below it.
    EXPECT_GE(icon.y, ink.y);
}

TEST_F(DistanceTextTest, DrawsInlineSpritesInASubMeshAndKeepsThePlainQuads) {
    const auto text = AddText({0, 200, 400, 100}, 48, "A <sprite=0>B<sprite name=\"gem\"><sprite=\"none\">");
    text->SetSpriteSet(GemSet());
    world.Step();

    // One quad for each 16-bit unit but U+0020, markup included, and blank where the sprites are.
    const std::u16string units = u"A <sprite=0>B<sprite name=\"gem\"><sprite=\"none\">";
    // The string has 47 units, two of them spaces, so 45 quads and 180 vertices are expected. The
    // space inside the second tag counts as one of the two.
    EXPECT_EQ(std::ssize(text->Generator().Vertices()),
              4 * (std::ssize(units) - std::ranges::count(units, u' ')));
    const std::vector<Ref<UISubMesh>> subMeshes = text->GetSceneObject().GetComponentsInChildren<UISubMesh>();
    ASSERT_EQ(subMeshes.size(), 1u);
    // Two quads of four vertices, for the tag by index and the tag by name; "none" matches no
    // sprite and adds none.
    EXPECT_EQ(subMeshes[0]->GetCanvasRenderer().GetMesh().Count(), 8);
    // Two squares as high as the text: a sprite that the set lacks leaves its place empty.
    EXPECT_NEAR(RedIn({0, 0, 400, 300}), 2 * 48 * 48, 48 * 8);
    EXPECT_EQ(InkIn({0, 0, 400, 300}).inside > 0, true);

    text->SetText("none left");
    world.Step();
    // The set is still assigned, but without a tag the sprites of the previous text must not
    // linger on the screen.
    EXPECT_EQ(RedIn({0, 0, 400, 300}), 0);
}

TEST_F(DistanceTextTest, ATemplateGivesATextItsSpriteSet) {
    // The prefab names the set by its path in m_spriteAsset, so loading it has to resolve a chain:
    // label, set, then image.
    Install({{"Resources/Gem.png", SolidPng(4, 4, kRed)},
             {"Resources/RichIcons.asset",
              R"({"$type": "DistanceText.SpriteSet", "sprites": ["Resources/Gem"]})"},
             {"Resources/IconLabel.prefab", R"({"components": {
                 "RectTransform": {"sizeDelta": [300, 80]},
                 "UIText": {"text": "<sprite=0>", "fontSize": 40, "m_spriteAsset": "Resources/RichIcons"}}})"}});
    // The copy made by Instantiate is not on the canvas until it gets its parent. Passing false
    // keeps its local placement instead of its place in the world.
    world.Eval(R"(
        local label = Engine.Object.Instantiate(Engine.Resources.Load("IconLabel"))
        label.transform:SetParent(Engine.SceneObject.Find("Canvas").transform, false)
    )");
    world.Step();
    EXPECT_NEAR(RedIn({0, 0, 400, 300}), 40 * 40, 40 * 6);
}

TEST_F(DistanceTextTest, TakesTheSpriteSetOfItsFirstSubMesh) {
    const auto text = AddText({0, 200, 400, 100}, 48, "<sprite=0>");
    const auto subMesh =
        RectTransform::Create("SubMesh", text->GetSceneObject())->GetSceneObject().AddComponent<UISubMesh>();
    // The set is given to the child only, and the text itself is never handed one.
    subMesh->spriteAsset = GemSet();
    world.Step();
    // The text reports the very same set, not an equal one.
    EXPECT_EQ(text->GetSpriteSet(), subMesh->spriteAsset);
    // At least 40 of the 48 columns of the sprite must be red.
    EXPECT_GT(RedIn({0, 0, 400, 300}), 48 * 40);
}

TEST_F(DistanceTextTest, TheMaterialOutlinesDilatesAndSoftensTheGlyphs) {
    const auto text = AddText({0, 150, 400, 150}, 96, "HI");
    world.Step();
    const Ink plain = InkIn({0, 0, 400, 300});

    // A material of the test's own on the same shader: changing the one that DistanceFieldMaterial
    // returns could reach other texts that use it.
    const auto material = New<Material>(*DistanceFieldMaterial()->GetShader());
    text->SetMaterial(material);
    // Set after the material was assigned, so the text has to follow later changes without being
    // told.
    material->SetFloat(PropertyId("_FaceDilate"), 0.3f);
    world.Step();
    const Ink dilated = InkIn({0, 0, 400, 300});
    EXPECT_GT(dilated.inside, plain.inside * 1.15);
    TestScreen::Keep("distance_text_dilated.png");

    // Each property goes back to 0 before the next is tried, so that every effect is measured
    // against the plain drawing alone.
    material->SetFloat(PropertyId("_FaceDilate"), 0);
    material->SetFloat(PropertyId("_OutlineWidth"), 0.4f);
    material->SetColor(PropertyId("_OutlineColor"), kRed.ToColor());
    world.Step();
    TestScreen::Keep("distance_text_outlined.png");
    EXPECT_GT(RedIn({0, 0, 400, 300}), plain.inside / 8);
    // The outline adds red around the glyphs and must leave their white inside nearly as it was.
    EXPECT_NEAR(InkIn({0, 0, 400, 300}).inside, plain.inside, plain.inside * 0.1);

    material->SetFloat(PropertyId("_OutlineWidth"), 0);
    material->SetFloat(PropertyId("_OutlineSoftness"), 0.5f);
    world.Step();
    TestScreen::Keep("distance_text_softened.png");
    // Softening spreads the step from white to black over more pixels, so it is the half tones
    // that multiply.
    EXPECT_GT(InkIn({0, 0, 400, 300}).edge, plain.edge * 3);
}

TEST_F(DistanceTextTest, AFallbackFontDrawsWhatTheFontLacksInASubMesh) {
    // Both fonts are read from the system's folders, so the machine that runs the test must have
    // them installed.
    Install({{"Resources/Chinese.ttc", ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")},
             {"Resources/Mono.ttf", ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf")}});
    const auto text = AddText({0, 150, 400, 150}, 48, "ab汉字");
    text->SetFont(Resources::Load<Font>("Mono"));
    text->SetFallbackFonts({Resources::Load<Font>("Chinese")});
    world.Step();
    const std::vector<Ref<UISubMesh>> subMeshes = text->GetSceneObject().GetComponentsInChildren<UISubMesh>();
    ASSERT_EQ(subMeshes.size(), 1u);
    // Only the two Chinese characters go to the sub-mesh, one quad of four vertices each; "ab"
    // stays with the text's own font.
    EXPECT_EQ(subMeshes[0]->GetCanvasRenderer().GetMesh().Count(), 8);
    // Glyph coordinates are valid for one font's texture only, so the sub-mesh has to draw from
    // the fallback's.
    EXPECT_EQ(subMeshes[0]->MainTexture(), Resources::Load<Font>("Chinese")->GetTexture());
    // Both fonts' glyphs are drawn, and the wide ones where the fallback font measured them.
    EXPECT_GT(InkIn({0, 150, 60, 150}).inside, 100);
    EXPECT_GT(InkIn({60, 150, 100, 150}).inside, 300);
    // Each Chinese glyph is as wide as the font size, 48, while "a" and "b" share the one advance
    // of a monospaced font.
    EXPECT_EQ(text->PreferredWidth(), 2 * Resources::Load<Font>("Mono")->Advance({U'a', 48}) + 2 * 48);
}

TEST_F(DistanceTextTest, AScriptMakesATextAndTypesIntoAnInputField) {
    MakeScriptLabel();
    world.Eval(R"(
        label.fontSize = 40
        label.spriteAsset = Engine.Resources.Load("RichIcons", typeof(DistanceText.SpriteSet))
        label.text = "<sprite=0> x"
    )");
    world.Step();
    // A full icon would be 1600 pixels; 1200 is enough to show that the script's set is in use.
    EXPECT_GT(RedIn({0, 0, 400, 300}), 40 * 30);
    EXPECT_EQ(world.Eval("return label.spriteAsset.spriteCount"), Box(1));
    // A generator that a script makes on its own has no set, which Lua sees as nil.
    EXPECT_EQ(world.Eval("return DistanceText.TextGenerator.New().spriteAsset"), Variant());
}

TEST_F(DistanceTextTest, BadSpriteTagsAndSetsAreHarmless) {
    // An empty value, a negative index, an index beyond 32 bits and an empty name. They are drawn
    // first with no set and then with one, since a lookup happens only when there is a set to
    // search.
    const auto text =
        AddText({0, 200, 400, 100}, 24, "<sprite=><sprite=-1><sprite=99999999999><sprite name=>");
    world.Step();
    text->SetSpriteSet(GemSet());
    world.Step();
    EXPECT_EQ(RedIn({0, 0, 400, 300}), 0);
    // The characters of a bad tag are not shown as text either.
    EXPECT_EQ(InkIn({0, 0, 400, 300}).inside, 0);

    // A scale that is no positive number draws the sprites at the text's size.
    for (const float scale : {std::nanf(""), -2.0f, 0.0f}) {
        text->GetSpriteSet()->scale = scale;
        text->SetText("<sprite=0>");
        world.Step();
        EXPECT_NEAR(RedIn({0, 0, 400, 300}), 24 * 24, 24 * 4) << scale;
        // Without this every round would set the same string again; the change to empty and back
        // has the text built anew with the next scale.
        text->SetText("");
        world.Step();
    }

    // The key is "sprite" where the set has "sprites". Packing refuses it, and the message has to
    // name both the file and the key.
    EXPECT_THAT(
        [] {
            PackWithScript({{"Assets/Icons.asset", R"({"$type": "DistanceText.SpriteSet", "sprite": []})"}});
        },
        testing::ThrowsMessage<Error>(
            testing::AllOf(testing::HasSubstr("Icons.asset"), testing::HasSubstr("sprite"))));
}

TEST_F(DistanceTextTest, ScriptsFindThePackageByItsNamespaceAndTheUITextByItsShortName) {
    // The prefix already contains the dot, so the two parts join to the full type name.
    EXPECT_EQ(world.Eval("return LuaBehaviour.engineTextNameSpaceDotName .. LuaBehaviour.engineTextName"),
              Box("DistanceText.UIText"));
    EXPECT_EQ(world.Eval("return LuaBehaviour.engineTextAssembly == LuaBehaviour.engineTextNameSpaceName"),
              Box(true));
    // A short name is looked up in more than one namespace: "Text" is found among the engine's own
    // controls and the other two in this package.
    for (const auto& [name, type] : {std::pair{"UIText", "DistanceText.UIText"},
                                     {"TextMesh", "DistanceText.TextMesh"},
                                     {"Text", "Engine.UI.Text"}}) {
        EXPECT_EQ(
            world.Eval(fmt::format("return LuaBehaviour.GetTypeInternal('{}') == typeof({})", name, type)),
            Box(true))
            << name;
    }
    // An unknown name gives nil and raises no error.
    EXPECT_EQ(world.Eval("return LuaBehaviour.GetTypeInternal('NoSuchText')"), Variant());
}

// Whatever a script gives these classes, the frame goes on.
TEST_F(DistanceTextTest, ScriptsCannotBreakTheTextsWithOddValues) {
    MakeScriptLabel();
    // The camera stands ten units in front of the mesh, so that the mesh is really drawn with each
    // odd value. `set` is the asset shared by the mesh and the label, which lets one bad scale
    // reach both.
    world.Eval(R"(
        Engine.SceneObject.New("Camera"):AddComponent(typeof(Engine.Camera)).transform.position = Engine.Vector3(0, 0, -10)
        mesh = Engine.SceneObject.New("Mesh"):AddComponent(typeof(DistanceText.TextMesh))
        set = Engine.Resources.Load("RichIcons")
    )");
    // The order matters, because each chunk meets the state that the ones before it left. The
    // child destroyed in the middle is the sub-mesh for the sprite, and the next text needs one
    // again. In Lua 0/0 is NaN and 1/0 is infinity. The last chunks use the mesh after its object
    // was destroyed.
    for (const char* chunk : {"label.spriteAsset = set",
                              "label.text = 'a<sprite=0>b'",
                              "label.fontSize = 0",
                              "label.fontSize = -40",
                              "label.fontSize = 0/0",
                              "label.fontSize = 1e12",
                              "label.fontSize = 3000",
                              "label.fontSize = 2000000000",
                              "label.fontSize = 20",
                              "label.text = string.rep('<sprite=0>', 20000)",
                              "label.text = string.rep('xy ', 30000)",
                              "label.text = '<sprite=' .. string.rep('9', 400) .. '>'",
                              "label.text = '\\0\\255\\254<sprite'",
                              "label.text = 'a<sprite=0>b'",
                              "Engine.Object.Destroy(label.transform:GetChild(0).gameObject)",
                              "label.text = 'b<sprite=0>a'",
                              "set.scale = 1/0",
                              "set.scale = 1e30",
                              "set.scale = 1e-30",
                              "label.lineSpacing = -1e30",
                              "label.lineSpacing = 1e30",
                              "set.scale = 1",
                              "label.lineSpacing = 1",
                              "mesh.spriteAsset = set",
                              "mesh.text = '<sprite=0>ab'",
                              "mesh.fontSize = 2000000000",
                              "mesh.characterSize = 1e30",
                              "set.scale = 1e30",
                              "set.sprites = {}",
                              "label.text = '<sprite=0>'",
                              "label.fallbackFonts = {label.font, label.font}",
                              "label.lineSpacing = 0/0",
                              "label.lineSpacing = -1e30",
                              "mesh.characterSize = 0",
                              "mesh.characterSize = -1",
                              "mesh.characterSize = 1/0",
                              "mesh.characterSize = 0/0",
                              "mesh.rectSize = Engine.Vector2(-5, -5)",
                              "mesh.rectSize = Engine.Vector2(1e30, 1e-30)",
                              "mesh.fontSize = -7",
                              "mesh.fontSize = 100000",
                              "mesh.fallbackFonts = {}",
                              "mesh:ForceMeshUpdate()",
                              "return mesh.preferredSize",
                              "return set:GetSprite(-1)",
                              "return set:GetSprite(2^40)",
                              "return set:GetSpriteIndex('')",
                              "Engine.Object.Destroy(mesh.gameObject)",
                              "mesh.text = 'gone'",
                              "return mesh.preferredSize"}) {
        // The error is deliberately not looked at: a value may be refused or accepted, as long as
        // the step after it completes.
        world.ErrorOf(chunk);
        world.Step();
    }
    // The label must still hold the set it was given at the start, after all the values in
    // between.
    EXPECT_EQ(world.Eval("return label.spriteAsset == set"), Box(true));
    // Once sensible values come back, so does the text, and a sub-mesh in place of the one destroyed.
    canvas->GetSceneObject().GetComponentsInChildren<UIText>().front()->SetSpriteSet(GemSet());
    // Restores what the odd values changed on the label: the size, the fallback fonts and the line
    // spacing, the last of which was left at -1e30.
    world.Eval(
        "label.fontSize = 40; label.fallbackFonts = {}; label.lineSpacing = 1; label.text = 'Hi<sprite=0>'");
    world.Step();
    EXPECT_GT(InkIn({0, 0, 400, 300}).inside, 100);
    // At size 40 the icon covers about 1600 pixels again, which also shows that the new set's
    // scale is in force.
    EXPECT_NEAR(RedIn({0, 0, 400, 300}), 40 * 40, 40 * 6);
}

}  // namespace
}  // namespace vorn::distance_text
