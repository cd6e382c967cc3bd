/*
 * Builds tag records from raw tag strings and checks what was parsed out of them. The record tests
 * go through Lua: the fixture hands over the tag and the text size as globals, constructs the
 * record in a script and compares one expression as a string, so numbers, booleans and nil fit in
 * one table. The last test calls the plain-text variant straight from C++ and reads the script
 * world only for its log.
 */
#include "ui/richtext/tag_data.h"

#include <gmock/gmock.h>

#include "support/script_world.h"

namespace vorn {
namespace {

using testing::HasSubstr;

class TagRecords : public testing::Test {
protected:
    // The expression is pasted into the chunk inside tostring(), so it must be one Lua expression
    // over the local named tag. A field that is not there comes back as the string "nil".
    std::string Read(std::string_view tag, std::string_view expression, int size = 24) const {
        world.SetGlobal("param", std::string(tag));
        world.SetGlobal("size", size);
        return world
            .Eval(fmt::format("local tag = GameApp.EmojiText.TagData.New(param, size) return tostring({})",
                              expression))
            .ToString();
    }

    ScriptWorld world;
};

TEST_F(TagRecords, TheGrammarKeepsTheFirstValueOfAKeyAndIgnoresPiecesWithoutAnEqualsSign) {
    struct Case {
        const char* tag;
        const char* expression;
        const char* value;
    };
    // Keys and values are taken as written: ' type' keeps its blank, 'a=b' ends at the second
    // equals sign, and 'True' does not count as 'true'. Lengths leave out white space, so ' a\tb '
    // has 2.
    const Case cases[] = {
        {"<t=icon,id=3,id=4>", "tag.Id", "3"},
        {"<t=icon,id=3,id=4>", "tag.Size.x .. 'x' .. tag.Size.y", "36x36"},
        {"<t=icon>", "tag.Id", "-1"},
        {"<t=icon,lone,content=>", "tag.Content .. '|' .. tag.PropDict.Count", "|2"},
        {"<t=icon, type=a=b>", "tag.PropDict:get_Item(' type')", "a"},
        {"<t=icon,type=x>", "tag.Type .. tostring(tag.Text)", "xnil"},
        {"<t=button>", "tag.PopulateText .. tag.Size.x .. 'x' .. tag.Size.y", "<quad Size=20, Width=2>40x20"},
        {"<t=link,text=Bob>", "tag.PopulateText", "<color=#>Bob</color>"},
        {"<t=link,text= a\tb >", "tag.HostLength .. ',' .. tag.EndIndex", "2,2"},
        {"<t=link,text= >", "tag.HostLength", "0"},
        {"<t=link,text=a,u=true,ucolor=ff0000>", "tostring(tag.HasUnderline) .. tag.UnderlineColor",
         "true#ff0000"},
        {"<t=link,text=a,u=True>", "tag.HasUnderline", "false"},
        {"<t=link,text=a>", "tag.UnderlineColor", "nil"},
        {"<t=link,uheight=2.5>", "tag.UnderlineHeight", "2.5"},
        {"<t=link,uheight=thick>", "tag.UnderlineHeight", "1"},
        {"<t=spark>", "tag.PopulateText", "nil"},
        {"<t=spark>", "tag.UseQuad", "true"},
    };
    // Comparing through string_view matches characters, not pointers. Only the button row is read
    // at size 20, where a quad of width 2 becomes 40 by 20.
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.tag, c.expression, c.tag == std::string_view("<t=button>") ? 20 : 24), c.value)
            << c.tag << " " << c.expression;
    }
}

TEST_F(TagRecords, AnIdThatIsNotANumberFailsWhenRead) {
    EXPECT_THAT(world.ErrorOf("return GameApp.EmojiText.TagData.New('<t=icon,id=x>', 24).Id"),
                HasSubstr("id"));
}

TEST_F(TagRecords, APlacementDropsAnObjectTallerThanTheTextToCentreItOnTheLine) {
    // The results go into Lua globals because locals would end with this chunk. BoundList is nil
    // until a first bound is added, while clearing leaves an empty list.
    world.Eval(R"(
        local tag = GameApp.EmojiText.TagData.New('<t=icon>', 24)
        tag:SetStartPosition(Engine.Vector3(10, 20, 1))
        tag:AddBound(Engine.Vector4(1, 2, 3, 4))
        tag:AddBound(Engine.Vector4(5, 6, 7, 8))
        placed = tag.StartPosition.y .. ',' .. tag.BoundList.Count
        tag:ClearBound()
        cleared = tag.BoundList.Count
        none = GameApp.EmojiText.TagData.New('<t=icon>', 24).BoundList
    )");
    EXPECT_EQ(world.Eval("return placed").ToString(), "12,2");
    EXPECT_EQ(world.Eval("return cleared").As<int>(), 0);
    EXPECT_TRUE(world.Eval("return none").IsNil());
}

TEST(PureTagRecords, ALinkShowsItsTextInQuotesAndAnyOtherTagAsWritten) {
    const ScriptWorld world;
    EXPECT_EQ(PureTagData::GetParsedText("a<t=link,text=Bob>b<t=icon,id=1>"), "a\"Bob\"b<t=icon,id=1>");
    // Three letters and two quotes make 5.
    EXPECT_EQ(PureTagData("<t=link,text=Bob>", 20).Length, 5);
    EXPECT_EQ(PureTagData("<t=link>", 20).PopulateText, "\"\"");
    EXPECT_EQ(PureTagData::GetParsedText(""), "");
    EXPECT_THAT(world.log.Lines(), testing::Contains("\"Bob\""));
}

}  // namespace
}  // namespace vorn
