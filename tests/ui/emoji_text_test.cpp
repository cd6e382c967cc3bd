#include "ui/richtext/emoji_text.h"

#include <gmock/gmock.h>

#include "resources/pool.h"
#include "support/script_world.h"
#include "support/test_input.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "uikit/canvas/canvas.h"
#include "uikit/controls/button.h"
#include "uikit/drawing/raw_image.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

bool White(Color32 pixel) {
    return pixel.r > 128 && pixel.g > 128 && pixel.b > 128;
}

bool Red(Color32 pixel) {
    return pixel.r > 200 && pixel.g < 50 && pixel.b < 50;
}

// A screen of 300 by 200 with a canvas over it, and a rich text whose objects Lua keeps in `made`.
class EmojiTexts : public testing::Test {
protected:
    EmojiTexts() {
        world.SetGlobal("text", Box(text));
        world.Eval(R"(
            made, clicks = {}, {}
            local function keep(kind)
                return function(go, tag)
                    made[#made + 1] = {kind = kind, go = go, tag = tag}
                end
            end
            text.onCreateIcon = function(go, tag)
                go:GetComponent(typeof(Engine.UI.Image)).color = Engine.Color(1, 0, 0, 1)
                made[#made + 1] = {kind = 'icon', go = go, tag = tag}
            end
            text.onCreateEmoji = keep('emoji')
            text.onCreateButton = keep('button')
            text.onCreateLink = function(go, tag)
                made[#made + 1] = {kind = 'link', go = go, tag = tag}
                go:GetComponent(typeof(Engine.UI.Button)).onClick:AddListener(function()
                    clicks[#clicks + 1] = tag.Text
                end)
            end
        )");
    }

    // Objects appear one to two frames after the text.
    void Show(std::string_view shown) {
        text->SetText(std::string(shown));
        world.Step(3);
    }
    int Made() const { return world.Eval("return #made").As<int>(); }
    RectTransform& MadeRect(int index) const {
        return *RectTransform::Of(
            *world.Eval(fmt::format("return made[{}].go", index)).As<Ref<SceneObject>>());
    }
    // The bottom left corner of glyph k among those the text draws.
    Vector2 GlyphCorner(int k) const {
        const std::span<const Vertex> corners =
            text->GetCanvasRenderer().GetMesh().Vertices().subspan(4 * k, 4);
        return {corners[0].position.x, corners[3].position.y};
    }

    ScriptWorld world;
    TestScreen screen{300, 200};
    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    Ref<EmojiText> text = AddWidget<EmojiText>(*canvas, {10, 20, 280, 160});
};

TEST_F(EmojiTexts, AnIconAfterFiveCharactersGetsAnObjectOneAndAHalfTimesTheSizeDroppedToCentreOnTheLine) {
    text->SetFontSize(24);
    Show("Hello<t=icon,id=3>");
    TestScreen::Keep("emoji_text_icon.png");

    EXPECT_EQ(text->GetText(), "Hello<quad Size=24 Width=1.5>");
    ASSERT_EQ(Made(), 1);
    EXPECT_EQ(world.Eval("return made[1].kind .. made[1].tag.Id .. made[1].tag.StartIndex").ToString(),
              "icon35");
    RectTransform& icon = MadeRect(1);
    EXPECT_EQ(&icon.Parent()->GetSceneObject(), &text->GetSceneObject());
    EXPECT_EQ(icon.SizeDelta(), Vector2(36, 36));
    // Measured from the text's bottom left corner; the text's pivot is its centre.
    const Vector2 placeholder = GlyphCorner(5) + Vector2(140, 80);
    EXPECT_NEAR(icon.AnchoredPosition().x, placeholder.x, 1e-3);
    EXPECT_NEAR(icon.AnchoredPosition().y, placeholder.y - 8, 1e-3);
    // The placeholder draws nothing, and the script's red icon stands where the text put it.
    const Vector2 onScreen = placeholder + Vector2(10, 20 - 8);
    EXPECT_EQ(TestScreen::BoundsOf({0, 0, 300, 200}, Red), (Rect{onScreen.x, onScreen.y, 36, 36}));
    const float right = text->GetCanvasRenderer().GetMesh().Vertices()[4 * 4 + 1].position.x + 140 + 10;
    EXPECT_GT(TestScreen::CountPixels({0, 0, right, 200}, White), 100);
    EXPECT_EQ(TestScreen::CountPixels({right + 1, 0, 300 - right - 1, 200}, White), 0);
    EXPECT_THAT(world.log.Warnings(), IsEmpty());
}

TEST_F(EmojiTexts, KeysCountTheGlyphsDrawnAndNotSpacesMarkupOrTheTagsThemselves) {
    struct Case {
        const char* text;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"a b<t=icon>", {2}},
        {"<color=red>ab</color><t=emoji>", {2}},
        {"<t=link,text=xy><t=icon>", {0, 2}},
        {"<t=button>x<t=icon>", {0, 2}},
        // The toolkit draws what is not its markup, so those glyphs count.
        {"<nope>a<t=icon>", {7}},
        {"\t\r\n\v\x0F\u3000a<t=icon>", {1}},
        {"\u00A0<t=icon>", {1}},
        {"\U0001F600<t=icon>", {2}},
    };
    for (const Case& c : cases) {
        world.Eval("made = {}");
        Show(c.text);
        const int made = Made();
        std::vector<int> keys;
        for (int index = 1; index <= made; ++index) {
            keys.push_back(world.Eval(fmt::format("return made[{}].tag.StartIndex", index)).As<int>());
        }
        EXPECT_EQ(keys, c.keys) << c.text;
    }
}

}  // namespace
}  // namespace vorn
