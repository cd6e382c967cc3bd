/*
 * Checks that the packing settings are read from a JSON file in the project folder, that a failed
 * read is reported and tried again, and that paths and filter lists come out in their final form.
 */
#include "update/asset_pack_setting.h"

#include <gmock/gmock.h>

#include "host/application.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::StartsWith;

TEST(PackSetting, IsReadFromTheProjectAndMadeAbsolute) {
    const TestWorld world;
    // "Assets" already occurs twice in this path, so only the last one, added below, may be cut
    // off to find the project's root.
    const std::string root = world.folder / "MyAssets/Assets/game/";
    Application::SetFolders(root + "Assets", world.folder / "data");
    EXPECT_EQ(AssetPackSetting::Instance(), nullptr);
    EXPECT_THAT(world.log.Errors(),
                ElementsAre(StartsWith("getCfgPath: config file is not exist! path = " + root)));

    world.folder.Write(root + "Assets/ProjectConfig/AssetPackCfg.txt", R"({
        "absOutterPath": "ignored", "absBundleOutterPath": "out\\bundle", "minResPaths": ["a"],
        "rules": [{"ruleId": 2, "filterSuffix": "psd,tmp"}, {"filterFile": "x,y"}]})");
    AssetPackSetting& settings = *AssetPackSetting::Instance();
    EXPECT_EQ(settings.absOutterPath, root + "android");
    // The backslash becomes a slash, and the path is put under absOutterPath, which does not take
    // its own value from the file.
    EXPECT_EQ(settings.absBundleOutterPath, root + "android/out/bundle");
    EXPECT_THAT(settings.rules[0].getSuffixFilters(), ElementsAre("meta", "dll", "psd", "tmp"));
    EXPECT_EQ(settings.rules[0].getFileFilters(), std::nullopt);
    EXPECT_THAT(settings.rules[1].getSuffixFilters(), ElementsAre("meta", "dll"));
    EXPECT_THAT(settings.rules[1].getFileFilters(), Optional(ElementsAre("x", "y")));
}

}  // namespace
}  // namespace vorn
