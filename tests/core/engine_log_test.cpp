/*
 * Follows log lines from scripts, native code and several threads into the log file, then checks
 * the timing of native pools and a few hash functions. The Logging fixture starts the game and
 * throws away what the launch wrote, so a test sees just its own lines. Two views are compared:
 * the world's captured log and the file, which drops plain and info lines and treats overlong ones
 * differently depending on the caller.
 */
#include "core/engine_log.h"

#include <gmock/gmock.h>

#include <thread>

#include "base/files.h"
#include "base/game_time.h"
#include "core/native/native_framework.h"
#include "core/native/native_pool_manager.h"
#include "core/toolkit/extension_table.h"
#include "scene/frame_loop.h"
#include "support/game_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// Counts its own copy of times down, so zero gives an empty string.
std::string Repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

class Logging : public testing::Test, public GameWorld {
protected:
    Logging() {
        // The launch must come first, as it writes lines of its own; the next two statements then
        // empty both places where tests look.
        Launch();
        log.Clear();
        TakeFileLines();
    }

    // Without their time stamps.
    std::vector<std::string> TakeFileLines() const {
        std::vector<std::string> lines;
        for (const std::string& file : ListFolder(folder / "data/Vorn3/Logs").files) {
            for (const std::string& line : Split(ReadFile(file), '\n')) {
                // A time stamp takes 24 characters, so a line that has its first "[" at index 24
                // is cut there. Other lines, such as a stack trace, are kept whole.
                if (!line.empty()) lines.push_back(line.substr(line.find('[') == 24 ? 24 : 0));
            }
            // Deleting the file makes the next call return only newer lines.
            std::filesystem::remove(file);
        }
        return lines;
    }
};

TEST_F(Logging, EveryLineFromWarningUpIsInTheFileOnce) {
    Eval(
        R"(EngineLog.Info("m", "dropped") EngineLog.Warning("m", "t") EngineLog.Error("m", "e") print("plain"))");
    EXPECT_THAT(log.Warnings(), ElementsAre("[m][Warning] t"));
    EXPECT_THAT(log.Lines(), ElementsAre("plain"));
    // An exception takes two lines in the file, the message and then its trace.
    EngineLog::Exception("x", LuaError("thrown", "trace"));
    // Written to Log directly and not through EngineLog, yet it must reach the file, under the tag
    // "Engine".
    Log::Warning("bypass");
    Log::Exception(LuaError("escaped", "from here"));
    // A level outside the known ones is reported as an error in place of the message.
    EngineLog::Log(4, "m", "no such level");

    EXPECT_THAT(TakeFileLines(),
                ElementsAre("[m][Warning] t", "[m][Error] e", "[x][Exception] thrown", "trace",
                            "[Engine][Warning] bypass", "[Engine][Exception] escaped", "from here",
                            "[Engine][Error] EngineLog 传入了错误的Level级别 4"));
}

TEST_F(Logging, EqualLinesFromSeveralThreadsAreEachWrittenOnce) {
    {
        // A jthread joins when it is destroyed, so leaving this block guarantees that the lines
        // are written before the file is read.
        std::array<std::jthread, 4> threads;
        for (std::jthread& thread : threads) {
            thread = std::jthread([] {
                for (int line = 0; line < 50; ++line) EngineLog::Warning("m", "same");
            });
        }
    }
    // Four threads with 50 lines each. Equal text must not be taken for a repetition, nor may a
    // line be lost or written twice.
    EXPECT_EQ(TakeFileLines(), std::vector<std::string>(200, "[m][Warning] same"));
}

