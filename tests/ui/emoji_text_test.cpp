/*
 * Checks how a rich text turns its icon, emoji, button and link tags into two things: a string
 * with placeholder markup to draw, and scene objects laid over the glyphs. In the first fixture
 * Lua callbacks append objects and their tags to a table, from which the tests read sizes,
 * positions and glyph indices. The world must be stepped after a text is set before its objects
 * can be looked for, and emptying the text sends them back to pools for later tags to reuse. The
 * second fixture runs the game's managers in Chinese, where spaces become non-breaking, and also
 * covers TextHelper.
 */
#include "ui/richtext/emoji_text.h"

#include <gmock/gmock.h>

#include "resources/pool.h"
#include "scene/cloning.h"
#include "support/game_world.h"
#include "support/script_world.h"
#include "support/test_input.h"
#include "support/test_screen.h"
#include "support/widgets.h"
#include "ui/richtext/text_helper.h"
#include "uikit/canvas/canvas.h"
#include "uikit/controls/button.h"
#include "uikit/drawing/raw_image.h"
#include "uikit/events/raycaster.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A threshold at half brightness lets the softened edges of glyphs count as well.
bool White(Color32 pixel) {
    return pixel.r > 128 && pixel.g > 128 && pixel.b > 128;
}

// Low limits on green and blue keep white glyphs out, so this finds only the icons painted by the
// script and red link text.
bool Red(Color32 pixel) {
    return pixel.r > 200 && pixel.g < 50 && pixel.b < 50;
}

