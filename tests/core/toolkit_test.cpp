/*
 * Exercises the low-level helpers: boxed values, queued passes, the bounded object cache, list,
 * path and number helpers, enum descriptions, page alignment and client configuration. Most tests
 * call static functions directly; the cache tests get a fresh cache of eight slots each. The pass
 * queue is static, so passes left over from one run are executed by the next, and the last case of
 * that test counts on it. The platform test likewise depends on its order, because each override
 * replaces the setting that the next lookup reads.
 */
#include <gmock/gmock.h>

#include "base/settings.h"
#include "base/types/class.h"
#include "core/message.h"
#include "core/native/pool_page.h"
#include "core/toolkit/client_config.h"
#include "core/toolkit/enum_extensions.h"
#include "core/toolkit/ext.h"
#include "core/toolkit/list_ex.h"
#include "core/toolkit/lru_cache.h"
#include "core/toolkit/path_util.h"
#include "core/toolkit/platform.h"
#include "core/toolkit/procedure.h"
#include "support/packed_source.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(LValue, IsReadOnlyAsWhatItIs) {
    EXPECT_TRUE(LValue().isNull());
    const LValue zero = LValue::Ctor(0);
    EXPECT_FALSE(zero.isNull());
    EXPECT_EQ(zero.ToInt32(), 0);
    // Reads are exact in type: the value 0 would fit both widths, yet an Int32 is neither narrowed
    // nor widened.
    EXPECT_THROW(zero.ToInt16(), Error);
    EXPECT_THROW(zero.ToInt64(), Error);
    EXPECT_EQ(LValue::Ctor(1.0f).GetType(), LValue::Type::Float);
    EXPECT_EQ(LValue::Ctor(std::uint64_t{1}).GetType(), LValue::Type::UInt64);

    const LValue object = LValue::Ctor(New<Message>("m"));
    EXPECT_EQ(object.ToObject<Message>()->Name(), "m");
    EXPECT_THROW(object.ToObject<Type>(), Error);
    EXPECT_THROW(object.ToString(), Error);
}

TEST(Procedure, APassMayStopTheRunOrSkipAhead) {
    // "a>c" is the pass "a", which jumps to "c"; "a." stops.
    struct Pass final : IPass {
        Pass(std::string text, std::string& passes) : script(std::move(text)), ran(passes) {}
        std::string PassName() const override { return script.substr(0, 1); }
        ProcedureType Exec(ArgsStack& arguments) override {
            ran += PassName();
            // The length picks the case: "a" goes on, "a." stops, and "a>c" pushes substr(2), the
            // name "c", for the runner to look for.
            if (script.size() < 3) return script.size() == 1 ? ProcedureType::GOON : ProcedureType::STOP;
            arguments.push(LValue::Ctor(script.substr(2)));
            return ProcedureType::GOTO;
        }

        std::string script;
        std::string& ran;
    };
    // This stands outside the lambda because a pass still queued after one run writes to it during
    // the next.
    std::string ran;
    const auto run = [&](std::initializer_list<const char*> passes) {
        ran.clear();
        for (const char* pass : passes) Procedure::AddExec(std::make_shared<Pass>(pass, ran));
        Procedure::Exec();
        return std::pair(ran, Procedure::proceType());
    };
    using Outcome = std::pair<std::string, ProcedureType>;
    EXPECT_EQ(run({"a>c", "b", "c", "d"}), Outcome("acd", ProcedureType::GOON));
    // A jump to a name that no later pass has uses up the queue, "b" and "c" included, and ends as
    // a stop.
    EXPECT_EQ(run({"a>x", "b", "c"}), Outcome("a", ProcedureType::STOP));
    EXPECT_EQ(run({"a.", "b"}), Outcome("a", ProcedureType::STOP));
    // Nothing is added here: the "b" runs that the stop in the case before left queued.
    EXPECT_EQ(run({}), Outcome("b", ProcedureType::GOON));
}