TEST_F(Logging, AFileLineIsCutAtACharacterButAScriptsBytesAreNot) {
    const std::string prefix = "[m][Error] ";
    // The second number is how many bytes of the text remain, not counting the prefix. 61,440 is
    // 20,480 characters of three bytes; 61,437 is one byte and 15,359 characters of four. In the
    // last two cases one more character would end at 61,441, so it is dropped whole.
    for (const auto& [text, kept] :
         std::map<std::string, std::size_t>{{Repeated("a", 70'000), 61'439},
                                            {Repeated("中", 30'000), 61'440},
                                            {Repeated("a", 61'438) + "中", 61'438},
                                            {"a" + Repeated("😀", 20'000), 61'437}}) {
        EngineLog::WriteFile(EngineLog::kError, "m", text);
        EXPECT_TRUE(TakeFileLines() == std::vector{prefix + text.substr(0, kept)}) << kept;
    }
    // From a script even 62,000 letters stay uncut, and the byte 255, which is not valid UTF-8,
    // reaches the file as it is. The captured log shows it as the replacement character.
    Eval(R"(EngineLog.Error("m", ("a"):rep(62000) .. "\255"))");
    EXPECT_TRUE(TakeFileLines() == std::vector{prefix + Repeated("a", 62'000) + "\xFF"});
    EXPECT_TRUE(log.Errors().back().ends_with("a\uFFFD"));
}

TEST_F(Logging, AProfileLineIsPrintedAndCreatesTheProfileFiles) {
    EXPECT_THAT(ErrorOf("EngineLog.Profile(0)"), HasSubstr("invalid arguments to method: EngineLog.Profile"));
    Eval("EngineLog.Profile(0, 'loaded')");
    EXPECT_THAT(log.Lines(), ElementsAre(MatchesRegex(R"(\[[0-9/]+ [0-9:]+\.[0-9]+\.[0-9]+\]loaded)")));
    // A single profile line creates the three files together, in a folder named with 14 digits.
    EXPECT_THAT(ListFolder(ListFolder(folder / "data/Vorn3").folders.front()).files,
                ElementsAre(MatchesRegex(".*/[0-9]{14}/AssetBundle.log"), HasSubstr("/Lua.log"),
                            HasSubstr("/Other.log")));
}

TEST_F(Logging, OnlyTheFirstLifeCycleHandleShutsTheLibraryDown) {
    // Destroying the second handle must leave the log working, which the next line proves. Only
    // the shutdown that follows stops the file.
    SceneObject::Create("second")->AddComponent<LifeCycleHandle>()->DestroyNow();
    Log::Warning("before quit");
    FrameLoop::Shutdown();
    Log::Warning("after quit");
    EXPECT_THAT(TakeFileLines(), ElementsAre("[LifeCycleHandle][Error] 不可以重复创建LifeCycleHandle",
                                             "[Engine][Warning] before quit"));
}

TEST(NativePools, TakeTurnsTwoAtATimeEveryThousandFrames) {
    struct Pool final : IPoolInterface {
        Pool(std::string poolName, std::string& calls) : name(std::move(poolName)), record(calls) {}
        void UnloadUnused() override { record += fmt::format("{}{} ", name, Time::FrameCount()); }
        void Dispose() override { record += "~" + name; }

        std::string name;
        // A reference to the test's string, so calls has to outlive the pools.
        std::string& record;
    };
    const TestWorld world;
    NativeFramework::InitFramework();
    std::string calls;
    NativePoolManager& pools = NativePoolManager::Instance();
    for (const char* name : {"A", "B", "C"}) pools.Register(name, std::make_shared<Pool>(name, calls));
    // The key is taken, so this pool is refused; "second" never shows up in the record.
    pools.Register("A", std::make_shared<Pool>("second", calls));

    world.Step(3000);
    pools.Remove("B");
    pools.Dispose();
    world.Step(1000);
    // Two pools per thousand frames, with the turn carried over: B C, A B, C A. Removing B
    // disposes of it at once, Dispose does so for the rest, and the last thousand frames add
    // nothing.
    EXPECT_EQ(calls, "B1000 C1000 A2000 B2000 C3000 A3000 ~B~A~C");
}

TEST(ExtensionTable, HashesFollowTheSixteenBitUnits) {
    const std::uint8_t bytes[] = {'a', 0xFF};
    EXPECT_EQ(ExtensionTable::AscIIHash(bytes, 2), 'a' * 31 + 0xFF);
    // The character is U+4E2D. With true, only the low byte 2D counts; with false, the high byte
    // 4E follows, as hash * 31 + byte.
    EXPECT_EQ(ExtensionTable::AscIIHash("中", true), 0x2D);
    EXPECT_EQ(Utilities::AscIIHash("中", false), 0x2D * 31 + 0x4E);
    EXPECT_EQ(ExtensionTable::IntHash(-65536), 65535);
}

}  // namespace
}  // namespace vorn
