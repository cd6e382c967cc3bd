/*
 * Loads the packing settings from the project's JSON file and keeps one shared copy. Instance
 * calls Reset when nothing is loaded; Reset finds the file through getCfgPath, parses it, makes
 * the output folders absolute and only then stores the result. Each rule works out its filter
 * lists later, when they are first asked for.
 */
#include "update/asset_pack_setting.h"

#include "base/immortal.h"
#include "base/log.h"
#include "base/text.h"
#include "base/types/class.h"
#include "content/json_reader.h"
#include "core/file_utils.h"
#include "host/application.h"

namespace vorn {
namespace {

struct Loaded {
    std::optional<AssetPackSetting> settings;
};

}  // namespace

const AssetPackRule::Filters& AssetPackRule::getSuffixFilters() {
    // An empty list means not worked out yet, as the built-in suffixes make a finished one
    // non-empty. With filterSuffix "png,tga" the result is meta, dll, png, tga. A later change to
    // filterSuffix has no effect.
    if (filter_suffix.empty()) {
        filter_suffix.assign(filter_suffix_gen.begin(), filter_suffix_gen.end());
        // An empty suffix would match every file.
        if (!filterSuffix.empty()) {
            std::ranges::move(Split(filterSuffix, ','), std::back_inserter(filter_suffix));
        }
    }
    return filter_suffix;
}

const std::optional<AssetPackRule::Filters>& AssetPackRule::getFileFilters() {
    // The optional marks whether the split was done. While filterFile is empty nothing is stored,
    // so a name set later is still picked up; after the first split the list is fixed.
    if (!filter_file && !filterFile.empty()) filter_file = Split(filterFile, ',');
    return filter_file;
}

AssetPackSetting* AssetPackSetting::Instance() {
    std::optional<AssetPackSetting>& settings = Global<Loaded>().settings;
    // `settings` refers to the shared slot itself, so what Reset stores shows up here. Without a
    // file the slot stays empty, and the next call looks again. Do not keep the returned pointer
    // across a Reset, which destroys the object behind it.
    if (!settings) Reset();
    return settings ? &*settings : nullptr;
}

void AssetPackSetting::Reset() {
    // Cleared first, so a missing file or a failed parse leaves no settings instead of outdated
    // ones.
    Global<Loaded>().settings.reset();
    const std::optional<std::string> file = getCfgPath();
    if (!file) return;

    AssetPackSetting read =
        Naming(*file, [&] { return FromJson<AssetPackSetting>(FileUtils::LoadFile(*file)); });
    // Overwrites whatever the file gave for this path.
    read.absOutterPath = FileUtils::GetFullPath(Path(), BuildPlatform());
    // Rewrites the folders in place. With the data folder "/proj/Assets", a folder "ab" is
    // resolved as "android/ab" against "/proj/".
    for (std::string* folder :
         {&read.absBundleOutterPath, &read.absScriptOutterPath, &read.absConfigOutterPath,
          &read.absAudioOutterPath, &read.absVideoOutterPath}) {
        *folder = FileUtils::GetFullPath(Path(), fmt::format("{}/{}", BuildPlatform(), *folder));
    }
    Global<Loaded>().settings = std::move(read);
}

std::string AssetPackSetting::Path() {
    std::string path = FileUtils::Normalise(Application::DataPath());
    // Keeps the slash: "/proj/Assets" becomes "/proj/". A path with another ending is returned
    // whole.
    if (path.ends_with("/Assets")) path.erase(path.rfind('/') + 1);
    return path;
}

std::optional<std::string> AssetPackSetting::getCfgPath() {
    // Lies below the data folder, not below the root that Path gives.
    const std::string path = Application::DataPath() + "/ProjectConfig/AssetPackCfg.txt";
    if (FileUtils::IsFileExists(path)) return path;
    Log::Error("getCfgPath: config file is not exist! path = {}", path);
    return std::nullopt;
}

void AssetPackRule::Describe(Class<AssetPackRule>& type) {
    // The worked-out filter lists are left out, so a rule that has just been read starts with none
    // and builds them from its own text.
    type.Stored("ruleId", &AssetPackRule::ruleId)
        .Stored("AssetPath", &AssetPackRule::AssetPath)
        .Stored("filterSuffix", &AssetPackRule::filterSuffix)
        .Stored("filterFile", &AssetPackRule::filterFile);
}

void AssetsCombine::Describe(Class<AssetsCombine>& type) {
    type.Stored("AssetPath", &AssetsCombine::AssetPath)
        .Stored("MaxCombine", &AssetsCombine::MaxCombine)
        .Stored("Rule", &AssetsCombine::Rule);
}

void AssetPackSetting::Describe(Class<AssetPackSetting>& type) {
    using Self = AssetPackSetting;
    // The output folders are stored under the same names before and after Reset makes them
    // absolute, so their values are relative only in the file.
    type.Stored("absOutterPath", &Self::absOutterPath)
        .Stored("absBundleOutterPath", &Self::absBundleOutterPath)
        .Stored("absScriptOutterPath", &Self::absScriptOutterPath)
        .Stored("absAudioOutterPath", &Self::absAudioOutterPath)
        .Stored("absVideoOutterPath", &Self::absVideoOutterPath)
        .Stored("absConfigOutterPath", &Self::absConfigOutterPath)
        .Stored("aBInfoSuffix", &Self::aBInfoSuffix)
        .Stored("manifest", &Self::manifest)
        .Stored("script", &Self::script)
        .Stored("audio", &Self::audio)
        .Stored("video", &Self::video)
        .Stored("install", &Self::install)
        .Stored("svn", &Self::svn)
        .Stored("AssetInfoPath", &Self::AssetInfoPath)
        .Stored("BuildMapPath", &Self::BuildMapPath)
        .Stored("rules", &Self::rules)
        .Stored("combines", &Self::combines)
        .Stored("minResPaths", &Self::minResPaths)
        .Stored("removePaths", &Self::removePaths);
}

const Described<AssetPackRule> kAssetPackRule("Packer.Work.AssetPackRule");
const Described<AssetsCombine> kAssetsCombine("Packer.Work.AssetsCombine");
const Described<AssetPackSetting> kAssetPackSetting("Packer.Work.AssetPackSetting");
// The enumerators run from 1 to 4, so 0 has no name here.
const DescribedEnum<NameRuleEnum> kNameRuleEnum("Packer.Work.NameRuleEnum",
                                                {{"Discrete", NameRuleEnum::Discrete},
                                                 {"SubFolder", NameRuleEnum::SubFolder},
                                                 {"AllFolder", NameRuleEnum::AllFolder},
                                                 {"OnlySelf", NameRuleEnum::OnlySelf}});

}  // namespace vorn