// A screen of 300 by 200 with a canvas over it, and a rich text whose objects Lua keeps in `made`.
class EmojiTexts : public testing::Test {
protected:
    // The raycaster lets taps reach the buttons. The tables made and clicks are Lua globals, so
    // that later Eval calls can read and reset them. Each link listener closes over its own tag,
    // which makes clicks tell whose handler ran.
    EmojiTexts() {
        canvas->GetSceneObject().AddComponent<GraphicRaycaster>();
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
    // The index counts from 1, as the Lua table does. Tests compare the addresses of the results
    // to see whether a pooled object came back.
    RectTransform& MadeRect(int index) const {
        return *RectTransform::Of(
            *world.Eval(fmt::format("return made[{}].go", index)).As<Ref<SceneObject>>());
    }
    // The bottom left corner of glyph k among those the text draws.
    Vector2 GlyphCorner(int k) const {
        // A glyph has four vertices, clockwise from its top left. Corner 0 therefore gives the
        // left edge and corner 3 the bottom. Placeholders have a quad too, so after Hello the
        // icon's is number 5.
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
    // Kind, id and start index run together: icon, then 3, then 5 for the five glyphs of Hello.
    EXPECT_EQ(world.Eval("return made[1].kind .. made[1].tag.Id .. made[1].tag.StartIndex").ToString(),
              "icon35");
    RectTransform& icon = MadeRect(1);
    EXPECT_EQ(&icon.Parent()->GetSceneObject(), &text->GetSceneObject());
    // The placeholder's width factor times the font size, 1.5 * 24, gives the side of 36.
    EXPECT_EQ(icon.SizeDelta(), Vector2(36, 36));
    // Measured from the text's bottom left corner; the text's pivot is its centre.
    const Vector2 placeholder = GlyphCorner(5) + Vector2(140, 80);
    EXPECT_NEAR(icon.AnchoredPosition().x, placeholder.x, 1e-3);
    EXPECT_NEAR(icon.AnchoredPosition().y, placeholder.y - 8, 1e-3);
    // The placeholder draws nothing, and the script's red icon stands where the text put it.
    const Vector2 onScreen = placeholder + Vector2(10, 20 - 8);
    EXPECT_EQ(TestScreen::BoundsOf({0, 0, 300, 200}, Red), (Rect{onScreen.x, onScreen.y, 36, 36}));
    // Vertex 4 * 4 + 1 is the top right corner of the fifth glyph, the o. Adding 140 moves from
    // the text's centre to its left edge, and 10 from there to the screen's. White to the right of
    // this would mean that the placeholder was drawn.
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
    // A key is the number of quads drawn before the tag. In the first case a and b give 2 and the
    // space none. The link's text xy fills 0 and 1, so the icon after it gets 2, while a button is
    // one glyph itself. Unknown markup is drawn letter by letter, six for the tag and one for the
    // a, and an emoji outside the basic plane counts twice.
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
        // Emptied for each case, so that the count and the indices from 1 belong to this text
        // alone.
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

TEST_F(EmojiTexts, ALinkOverTwoLinesGivesTwoClickableObjectsThatTheEmptyTextTakesBack) {
    text->SetFontSize(20);
    // A width of 120 at font size 20 is too narrow for the sentence, so the link breaks and needs
    // one object for each line.
    text->GetRectTransform().SetSizeDelta({120, 160});
    Show("Read the <t=link,text=long words here,color=ff0000,u=true,ucolor=0000ff,uheight=2> now");
    TestScreen::Keep("emoji_text_link.png");

    ASSERT_EQ(Made(), 2);
    // Lua's "and" yields the count only if both rows hold the very same tag object; the 2 is one
    // bound for each line.
    EXPECT_EQ(world.Eval("return made[1].tag == made[2].tag and made[1].tag.BoundList.Count").As<int>(), 2);
    RectTransform& first = MadeRect(1);
    RectTransform& second = MadeRect(2);
    // The y axis points up, so the piece on the first line has the greater y.
    EXPECT_GT(first.AnchoredPosition().y, second.AnchoredPosition().y + 10);
    EXPECT_GT(first.SizeDelta().x, 10);
    // The link's glyphs are red, and its underline blue, two high, under each line.
    EXPECT_GT(TestScreen::CountPixels({0, 0, 300, 200}, Red), 30);
    const auto underline = first.GetSceneObject().FindChild("underline");
    ASSERT_TRUE(underline);
    EXPECT_EQ(underline->GetComponent<RawImage>()->GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(RectTransform::Of(*underline)->GetRect().height, 2);

    // The callback ran once for each piece, so each button has a listener of its own, and both
    // report the whole link's text.
    TestInput::Tap(first.GetSceneObject());
    TestInput::Tap(second.GetSceneObject());
    EXPECT_EQ(world.Eval("return table.concat(clicks, '|')").ToString(), "long words here|long words here");

    Show("");
    // The pieces are moved under the pool's object and not destroyed, which keeps first and second
    // valid for the checks below.
    EXPECT_EQ(first.Parent()->GetSceneObject().Name(), "EMOJI_LINK");
    EXPECT_EQ(second.Parent()->GetSceneObject().Name(), "EMOJI_LINK");
    // A link taken again from the pool has lost the listener of the tag before.
    const auto button = first.GetSceneObject().GetComponent<Button>();
    world.Eval("clicks = {}");
    button->onClick->Invoke();
    EXPECT_EQ(world.Eval("return #clicks").As<int>(), 0);
    EXPECT_THAT(world.log.Warnings(), IsEmpty());
}

TEST_F(EmojiTexts, WithoutALinkCallbackTheLinkIsPlacedWithItsHotAreaOff) {
    world.Eval("text.onCreateLink = nil");
    Show("<t=link,text=ab>");
    const auto links = text->GetSceneObject().GetComponentsInChildren<Button>();
    ASSERT_EQ(links.size(), 1u);
    // A button takes touches through its target graphic; with that disabled, the link is drawn but
    // can't be pressed.
    EXPECT_FALSE(links[0]->TargetGraphic()->Enabled());
    // The tag does not ask for an underline with u=true, so the piece has no such child.
    EXPECT_FALSE(links[0]->GetSceneObject().FindChild("underline"));
}

TEST_F(EmojiTexts, ButtonsGoBackWithoutTheirListenersSoAReusedOneRunsNoOtherTagsHandler) {
    // Replaces the fixture's button callback, which adds no listener, by one that records the id
    // of the tag it was made for.
    world.Eval(R"(
        text.onCreateButton = function(go, tag)
            go:GetComponent(typeof(Engine.UI.Button)).onClick:AddListener(function()
                clicks[#clicks + 1] = tag.Id
            end)
            made[#made + 1] = {go = go, tag = tag}
        end
    )");
    text->SetFontSize(20);
    Show("<t=button,id=1>");
    ASSERT_EQ(Made(), 1);
    RectTransform& button = MadeRect(1);
    // The button's width factor is 2: at font size 20 that makes 40 by 20.
    EXPECT_EQ(button.SizeDelta(), Vector2(40, 20));
    EXPECT_EQ(text->GetText(), "<quad Size=20, Width=2>");
    Show("<t=button,id=2>");
    ASSERT_EQ(Made(), 2);
    // The same address shows that the second tag was given the first one's object. A listener left
    // over from id 1 would add a 1 to the clicks.
    EXPECT_EQ(&MadeRect(2), &button);
    TestInput::Tap(button.GetSceneObject());
    EXPECT_EQ(world.Eval("return table.concat(clicks, '|')").ToString(), "2");
}

TEST_F(EmojiTexts, AnUnknownTagShowsNothingAndIsSkippedAndAZeroWidthLinkLeavesItsKeyToTheNext) {
    Show("a<t=spark,id=1>b<t=link,text= ><t=icon,id=2>");
    // The unknown tag leaves no trace in the string. The link keeps its colour markup around a
    // single space, but a space draws no glyph to lay an object over.
    EXPECT_EQ(text->GetText(), "ab<color=#> </color><quad Size=14 Width=1.5>");
    ASSERT_EQ(Made(), 1);
    // Id 2 times 10 plus start index 2. The glyphs a and b take 0 and 1, and the icon gets the 2
    // that the link could not use.
    EXPECT_EQ(world.Eval("return made[1].tag.Id * 10 + made[1].tag.StartIndex").As<int>(), 22);
    EXPECT_THAT(world.log.Warnings(), ElementsAre(HasSubstr("Create Tag Invalid <t=spark,id=1>"),
                                                  HasSubstr("Create Tag Invalid <t=link,text= >")));
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

TEST_F(EmojiTexts, ObjectsStandOverTheirGlyphsOnAStretchedText) {
    const Ref<RectTransform> rect = text->GetRectTransform();
    rect->SetAnchors({0, 0}, {1, 1});
    // These offsets give the same 280 by 160 rectangle as before, but with stretched anchors the
    // size delta is (-20, -40). Placement that took the size delta for the size would go wrong
    // here, so the expected point uses the rectangle itself.
    rect->SetOffsets({10, 20}, {-10, -20});
    text->SetFontSize(24);
    Show("Hello<t=icon,id=3>");
    ASSERT_EQ(Made(), 1);
    const Vector2 placeholder = GlyphCorner(5) + rect->GetRect().Size() * 0.5f;
    EXPECT_NEAR(MadeRect(1).AnchoredPosition().x, placeholder.x, 1e-3);
    EXPECT_NEAR(MadeRect(1).AnchoredPosition().y, placeholder.y - 8, 1e-3);
}

TEST_F(EmojiTexts, BadInputDrawsWhatItCanAndLeavesNothingBehind) {
    std::string huge;
    for (int i = 0; i < 20000; ++i) huge += "abcd ";
    // In turn: bytes that are not valid UTF-8, unbalanced markup with an unknown colour, an
    // emoji's bytes split by a tag, a text of 100000 characters before its icon, and a link colour
    // that is not hexadecimal.
    const std::string cases[] = {
        "\xff\xfe<t=icon>\xc3",     "<b>unclosed <t=icon,id=x> </i></b></b><color=nope>",
        "\xF0\x9F<t=icon>\x98\x80", huge + "<t=icon>",
        "<t=link,text=a,color=zz>",
    };
    // The table made is not emptied in between, so the count below is the sum over all five texts.
    for (const std::string& shown : cases) Show(shown);
    // Only the last one's tags stay shown; the others went back.
    EXPECT_EQ(Made(), 4);
    Show("");
    EXPECT_EQ(text->GetSceneObject().GetTransform().ChildCount(), 0);
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

TEST_F(EmojiTexts, ChangingTheFontSizeMakesTheTagsAgainAtTheNewSize) {
    text->SetFontSize(20);
    Show("<t=icon>");
    text->SetFontSize(40);
    world.Step(3);
    // No text is set after the new size, so the second entry comes from the size change alone. Its
    // side is 40 * 1.5 = 60.
    ASSERT_EQ(Made(), 2);
    EXPECT_EQ(MadeRect(2).SizeDelta(), Vector2(60, 60));
    EXPECT_EQ(text->GetText(), "<quad Size=40 Width=1.5>");
}

TEST_F(EmojiTexts, TheParsedTextAndTheVisibleLengthNeedNoComponent) {
    // Without a component there is no font size, hence the placeholder's size of 0. The start
    // indices here are offsets into the parsed string, not glyph counts: 2 for ab, 15 for the
    // opening colour markup, 3 for Ann, 8 for the closing markup and 1 for c put the icon at 29. A
    // nil text gives nil back, yet the callback still runs, with an empty list.
    world.Eval(R"(
        local list
        parsed = GameApp.EmojiText.EmojiText.GetParsedText('ab<t=link,text=Ann,color=00ff00>c<t=icon>',
            function(tags) list = tags end)
        starts = list[0].StartIndex .. ',' .. list[1].StartIndex
        empty = GameApp.EmojiText.EmojiText.GetParsedText(nil, function(tags) count = tags.Count end)
    )");
    EXPECT_EQ(world.Eval("return parsed").ToString(), "ab<color=#00ff00>Ann</color>c<quad Size=0 Width=1.5>");
    EXPECT_EQ(world.Eval("return starts").ToString(), "2,29");
    EXPECT_EQ(world.Eval("return tostring(empty) .. count").ToString(), "nil0");
    // Counted are a, b, the non-breaking space and the form feed; the plain space, the tab and the
    // ideographic space are not.
    EXPECT_EQ(
        world.Eval("return GameApp.EmojiText.EmojiText.GetMeshedTextLength('a b\\t\\u{3000}\\u{A0}\\f')")
            .As<int>(),
        4);
}

TEST_F(EmojiTexts, ACopyOfATextKeepsItsTags) {
    text->SetText("<t=icon,id=9>");
    const Ref<SceneObject> copy = Instantiate(text->GetSceneObject(), Ref(&canvas->GetTransform()));
    const Ref<EmojiText> copied = copy->GetComponent<EmojiText>();
    Ref<TagData> made;
    // Set on the copy before the first step, so the variable can only be filled by a tag that the
    // copy made from its own text.
    copied->onCreateIcon = [&](const Ref<SceneObject>&, const Ref<TagData>& tag) { made = tag; };
    world.Step(3);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Id(), 9);
}

// With the game's managers, whose language is Chinese.
class RichTextsInTheGame : public testing::Test {
protected:
    RichTextsInTheGame() {
        game.LaunchScript(R"(
            I18N = {getLang = function() return 'ZH' end}
            function GetStringByName(name) return ({title = 'Big Castle'})[name] end
        )");
        canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    }

    GameWorld game;
    TestScreen screen{200, 100};
    Ref<Canvas> canvas;
};

TEST_F(RichTextsInTheGame, InChineseSpacesDoNotBreakTheLineAndCountAsGlyphs) {
    const auto text = AddWidget<EmojiText>(*canvas, {0, 0, 200, 100});
    Ref<TagData> made;
    text->onCreateIcon = [&](const Ref<SceneObject>&, const Ref<TagData>& tag) { made = tag; };
    text->SetText("a b<t=icon>");
    game.Step(3);
    EXPECT_EQ(text->GetText(), "a\u00A0b<quad Size=14 Width=1.5>");
    ASSERT_TRUE(made);
    // The non-breaking space is drawn as a glyph, so a, space and b make 3. With plain spaces the
    // same text gives 2.
    EXPECT_EQ(made->StartIndex, 3);
}

TEST_F(RichTextsInTheGame, ATextHelperGivesItsTextTheLocalisedStringAndKeepsItFromBreaking) {
    const auto text = AddWidget<Text>(*canvas, {0, 0, 200, 100});
    text->SetText("one two");
    // Without a name it shows what the game has for none.
    text->GetSceneObject().AddComponent<TextHelper>();
    EXPECT_EQ(text->GetText(), "!!");

    const auto other = AddWidget<Text>(*canvas, {0, 0, 200, 100});
    other->SetText("one two");
    // Switched off before the helper is added, so that the helper does not act until its two
    // fields are set. The one above had no such delay and took effect as it was added.
    other->GetSceneObject().SetActive(false);
    const auto keeping = other->GetSceneObject().AddComponent<TextHelper>();
    keeping->isNoBreakingSpace = true;
    keeping->textName = "title";
    other->GetSceneObject().SetActive(true);
    EXPECT_EQ(other->GetText(), "Big\u00A0Castle");
    // The helper goes on working after it wakes: a text set later has its spaces replaced as well.
    other->SetText("a b c");
    EXPECT_EQ(other->GetText(), "a\u00A0b\u00A0c");
}

}  // namespace
}  // namespace vorn
