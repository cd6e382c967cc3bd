/*
 * Checks the foundations one by one: delegates, references, type descriptions, maths, text, files
 * and settings. The tests are independent and mostly pick inputs at the edge of what is accepted,
 * where a plausible shortcut would give another result.
 */
#include <gmock/gmock.h>

#include "base/delegate.h"
#include "base/files.h"
#include "base/maths/animation_curve.h"
#include "base/maths/color.h"
#include "base/maths/quaternion.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/types/class.h"
#include "base/types/collections.h"
#include "support/temporary_folder.h"

namespace vorn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Tally : Object {
    // Adding and doubling give different totals in a different order, so the total tells which
    // entries ran and when.
    void Add(int amount) { total += amount; }
    void Double(int) { total *= 2; }

    int total = 0;
};

TEST(Delegates, CompareByTargetAndMethodAndMayChangeInMidCall) {
    const Ref<Tally> first = New<Tally>(), second = New<Tally>();
    // The first entry clears the delegate while it is being called. The call under way must still
    // run the remaining entries, and the second call finds nothing to do.
    Action<int> action = [&](int) { action = nullptr; };
    action += {first.Get(), &Tally::Add};
    action += {first.Get(), &Tally::Double};
    action += {first.Get(), &Tally::Add};
    action += {second.Get(), &Tally::Add};
    // Leaves Add then Double on the first target: (0 + 5) * 2 = 10. With the earlier Add removed
    // instead, the result would be 0 * 2 + 5 = 5.
    action -= {first.Get(), &Tally::Add};

    action(5);
    action(5);
    EXPECT_EQ(first->total, 10) << "the later of two equal entries is the one removed";
    EXPECT_EQ(second->total, 5);
}

TEST(Refs, AWeakRefDoesNotKeepItsObjectAndAnEmptyRefThrows) {
    Ref<Tally> tally = New<Tally>();
    const WeakRef<Tally> weak = tally;
    EXPECT_EQ(weak.Lock(), tally);
    tally = nullptr;
    EXPECT_FALSE(weak.Lock());
    EXPECT_THROW(tally->Add(1), Error);
}

TEST(Types, AreFoundByNameAndConvertOnlyWhatFits) {
    // Find wants the full name, and a short one gives null; FindByAnyName takes both.
    EXPECT_EQ(Type::FindByAnyName("Vector3"), &TypeOf<Vector3>());
    EXPECT_EQ(Type::Find("Vector3"), nullptr);
    EXPECT_EQ((TypeOf<Map<std::string, Variant>>().ShortName()), "Dictionary_string_object");

    EXPECT_EQ(Variant(-3.9).As<int>(), -3);
    // 2^62 + 1 needs more digits than a double holds, so the conversion must not pass through one.
    // 0x1p63 below is one more than the largest signed 64-bit value.
    EXPECT_EQ(Variant(std::uint64_t{1} << 62 | 1).As<std::int64_t>(), std::int64_t{1} << 62 | 1);
    EXPECT_THROW(Variant(256).As<std::uint8_t>(), Error);
    EXPECT_THROW(Variant(0x1p63).As<std::int64_t>(), Error);
    EXPECT_THROW(Variant("1").As<int>(), Error);
    EXPECT_THROW(Variant().As<Vector3>(), Error);
}

struct Gauge {
    void Fill(float amount, int steps, int* left) { *left = steps - static_cast<int>(amount); }
    static float Scale(float level) { return level; }

    float level = 0;
    int steps = 0;
};