class Cache : public testing::Test {
protected:
    void Fill(int first, int last) {
        for (int key = first; key <= last; ++key) cache.Push(key, New<Message>(std::to_string(key)));
    }

    LRUCache<Message> cache{8};
};

TEST_F(Cache, TheLeastRecentlyUsedObjectGoesAndKeyZeroIsLikeAnyOther) {
    Fill(0, 7);
    // Key 0 is already stored, so the new object is dropped, but the push counts as a use. That
    // makes key 1 the oldest when key 8 needs a slot.
    cache.Push(0, New<Message>("not stored"));
    Fill(8, 8);
    EXPECT_EQ(cache.Pop(0)->Name(), "0");
    EXPECT_FALSE(cache.Pop(1));
    for (int key = 2; key <= 8; ++key) EXPECT_TRUE(cache.Pop(key)) << key;
}

TEST_F(Cache, AnEvictedObjectThatIsHeldElsewhereTakesANewSlot) {
    Fill(1, 1);
    Ref<Message> held = cache.Pop(1);
    Fill(2, 20);
    cache.Ticker();
    // Twenty keys went through eight slots. Nine remain: those in the slots, and key 1, whose
    // object `held` keeps alive.
    EXPECT_EQ(cache.KeyCount(), 9);
    EXPECT_EQ(cache.Pop(1), held);
    // The Pop above put the object back into a slot, so the cache now keeps it without outside
    // help.
    held = nullptr;
    EXPECT_TRUE(cache.Pop(1));

    cache.Dispose();
    EXPECT_THROW(cache.Pop(1), Error);
}

