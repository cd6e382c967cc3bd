/*
 * Checks the bundle lists that decide what an update fetches and deletes. A list is bytes:
 * WriteBundleList makes them from records, and the updater compares a new list with an old one to
 * find needed files, changed records or paths to delete. Reading moves a list's position, so a
 * list used twice is rewound in between. The last test follows the list kept in the content
 * folder, with the one in the package to fall back on.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "codec/deflate.h"
#include "content/zip_archive.h"
#include "support/test_world.h"
#include "update/content_folder.h"
#include "update/patcher_const.h"
#include "update/vorn_updater_refector.h"

namespace vorn {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;
using Records = std::vector<AssetInfoData>;

const std::string kHashA(32, 'a');
const std::string kHashB(32, 'b');

struct BundleList : testing::Test {
    // Returns the number of files needed, or -1 if either list is refused.
    int Compare(VornByteArray newList, VornByteArray oldList) {
        return api.GetNeedUpdateInfo(newList, oldList, &needed, total);
    }
    static VornByteArray ListOf(const Records& records) { return WriteBundleList(records); }
    static auto Named(const char* name) { return Field(&NeededFile::relativeName, name); }

    TestWorld world;
    VornUpdaterRefector api;
    std::vector<NeededFile> needed;
    std::int64_t total = 0;
};

TEST_F(BundleList, KeepsItsByteFormat) {
    // One record, with little-endian 32-bit numbers: the count, the name's length in bytes (2 for
    // é), the name, the size 258 as 2 + 1 * 256, the hash's length and the hash. The s suffix
    // keeps the zero bytes in the string.
    EXPECT_EQ(ListOf({{"é", 258, "h"}}).Buffer(),
              "\1\0\0\0"
              "\2\0\0\0é"
              "\2\1\0\0"
              "\1\0\0\0h"s);
}

TEST_F(BundleList, AFileIsNeededUnlessTheOldListOrItsHashFileVouchesForIt) {
    const std::string unknown = PatcherConst::MANIFEST_HASH;
    constexpr int kLargest = std::numeric_limits<int>::max();
    // A hash file replaces the last extension with .meta, so fetched.b.c is vouched for by
    // fetched.b.meta. The one for changed.ab holds the old hash and does not help.
    world.folder.Write("data/android/1.2/bundle/fetched.b.meta", kHashB);
    world.folder.Write("data/android/1.2/plain.meta", kHashB);
    world.folder.Write("data/android/1.2/changed.meta", kHashA);

    // "same.ab" is left out though its size differs, as its hash is the same. "case.ab" is needed
    // because hashes that differ in case do not match, and "unknown.ab" because MANIFEST_HASH
    // vouches for nothing, even when both lists have it.
    EXPECT_EQ(Compare(ListOf({{"new", kLargest, kHashA},
                              {"same.ab", 1, kHashA},
                              {"changed.ab", kLargest, kHashB},
                              {"bundle/fetched.b.c", 1, kHashB},
                              {"plain", 1, kHashB},
                              {"case.ab", 1, std::string(32, 'A')},
                              {"unknown.ab", 1, unknown}}),
                      ListOf({{"same.ab", 9, kHashA},
                              {"changed.ab", 1, kHashA},
                              {"case.ab", 1, kHashA},
                              {"unknown.ab", 1, unknown},
                              {"dropped.ab", 1, kHashA}})),
              5);
    // A name without an extension has no hash file of its own: "plain.meta" is that of any "plain.x".
    EXPECT_THAT(needed, ElementsAre(Named("new"), Named("changed.ab"), Named("plain"), Named("case.ab"),
                                    Named("unknown.ab")));
    // Two needed files have the largest int as size and three have 1, a sum that takes 64 bits.
    EXPECT_EQ(total, std::int64_t{kLargest} * 2 + 3);
}

TEST_F(BundleList, AMalformedOrUnsafeListFailsTheComparison) {
    const AssetInfoData good{"a", 1, kHashA};
    const std::string whole = ListOf({good}).Buffer();
    // In order: no bytes, a hash cut short, a count and then a name length far beyond the data, a
    // negative count, a name given twice and a negative size.
    std::vector<VornByteArray> bad = {
        {},
        VornByteArray(whole.substr(0, whole.size() - 1)),
        VornByteArray("\xFF\xFF\xFF\x7F" + whole.substr(4)),
        VornByteArray("\1\0\0\0\xFF\xFF\xFF\x7F"s + whole.substr(8)),
        VornByteArray("\xFF\xFF\xFF\xFF"),
        ListOf({good, good}),
        ListOf({{"a", -1, kHashA}}),
    };
    // Names become paths below the content folder, so empty, absolute and climbing ones are
    // refused. So are .partial and .meta, the endings that downloads use for their own files.
    for (const std::string& name :
         {""s, "/etc/x"s, "../x"s, "a/../../x"s, "a\\b"s, "a\0b"s, "a.partial"s, "a.meta"s}) {
        bad.push_back(ListOf({{name, 1, kHashA}}));
    }
    for (const std::string& hash : {""s, kHashA + "a", std::string(32, 'g')}) {
        bad.push_back(ListOf({{"a", 1, hash}}));
    }

    for (const VornByteArray& list : bad) EXPECT_EQ(Compare(list, {}), -1) << list.Buffer();
    EXPECT_THAT(world.log.Errors(), SizeIs(bad.size()));
    EXPECT_EQ(Compare(ListOf({good}), ListOf({good, good})), -1);

    // Zeros inflate from next to nothing, and are empty records.
    EXPECT_EQ(Compare(VornByteArray("\0\0\x20\0"s + std::string(12 << 21, 0)), {}), -1);
    // The length is right: 1 << 21 records of three zero numbers take 12 << 21 bytes. The message
    // shows that a limit stopped the list and not a lack of data.
    EXPECT_THAT(world.log.Errors().back(), testing::HasSubstr("cannot hold more than"));
}

TEST_F(BundleList, TellsWhatWasRemovedAndAdded) {
    const AssetInfoData kept{"kept", 1, kHashA}, before{"changed", 1, kHashA}, after{"changed", 2, kHashB};
    const AssetInfoData dropped{"dropped", 1, kHashA}, fresh{"fresh", 1, kHashA};
    VornByteArray newList = ListOf({fresh, kept, after});
    VornByteArray oldList = ListOf({dropped, before, kept});
    // "added" starts with a record to show that the delta is appended to it, whereas "paths" below
    // loses its stale entry. A changed file is removed with its old record and added with its new
    // one.
    Records removed, added{kept};
    EXPECT_EQ(api.GetVersionDeltaInfo(newList, oldList, removed, added), 3);
    EXPECT_THAT(removed, ElementsAre(dropped, before));
    EXPECT_THAT(added, ElementsAre(kept, fresh, after));

    newList.SetPosition(0);
    oldList.SetPosition(0);
    std::vector<std::string> paths{"stale"};
    EXPECT_EQ(api.GetNeedDeleteInfo(newList, oldList, &paths), 2);
    EXPECT_THAT(paths, ElementsAre(ContentPath("dropped"), ContentPath("changed")));
}

TEST_F(BundleList, TheLocalListIsReplacedWholeAndCanBeCleared) {
    ZipWriter package;
    package.Add("assets/android/bundlelist.binary", Deflate("shipped"));
    world.folder.Write("app.zip", package.Finish());

    VornByteArray list("local");
    // The whole buffer is to be saved, not just what follows position 3.
    list.SetPosition(3);
    api.OverrideLocalBundleInfo(list);
    const std::string obstacle = ContentPath("bundlelist.binary.partial");
    // A directory in the place of the temporary file makes the next write fail, and the list saved
    // before must survive that.
    std::filesystem::create_directory(obstacle);
    api.OverrideLocalBundleInfo(VornByteArray("cannot be written"));
    EXPECT_EQ(api.GetLocalBundleInfo()->ReadBytes(5), "local");
    EXPECT_EQ(api.GetApplicationBundleInfo()->Buffer(), "shipped");

    std::filesystem::remove(obstacle);
    ReplaceFile(ContentPath("bundlelist.binary"), "\xFF corrupt");
    // A list that is there but does not inflate gives null. Only a missing one, as after the
    // clearing below, falls back to the shipped list.
    EXPECT_FALSE(api.GetLocalBundleInfo());

    const std::string script = world.folder.Write("data/android/1.2/script/script.ab", "");
    const std::string status = world.folder.Write("data/android/1.2/assetcfg.json", "");
    api.DeleteAllThingsInUpdateFolder();
    EXPECT_FALSE(IsFile(script));
    EXPECT_TRUE(IsFile(status));
    EXPECT_EQ(api.GetLocalBundleInfo()->Buffer(), "shipped");
}

}  // namespace
}  // namespace vorn