// A description names each parameter after the object, out parameters included, or none.
TEST(Types, AMiscountOfParameterNamesFailsTheDescription) {
    Class<Gauge> type(TypeOf<Gauge>());
    // The type's description lasts as long as the process, which may have run this test before.
    const std::size_t described = TypeOf<Gauge>().Members().size();
    const std::function<void()> miscounted[] = {
        [&] { type.Method("Fill", &Gauge::Fill, Names("amount", "steps")); },
        [&] { type.Method("Fill", &Gauge::Fill, Names("self", "amount", "steps", "left")); },
        [&] { type.Function("Scale", &Gauge::Scale, Names()); },
        [&] { type.Constructor<float, int>(Names("level"), Defaults(1)); },
    };
    for (const auto& describe : miscounted) {
        EXPECT_THAT(describe, ThrowsMessage<Error>(HasSubstr("parameter names for")));
    }
    EXPECT_EQ(TypeOf<Gauge>().Members().size(), described);

    type.Method("Fill", &Gauge::Fill, Names("amount", "steps", "left"))
        .Constructor<float, int>(Names("level", "steps"), Defaults(1));
    const std::vector<Parameter>& fill = TypeOf<Gauge>().FindMember("Fill")->overloads.at(0).parameters;
    // The first parameter is the object itself, which has no name. The out parameter is the last
    // and does have one.
    EXPECT_EQ(fill.front().name, "");
    EXPECT_EQ(fill.back().name, "left");
    // Only the level is passed, so the default fills the last parameter, steps, with 1.
    EXPECT_EQ(TypeOf<Gauge>().FindMember("New")->Call({}, {{2.5}}).As<Gauge>().steps, 1);
}

TEST(Maths, EulerAnglesAreLeftHandedAndSurviveTheRoundTrip) {
    EXPECT_LT(Distance(Quaternion::Euler({0, 90, 0}) * kForward, kRight), 1e-6);
    EXPECT_LT(Distance(Quaternion::Euler({90, 0, 0}) * kForward, -kUp), 1e-6);
    // Looking straight up puts the forward direction in line with the usual up vector, which then
    // cannot settle the roll.
    EXPECT_LT(Distance(Quaternion::LookRotation(kUp) * kForward, kUp), 1e-6);
    // A pitch of 90 or 270 makes yaw and roll turn about the same axis, so these cases expect the
    // whole turn to come back as yaw.
    for (const Vector3 angles : {Vector3{}, {10, 200, 300}, {300, 45, 0}, {90, 30, 0}, {270, 30, 0}}) {
        EXPECT_LT(Distance(Quaternion::Euler(angles).EulerAngles(), angles), 1e-2) << angles.x;
    }
}

TEST(Maths, CurvesAndColours) {
    // The line runs from (1, 0) to (3, 4), a slope of 2, so half a second in gives 1. The eased
    // curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125. Past its last key a curve keeps the
    // final value.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 0, 3, 4)->Evaluate(1.5f), 1);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1)->Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1)->Evaluate(7), 1);
    // In the short form each digit stands for two, so 8 becomes 88. "#-1-1-1" has the right
    // length, but its signs must not pass as parts of numbers.
    EXPECT_EQ(Color::Parse("#f008"), Color::Parse("#FF000088"));
    for (const char* bad : {"", "#", "#12345", "#ggg", "#-1-1-1", "mauve"}) {
        EXPECT_FALSE(Color::Parse(bad)) << bad;
    }
}

TEST(Texts, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(ToUtf16("a中😀"), u"a中😀");
    EXPECT_EQ(ToUtf8(u"a中😀"), "a中😀");
    // An overlong form, an encoded surrogate and a character cut short. Each bad byte becomes one
    // replacement character, and the bars show that decoding picks up again right after.
    EXPECT_EQ(ToUtf16("\xC0\x80|\xED\xA0\x80|\xE4\xB8"), u"\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string(1, 0xD800)), "\uFFFD");
}

TEST(Files, AKillInMidReplacementLeavesTheOldFile) {
    const TemporaryFolder folder;
    const std::string path = folder.Write("file", "old");
    // SIGKILL runs no destructor or exit handler, so nothing can tidy up after the half-written
    // text. The test runs this in a child process.
    const auto killInMidWrite = [&] {
        FileReplacement file(path);
        file.Write("ne");
        raise(SIGKILL);
    };
    EXPECT_EXIT(killInMidWrite(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadFile(path), "old");

    ReplaceFile(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
    // A single entry in the folder means that no partial file from the killed write is left beside
    // the new one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(SettingsFile, AnUnknownKeyIsAnError) {
    EXPECT_EQ(Settings::Text("platform"), "android");
    // A misspelt key throws, where storing it would leave the real setting unchanged without a
    // word.
    EXPECT_THROW(Settings::Override("platfrom", "iphone"), Error);
}

}  // namespace
}  // namespace vorn