TEST_F(Cache, LinesAreTakenInTurnAndASizeMustFitThem) {
    ObjectLRUCache twoLines(16);
    // Sixteen slots make two lines of eight, and calls alternate between them: 0 and 8 first, then
    // 1 and 9.
    for (const int slot : {0, 8, 1, 9}) EXPECT_EQ(twoLines.GenerateLRUIndex(), slot);
    // 12 is no multiple of eight, 0 and -8 are not positive, and 32'776 is 4097 whole lines but
    // too large.
    for (const int size : {12, 0, -8, 32'776}) EXPECT_THROW(ObjectLRUCache{size}, Error) << size;
}

TEST(ListEx, FindsAndRemovesWithAContext) {
    const auto divides = [](int item, int divisor) { return item % divisor == 0; };
    std::vector ordered{1, 2, 3, 4, 5};
    std::vector unordered = ordered;
    EXPECT_EQ(ListEx::FindIndex(ordered, 2, divides), 1);
    EXPECT_EQ(ListEx::FindLastIndex(ordered, 2, divides), 3);
    EXPECT_FALSE(ListEx::RemoveLastOf(ordered, 7, divides));
    // Dropping 2 and 4 leaves 1, 3, 5; the divisor 1 then matches the first item, and the resize
    // pads 3, 5 with a 9.
    EXPECT_EQ(ListEx::RemoveAll(ordered, 2, divides), 2);
    EXPECT_TRUE(ListEx::RemoveFirstOf(ordered, 1, divides));
    ListEx::Resize(ordered, 3, 9);
    EXPECT_THAT(ordered, ElementsAre(3, 5, 9));
    // The last item fills each gap: 5 takes the place of 2, giving 1, 5, 3, 4, and then 4 is cut
    // off the end.
    EXPECT_EQ(ListEx::RemoveAllUnordered(unordered, 2, divides), 2);
    EXPECT_THAT(unordered, ElementsAre(1, 5, 3));

    std::vector<Ref<Message>> sparse{nullptr, New<Message>("m"), nullptr};
    std::vector copy = sparse;
    EXPECT_EQ(ListEx::RemoveAllNull(sparse) + ListEx::RemoveAllNullUnordered(copy), 4);
}

TEST(PathUtil, NormalisesInOnePassAndSortsOutDuplicates) {
    EXPECT_EQ(PathUtil::NormalizePath(R"(\Art\\UI/./A.png)"), "/art/ui/a.png");
    // The search goes on behind the slash it has just written, so the second "/./" has lost its
    // first slash and stays.
    EXPECT_EQ(PathUtil::NormalizePath("a/././b"), "a/./b");
    std::vector<std::string> paths{"b", "a", "B", "b", "a", "c"};
    PathUtil::UniquePaths(paths);
    // Letters sort together whatever their case, but only exact duplicates go, so "b" and "B" both
    // remain.
    EXPECT_THAT(paths, ElementsAre("a", "b", "B", "c"));
}

TEST(Platform, OnlyAnEditorHasABundleRoot) {
    EXPECT_THROW(Platform::Instance()->BundleRoot(), Error);
    Settings::Override("platform", "macos-editor");
    EXPECT_THAT(Platform::Instance()->BundleRoot(), EndsWith("/../android/bundle/"));
    Settings::Override("platform", "linux");
    EXPECT_THROW(Platform::Instance(), Error);
}

TEST(Ext, NumbersReadAsThePlayerExpects) {
    for (const auto& [bytes, text] : std::map<float, std::string>{
             {0, "0 B"}, {1023, "1023 B"}, {1536, "1.5 KB"}, {5'000'000, "4.77 MB"}}) {
        // Units step by 1024 and trailing zeros are dropped: 1536 / 1024 is 1.5, and 5'000'000 /
        // 1'048'576 rounds to 4.77.
        EXPECT_EQ(Ext::ToSizeString(bytes), text);
    }
    for (const auto& [number, text] : std::map<float, std::string>{
             {-20'000, "-20000"}, {9'999.9f, "9999"}, {10'005, "1(万)5"}, {20'000, "2(万)0"}}) {
        // From 10'000 up the number splits into ten-thousands and a rest, which is written even
        // when it is 0. Fractions are cut, not rounded, so 9'999.9 stays below the split.
        EXPECT_EQ(Ext::ToChineseBigNumber(number), text);
    }
}

enum class Flank { Left, Right };
const DescribedEnum<Flank> kFlank("Test.Flank", {{"Left", Flank::Left}, {"Right", Flank::Right}});
// Right has no entry here, so its name from the table above is what it shows.
const EnumAttributes<Flank, DescriptionAttribute> kFlankTexts{{Flank::Left, {"the left flank"}}};

TEST(EnumExtensions, AMemberGoesByItsDescriptionElseItsName) {
    EXPECT_EQ(EnumExtensions::ToName(Flank::Left), "the left flank");
    EXPECT_EQ(EnumExtensions::ToName(Flank::Right), "Right");
    EXPECT_EQ(EnumExtensions::GetAttribute<EnumLabelAttribute>(Flank::Left), nullptr);
}

TEST(PoolPage, IsAlignedAsAsked) {
    const PoolPage page(24, 256, 10);
    const PageRange range(page.Ptr(), 24, 10);
    // The start is a multiple of 256 although an item has only 24 bytes; ten items span 240. The
    // alignment 3 is refused below, as no power of two.
    EXPECT_EQ(range.startAddr % 256, 0);
    EXPECT_EQ(range.endAddr - range.startAddr, 240);
    EXPECT_THROW(PoolPage(8, 3, 1), Error);
}

TEST(ClientConfig, TakesItsOwnKeysFromTheShippedResource) {
    const TestWorld world;
    Install({{"Resources/clientconfig-default.txt", R"({"url": "u", "app_id": "1", "app_name": "n"})"}});
    // The unknown key app_id is ignored, and the keys that the resource lacks print as empty.
    EXPECT_EQ(ClientConfig::FallBackConfig().ToString(),
              "url = u\nurl_backup = \nchannel_name = \napp_name = n");
}

}  // namespace
}  // namespace vorn
