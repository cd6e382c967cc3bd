/*
 * Packs small source trees and checks the lists, the refusals and the reproducible output of the
 * packer. The Packer tests pack in memory and look at the content by name, while the PackProgram
 * tests run vorn-pack on folders on disk and compare whole trees of bytes. In the latter, the runs
 * of one test build on the files and outputs that earlier runs left in the shared folder, so their
 * order matters.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "base/files.h"
#include "codec/deflate.h"
#include "content/paths.h"
#include "content/zip_archive.h"
#include "support/packed_source.h"
#include "support/program.h"
#include "support/test_sounds.h"
#include "update/asset_info_data.h"

namespace vorn {
namespace {

using namespace testing;

// The list is stored deflated, so it is inflated before it is parsed. A name that the content
// lacks throws from at() and fails the test.
std::vector<AssetInfoData> ListIn(const Files& content, const std::string& name) {
    VornByteArray list(Inflate(content.at(name)));
    return ReadBundleList(list);
}

TEST(Packer, ListsEveryFileAndTheMinimalSet) {
    const Packed packed =
        PackWithScript({{"pack.json", R"({"whole": ["Assets/Maps"], "minimal": ["Assets/Login"]})"},
                        {"Assets/Login/Panel.prefab", R"({"template": "Assets/Kit/Frame.prefab"})"},
                        {"Assets/Kit/Frame.prefab", "{}"},
                        {"Assets/Maps/One/a.txt", ""},
                        {"Assets/Maps/Two/b.txt", ""},
                        {"audio/ui.bank", R"({"events": {"Click": {"sound": "click.wav"}}})"},
                        {"audio/click.wav", ToneWav(0.01f)},
                        {"video/intro.mp4", "film"}});
    const auto named = [](const char* name) { return Field(&AssetInfoData::name, name); };

    const std::vector<AssetInfoData> full = ListIn(packed.content, "bundlelist.binary");
    // The content also holds the two lists themselves, hence two entries fewer than it has files.
    EXPECT_THAT(full, AllOf(SizeIs(packed.content.size() - 2), Contains(named("bundle/assets/maps.ab"))));
    for (const AssetInfoData& file : full) {
        // Recomputes the entry from the packed bytes, so a stale size or hash cannot pass; at()
        // throws for an entry that has no file behind it.
        EXPECT_EQ(file, MakeAssetInfo(file.name, packed.content.at(file.name)));
    }
    // Login is named in pack.json, and Kit comes along because the panel's template lies there.
    // Maps and the video are in neither relation and stay out, while the audio is in without being
    // named. ElementsAre fixes the order too.
    EXPECT_THAT(
        ListIn(packed.content, "bundlelist.min.binary"),
        ElementsAre(named("audio/click.wav"), named("audio/index.bank"), named("audio/ui.bank"),
                    named("bundle/assetinfo"), named("bundle/assets/kit.ab"), named("bundle/assets/login.ab"),
                    named("bundle/bundle"), named("script/script.ab")));
    // The length 10 is given because the text has zero bytes, at the first of which a plain
    // literal would end. It holds the four-byte numbers 1 and 2, lowest byte first, and then the
    // two characters of "ui".
    EXPECT_EQ(packed.content.at("audio/index.bank"), std::string("\1\0\0\0\2\0\0\0ui", 10));
}

TEST(Packer, RefusesASourceThatWouldNotWork) {
    // A source with one fault, paired with a part of the message that must name it. A part is
    // enough, so the rest of the wording can change freely.
    const std::pair<Files, const char*> kCases[] = {
        {{{"Lua/readme.txt", ""}}, "no script below Lua/"},
        {{{"Assets/A.txt", ""}, {"Assets/a.txt", ""}}, "differs from Assets/A.txt only in case"},
        {{{"Assets/a#1.txt", ""}}, "Assets/a#1.txt: a name must be"},
        {{{"Assets/a.png", "no image"}}, "Assets/a.png: "},
        {{{"Assets/a.png.import", "{}"}}, "no file that these settings belong to"},
        {{{"Assets/a.scene", R"({"name": "x"})"}}, "Assets/a.scene: name: "},
        {{{"Assets/a.prefab", "{}"}, {"Resources/b.prefab", R"({"template": "Assets/a.prefab"})"}},
         "a resource cannot refer to"},
        {{{"audio/ui.bank", R"({"events": {"Click": {"sound": "gone.wav"}}})"}}, "gone.wav"},
        {{{"video/intro.meta", ""}}, "reserved"},
        {{{"pack.json", R"({"minimal": ["Assets/Gone"]})"}},
         "pack.json: there is nothing at \"Assets/Gone\""},
    };
    for (const auto& [source, message] : kCases) {
        // The init capture makes a reference of its own to the structured binding, which not every
        // compiler lets a lambda capture by name.
        EXPECT_THAT([&source = source] { PackWithScript(source); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
}

class PackProgram : public Test {
protected:
    // Packs the source folder into the named folder and gives the exit status. The error text is
    // kept in a member, replaced by the next run, so a test must look at it before it runs again.
    int Run(const std::string& out, const char* option = nullptr, const char* zone = "UTC") {
        std::vector<std::string> arguments{folder / "source", folder / out};
        if (option) arguments.push_back(option);
        Program pack(Program::Built("vorn-pack"), arguments, {{"TZ", zone}});
        const int status = pack.Wait();
        errors = pack.Errors();
        return status;
    }

    // Maps names to bytes, so that comparing two trees finds a missing or extra file as well as a
    // changed one.
    Files Tree(const std::string& out) const {
        Files files;
        for (const std::string& name : ListPath(folder / out)) {
            files[name] = ReadFile(folder / out + "/" + name);
        }
        return files;
    }

    TemporaryFolder folder;
    std::string errors;
};

TEST_F(PackProgram, TheSameSourceGivesTheSameBytes) {
    folder.Write("source/Lua/main.lua", "function main() end");
    // Would fail as JSON if it were read; the packing succeeds because hidden files are passed
    // over.
    folder.Write("source/Assets/.hidden.prefab", "not JSON");
    // Lies in the output before the packing. The trees can be equal below only if the run removes
    // it.
    folder.Write("again/content/stale.ab", "");
    ASSERT_EQ(Run("out"), 0) << errors;
    // The zone is nine hours ahead of UTC, so a local time that got into the output would make the
    // bytes differ from the first run.
    ASSERT_EQ(Run("again", nullptr, "JST-9"), 0);
    ASSERT_EQ(Run("thin", "--thin"), 0);

    EXPECT_EQ(Tree("out"), Tree("again"));
    EXPECT_EQ(Tree("thin/content"), Tree("out/content"));
    EXPECT_EQ(ListPath(folder / "out/app.zip!assets/android"), ListPath(folder / "out/content"));
    // A thin package carries no content of its own, though the content folder beside it is the
    // same as that of a full one.
    EXPECT_THAT(ZipArchive(folder / "thin/app.zip").Entries(), IsEmpty());
}

TEST_F(PackProgram, AFaultLeavesAnEarlierOutputWhole) {
    folder.Write("source/Lua/main.lua", "function main() end");
    ASSERT_EQ(Run("out"), 0) << errors;
    const Files before = Tree("out");

    // The fault is on the third line of the script, which the message must give.
    folder.Write("source/Lua/ui/broken.lua", "local a = 1\nlocal function b()\n  a = = 2\nend\n");
    EXPECT_EQ(Run("out"), 1);
    EXPECT_EQ(errors, "vorn-pack: Lua/ui/broken.lua:3: unexpected symbol near '='\n");
    // Mends the script, so that the next run gets as far as the fault in the prefab.
    folder.Write("source/Lua/ui/broken.lua", "return 1");
    folder.Write("source/Assets/Panel.prefab", R"({"components": {"Nope": {}}})");
    EXPECT_EQ(Run("out"), 1);
    EXPECT_EQ(errors, "vorn-pack: Assets/Panel.prefab: components.Nope: there is no class \"Nope\"\n");
    // A wrong option ends with 2, unlike the 1 for a fault in the source.
    EXPECT_EQ(Run("out", "--thick"), 2);
    EXPECT_EQ(Tree("out"), before);
}

}  // namespace
}  // namespace vorn
