// How the game's build packs its content, as the project file "ProjectConfig/AssetPackCfg.txt" says. The
// running game has no use for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/types/type_of.h"

namespace vorn {

enum class NameRuleEnum { Discrete = 1, SubFolder, AllFolder, OnlySelf };

class AssetPackRule {
public:
    using Filters = std::vector<std::string>;

    static constexpr std::array filter_suffix_gen = {"meta", "dll"};

    // The suffixes and the file names to skip, each worked out once. There is no file filter while
    // `filterFile` is empty.
    const Filters& getSuffixFilters();
    const std::optional<Filters>& getFileFilters();

    static void Describe(Class<AssetPackRule>& type);

    int ruleId = 0;
    std::string AssetPath;
    // Both are comma-separated.
    std::string filterSuffix;
    std::string filterFile;

private:
    Filters filter_suffix;
    std::optional<Filters> filter_file;
};

struct AssetsCombine {
    static void Describe(Class<AssetsCombine>& type);

    std::string AssetPath;
    int MaxCombine = 0;
    int Rule = 0;
};

struct AssetPackSetting {
    // Read on first use. Null when there is no such file; one that does not parse throws.
    static AssetPackSetting* Instance();
    static void Reset();

    // The project's root, which holds the data folder "Assets".
    static std::string Path();
    static const char* BuildPlatform() { return "android"; }
    // A missing file is logged.
    static std::optional<std::string> getCfgPath();

    static void Describe(Class<AssetPackSetting>& type);

    // The output root, and the folders that the file names relative to it. All are absolute once read.
    std::string absOutterPath;
    std::string absBundleOutterPath;
    std::string absScriptOutterPath;
    std::string absAudioOutterPath;
    std::string absVideoOutterPath;
    std::string absConfigOutterPath;

    std::string aBInfoSuffix;
    std::string manifest;
    std::string script;
    std::string audio;
    std::string video;
    std::string install;
    std::string svn;
    std::string AssetInfoPath;
    std::string BuildMapPath;

    std::vector<AssetPackRule> rules;
    std::vector<AssetsCombine> combines;
    // What makes up the minimal content set, and what is left out of the build.
    std::vector<std::string> minResPaths;
    std::vector<std::string> removePaths;
};

}  // namespace vorn
