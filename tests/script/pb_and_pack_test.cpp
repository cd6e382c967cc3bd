/*
 * Checks the native Lua modules pb and pack. The Pb fixture writes two .proto files, has the
 * protoc tool compile them to a descriptor set and loads that set into the module. protoc then
 * serves as the independent judge: it decodes what pb.encode wrote and encodes what pb.decode
 * reads, both against the same kHeroText. The pack test needs no outside tool and compares bytes,
 * sizes and positions directly.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "script/modules/native_modules.h"
#include "support/script_world.h"

namespace vorn {
namespace {

using testing::HasSubstr;

// This part is proto2 because it brings what the proto3 message does not declare: a required
// field, whose absence must raise an error, and a default of 5 that a reader sees when level was
// not sent.
constexpr std::string_view kOldTypes = R"(
    syntax = "proto2";
    package game;
    message Login {
        enum Shop { PHONE = 1; }
        required string name = 1;
        optional int32 level = 2 [default = 5];
        optional Shop shop = 3;
    })";

constexpr std::string_view kTypes = R"(
    syntax = "proto3";
    package game;
    import "old.proto";
    enum Side { NONE = 0; LIGHT = 1; }
    message Hero {
        string name = 1;
        sint32 luck = 2;
        int64 gold = 3;
        fixed64 guid = 4;
        float speed = 5;
        bool awake = 6;
        bytes icon = 7;
        repeated Side sides = 8;
        repeated uint32 cards = 9;
        repeated Hero pets = 10;
        map<string, double> stats = 11;
        map<int64, Hero> friends = 12;
        Login login = 13;
        oneof weapon { int32 sword = 14; string spell = 15; }
    })";

// As protoc prints it.
constexpr std::string_view kHeroText = R"(name: "\303\251"
luck: -3
gold: -9007199254740993
guid: 18446744073709551615
speed: 1.5
awake: true
icon: "\000\377"
sides: LIGHT
sides: 7
cards: 1
cards: 4294967295
pets {
  name: "cat"
}
pets {
}
stats {
  key: "hp"
  value: 0.1
}
friends {
  key: 12
  value {
    gold: 4611686018427387904
  }
}
friends {
  key: 9007199254740993
  value {
  }
}
login {
  name: "me"
}
sword: 0
)";

class Pb : public testing::Test, public ScriptWorld {
protected:
    Pb() {
        folder.Write("old.proto", kOldTypes);
        folder.Write("game.proto", kTypes);
        OpenNativeModule(*lua, "pb");
        // The imports must be in the set too, as Hero refers to Login from old.proto. Writing to
        // /dev/stdout puts the set into the file that Protoc reads back.
        SetGlobal("types", Protoc("--include_imports -o /dev/stdout", ""));
        Eval("pb = require 'pb'; assert(pb.load(types))");
    }

    // Runs protoc in the test's folder and returns what it printed. Input and output pass through
    // the files in and out, since std::system gives back only a status.
    std::string Protoc(std::string_view options, std::string_view input) const {
        folder.Write("in", input);
        const auto command = fmt::format("cd '{}' && protoc {} game.proto <in >out", folder.Path(), options);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return ReadFile(folder / "out");
    }
};

TEST_F(Pb, WritesWhatProtocReads) {
    // 9007199254740993 is 2^53 + 1, which a Lua number cannot hold, so it is given as an LL
    // literal or as a string, even as a map key. 2^62 is a power of two and survives as a plain
    // number. The field other is not in the message and is passed over, whatever its value.
    const Variant bytes = Eval(R"(
        return pb.encode("game.Hero", {
            name = "é", luck = -3, gold = -9007199254740993LL, guid = "18446744073709551615", speed = 1.5,
            awake = true, icon = "\0\255", sides = {"LIGHT", 7}, cards = {1, 2^32 - 1},
            pets = {{name = "cat"}, {}}, stats = {hp = 0.1}, login = {name = "me"}, sword = 0, other = print,
            friends = {[12] = {gold = 2^62}, ["9007199254740993"] = {}}}))");
    EXPECT_EQ(Protoc("--decode=game.Hero", bytes.Text()), kHeroText);
}

TEST_F(Pb, ReadsWhatProtocWrites) {
    SetGlobal("bytes", Protoc("--encode=game.Hero", kHeroText));
    // Decoding as the body of a coroutine makes the module work on a Lua thread other than the
    // main one. Fields that were not sent read as their defaults, such as level 5 or an empty
    // name, while an unset message or a shop without a default reads as nil.
    EXPECT_EQ(ErrorOf(R"(
        local hero = coroutine.wrap(pb.decode)("game.Hero", bytes)
        assert(hero.name == "é" and hero.luck == -3 and hero.speed == 1.5 and hero.awake)
        assert(hero.gold == -9007199254740993LL and tostring(hero.guid) == tostring(18446744073709551615ULL))
        assert(hero.icon == "\0\255" and hero.sides[1] == "LIGHT" and hero.sides[2] == 7)
        assert(hero.cards[2] == 2^32 - 1 and hero.stats.hp == 0.1 and hero.sword == 0 and hero.spell == nil)
        assert(hero.friends[12].gold == 2^62 and hero.friends["9007199254740993"])
        assert(hero.login.level == 5 and hero.login.shop == nil)

        local bare = hero.pets[2]
        assert(bare.name == "" and bare.luck == 0 and #bare.pets == 0 and bare.login == nil)
        assert(pb.load(types) and pb.decode("game.Hero", pb.encode("game.Hero", hero)).guid == hero.guid))"),
              "");
}

TEST_F(Pb, RaisesOnWhatDoesNotFit) {
    // shared puts the same table in twice at each level, so few tables stand for a huge message:
    // shared(60) would write the 10000-byte icon 2^61 times. It nests less deeply than
    // nested(100), which is accepted, so it is the size that gets refused.
    Eval(R"(
        function hero(fields) return pb.encode("game.Hero", fields) end
        function nested(depth) return depth == 0 and {} or {pets = {nested(depth - 1)}} end
        function shared(depth)
            local pet = depth > 0 and shared(depth - 1) or {icon = ("x"):rep(10000)}
            return {pets = {pet, pet}}
        end
        assert(hero {} == "" and pb.decode("game.Hero", hero(nested(100)))))");
    // Logan is as long as Login, so the renaming leaves every length in the descriptor set right
    // and breaks only the link between the two files.
    const std::pair<const char*, const char*> cases[] = {
        {"pb.load('\\255')", "not a descriptor set"},
        {"pb.load((types:gsub('Login', 'Logan', 1)))", "old.proto"},
        {"pb.encode('Hero', {})", "no message type \"Hero\""},
        {"hero(nil)", "table expected"},
        {"hero {luck = 2^31}", "game.Hero.luck (sint32) cannot take this number"},
        {"hero {luck = 1.5}", "luck"},
        {"hero {gold = 0/0}", "gold"},
        {"hero {gold = 2^63}", "gold"},
        {"hero {guid = -1LL}", "guid"},
        {"hero {speed = 1e300}", "speed"},
        {"hero {name = '\\255'}", "UTF-8"},
        {"hero {sides = {'DARK'}}", "sides"},
        {"hero {cards = 1}", "cards"},
        {"hero {stats = {1}}", "key"},
        {"hero {login = {}}", "login.name"},
        {"hero {login = {name = '', shop = 2}}", "shop"},
        {"hero {sword = 1, spell = ''}", "weapon"},
        {"local t = {}; t.friends = {t}; hero(t)", "holds itself"},
        {"hero(nested(101))", "too deeply"},
        {"hero(shared(60))", "too large"},
        {"pb.decode('game.Hero', '\\10\\5ab')", "not a game.Hero"},
        {"pb.decode('game.Hero', ('\\163\\1'):rep(100000))", "not a game.Hero"},
        {"pb.decode('game.Login', '')", "name"},
    };
    for (const auto& [script, message] : cases) EXPECT_THAT(ErrorOf(script), HasSubstr(message)) << script;
}

// The first format takes 2 + 3 + (1 + 2) + 2 = 10 bytes before the double, which ends at byte 18,
// so unpack gives 19 as the next position. With !8 the i8 is aligned after one byte and 7 of
// padding, hence 16.
TEST(PackModule, PacksWithTheFormatsOfLua53) {
    const ScriptWorld world;
    OpenNativeModule(*world.lua, "pack");
    EXPECT_EQ(world.ErrorOf(R"(
        local pack = require "pack"
        local bytes = pack.pack(">I2<i3s1zd", 258, -2, "a\0", "b", 0.1)
        assert(bytes:sub(1, 10) == "\1\2\254\255\255\2a\0b\0" and pack.packsize("!8bi8") == 16)
        local a, b, c, d, e, next = pack.unpack(">I2<i3s1zd", bytes)
        assert(a == 258 and b == -2 and c == "a\0" and d == "b" and e == 0.1 and next == 19)
        assert(#pack.pack("s4", ("x"):rep(100000)) == 100004)

        assert(not pcall(pack.pack, "B", 256) and not pcall(pack.pack, "i4", 0/0))
        assert(not pcall(pack.unpack, "i4", "abc") and not pcall(pack.unpack, "s8", ("\255"):rep(9))))"),
              "");
}

}  // namespace
}  // namespace vorn
