/*
 * Drives the host's static interfaces the way a running program does and checks what they answer.
 * Each test first makes a world of its own, whose folder takes the data files and whose log
 * gathers the warnings. Input goes in through Send and is asked about after a Step has run a
 * frame, so the order is send, step, ask.
 */
#include "base/files.h"
#include "host/application.h"
#include "host/device.h"
#include "host/input.h"
#include "host/preferences.h"
#include "scene/frame_loop.h"
#include "support/script_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Preferences, OutliveTheRunWithAnyBytes) {
    TestWorld world;
    // The length is given because the bytes hold a zero, at which a plain C string would end. They
    // also begin like a record of the file, a length, a colon and a line end, so only counted
    // reading brings them back.
    const std::string bytes("3:a\n\xFF\0z", 7);
    Preferences::SetString(bytes, bytes);
    Preferences::SetString("", "");
    Preferences::SetInt("level", -7);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    FrameLoop::Shutdown();

    EXPECT_EQ(Preferences::GetString(bytes), bytes);
    EXPECT_TRUE(Preferences::HasKey(""));
    EXPECT_EQ(Preferences::GetInt("level"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // The key holds an int, so asking for a string gives the default.
    EXPECT_EQ(Preferences::GetString("level", "another kind"), "another kind");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, ADamagedFileIsKeptAndReadAsFarAsItGoes) {
    TestWorld world;
    // Each entry is a key, a kind and a value, each written as its length, a colon and the bytes.
    // The entry of "a" is whole; that of "b" claims 2^64 - 1 bytes, where three follow, and adding
    // that length to a position would wrap around.
    const std::string file = "1:a\n3:int\n1:5\n1:b\n4:text\n18446744073709551615:cut";
    world.folder.Write("data/preferences", file);

    EXPECT_EQ(Preferences::GetInt("a"), 5);
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_THAT(world.log.Warnings(), ElementsAre(HasSubstr("preferences.damaged")));
    EXPECT_EQ(ReadFile(world.folder / "data/preferences.damaged"), file);
}

TEST(Input, AKeyGoesDownForOneFrameHoweverItRepeats) {
    ScriptWorld world;
    const auto state = [&] {
        world.Step();
        return world
            .Eval(R"(local input, key = Engine.Input, Engine.KeyCode.A
            return ("%s %s %s"):format(input.GetKeyDown(key), input.GetKey(key), input.GetKeyUp(key)))")
            .As<std::string>();
    };
    // Control goes down first and stays down, so the press of A that follows carries the control
    // flag without being sent with it.
    Input::Send(KeyInput{KeyCode::Control});
    Input::Send(KeyInput{KeyCode{'a'}});
    EXPECT_EQ(state(), "true true false");
    EXPECT_TRUE(std::get<KeyInput>(Input::Events().back()).control);

    Input::Send(KeyInput{KeyCode{'a'}});
    EXPECT_EQ(state(), "false true false");
    EXPECT_FALSE(Input::AnyKeyDown());

    Input::Send(KeyInput{KeyCode{'a'}, false});
    EXPECT_EQ(state(), "false false true");
    EXPECT_FALSE(Input::GetKey(KeyCode{-5}) || Input::GetKey(KeyCode{1 << 20}));
}

TEST(Input, FingersGoThroughTheirPhasesAndTheFirstIsThePrimaryButton) {
    TestWorld world;
    Input::Send(PointerInput{0, PointerPhase::Down, {10, 10}});
    Input::Send(PointerInput{1, PointerPhase::Down, {50, 50}});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::MousePosition(), (Vector2{10, 10}));

    Input::Send(PointerInput{1, PointerPhase::Move, {53, 50}});
    // Two moves within one frame add up: from 50, 50 by way of 53, 50 to 55, 51 is a delta of 5,
    // 1.
    Input::Send(PointerInput{1, PointerPhase::Move, {55, 51}});
    world.Step();
    ASSERT_EQ(Input::Touches().size(), 2);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[1].deltaPosition, (Vector2{5, 1}));

    Input::Send(PointerInput{0, PointerPhase::Up, {10, 10}});
    world.Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // An ended touch is listed for one frame; after the next only the second finger is left.
    world.Step();
    EXPECT_EQ(Input::Touches().size(), 1);
}

TEST(Device, KnowsItsLanguageAndKeepsItsIdentifier) {
    TestWorld world;
    const std::pair<const char*, SystemLanguage> kCases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"C.UTF-8", SystemLanguage::English},
        {"fi_FI", SystemLanguage::Unknown}};
    for (const auto& [locale, language] : kCases) {
        // The locale changes between calls, so the language has to be read anew each time.
        setenv("LC_ALL", locale, true);
        EXPECT_EQ(Device::Language(), language) << locale;
    }
    EXPECT_THAT(Device::UniqueIdentifier(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Device::UniqueIdentifier(), Device::UniqueIdentifier());
    EXPECT_FALSE(Device::GraphicsName().empty());
}

TEST(Application, OpensOnlyAddresses) {
    TestWorld world;
    for (const char* text : {"", "--help", "-x:y", "/etc/passwd", ":", "https://example.org/?a=$(b)"}) {
        Application::OpenURL(text);
    }
    // One for each text but the last: a colon alone, or one after a leading dash, does not make an
    // address.
    EXPECT_EQ(world.log.Warnings().size(), 5);
    EXPECT_THAT(world.log.Lines(), ElementsAre("Open address: https://example.org/?a=$(b)"));
}

}  // namespace
}  // namespace vorn
