/*
 * Turns a source map into the content tree and the application package. Pack sets the order: names
 * are checked before other steps rely on them, then the settings are read and the assets imported,
 * and packages, scripts, bank list and media are gathered in one map. AddBundleLists follows
 * because it describes the entries present at that point, and Ship comes last so that the lists
 * are shipped too. CompileScripts is independent of this path and shares only the test for what a
 * script is.
 */
#include "pack/packer.h"

#include <lua.hpp>

#include "audio/sound_bank.h"
#include "base/files.h"
#include "base/scope_exit.h"
#include "codec/deflate.h"
#include "content/json_reader.h"
#include "content/paths.h"
#include "content/resources.h"
#include "content/zip_archive.h"
#include "pack/asset_packages.h"
#include "script/global_functions.h"
#include "update/asset_info_data.h"
#include "update/patcher_const.h"

namespace vorn {
namespace {

constexpr const char* kSettingsFile = "pack.json";
constexpr const char* kScriptPackage = "script/script.ab";
// Follows the pointer size of this tool's own build: with 8-byte pointers, scripts go below
// "assets/lua64stream/".
constexpr const char* kScriptRoot = sizeof(void*) == 8 ? "assets/lua64stream/" : "assets/luastream/";
constexpr const char* kAudioFolder = "audio/";
constexpr const char* kBankList = "audio/index.bank";
constexpr const char* kShippedFolder = "assets/android/";

bool IsMedia(std::string_view path) {
    return path.starts_with(kAudioFolder) || path.starts_with("video/");
}

void CheckNames(const Files& source) {
    TextMap<std::string_view> folded;
    for (const auto& [path, bytes] : source) {
        // Malformed UTF-8 does not survive the trip through UTF-16 and back, so comparing the
        // result with the original finds it.
        if (!IsContainedPath(path) || path.find('#') != std::string::npos || ToUtf8(ToUtf16(path)) != path) {
            throw Error("{}: a name must be UTF-8, without \"#\" or a backslash", path);
        }
        // Package names and catalogue paths are lower case, so "Assets/A.png" and "Assets/a.png"
        // would become one entry there. The failed emplace hands back the earlier path for the
        // message. The views stay valid because they point at the source's own keys.
        if (const auto [other, added] = folded.emplace(ToLower(path), path); !added) {
            throw Error("{}: it differs from {} only in case", path, other->second);
        }
        // Pack generates the bank list under this very path, so the source may not bring its own.
        if (path == kBankList || (IsMedia(path) && path.ends_with(fmt::format(".{}", PatcherConst::META)))) {
            throw Error("{}: that name is reserved", path);
        }
    }
}

PackSettings ReadSettings(const Files& source) {
    const auto file = source.find(kSettingsFile);
    // Without the file every list is empty: no folders are merged, and the minimal set names no
    // assets or videos.
    if (file == source.end()) return {};
    return Naming(kSettingsFile, [&] {
        const auto settings = JsonReader(nullptr).Read<PackSettings>(Json::Parse(file->second));
        // An entry that matches no source file is refused, which catches misspelt paths. The other
        // two lists hold parts of package names, not paths, and are not checked here.
        for (const auto* places : {&settings.whole, &settings.minimal}) {
            for (const std::string& place : *places) {
                const auto isThere = [&](const auto& entry) { return IsAtOrBelow(entry.first, place); };
                if (std::ranges::none_of(source, isThere)) throw Error("there is nothing at \"{}\"", place);
            }
        }
        return settings;
    });
}

constexpr std::string_view kScriptFolder = "Lua/";

bool IsScript(std::string_view path) {
    return path.starts_with(kScriptFolder) && path.ends_with(".lua");
}

std::string ScriptPackage(const Files& source) {
    constexpr std::string_view kFolder = kScriptFolder;
    ZipWriter zip;
    bool any = false;
    for (const auto& [path, bytes] : source) {
        if (!IsScript(path)) continue;
        // On a 64-bit build "Lua/Main/Init.lua" becomes "assets/lua64stream/main/init.lua.bytes".
        zip.Add(fmt::format("{}{}.bytes", kScriptRoot, ToLower(path.substr(kFolder.size()))), bytes);
        any = true;
    }
    if (!any) throw Error("the source has no script below {}", kFolder);
    return zip.Finish();
}

std::string BankList(const Files& source) {
    // Banks ask for sounds by names relative to the audio folder; nullopt tells them that there is
    // no such file.
    const auto readSound = [&](const std::string& name) {
        const auto file = source.find(kAudioFolder + name);
        return file == source.end() ? std::nullopt : std::optional(file->second);
    };
    std::vector<std::string> banks;
    for (const auto& [path, bytes] : source) {
        if (!path.starts_with(kAudioFolder) || !path.ends_with(".bank")) continue;
        // "audio/music/theme.bank" is listed as "music/theme".
        banks.emplace_back(WithoutExtension(path).substr(std::string_view(kAudioFolder).size()));
        // The loaded bank is dropped at once. Loading it here lets a faulty bank fail while
        // packing.
        SoundBank(banks.back(), readSound).LoadSamples();
    }
    VornByteArray list;
    // The count comes first, then the names in the source's sorted order.
    list.WriteInt(static_cast<int>(banks.size()));
    for (const std::string& bank : banks) list.WriteUTF(bank);
    return list.Buffer();
}

// The scripts, the catalogue and the sound are always in the minimal set: start-up reads them.
void AddBundleLists(Files& content, const AssetPackages& packages, const PackSettings& settings) {
    const std::set<std::string> beyondMinimal = packages.BeyondMinimal();
    std::vector<AssetInfoData> full;
    std::vector<AssetInfoData> minimal;
    for (const auto& [path, bytes] : content) {
        full.push_back(MakeAssetInfo(path, bytes));
        const auto names = [&path = path](const std::string& place) { return IsAtOrBelow(path, place); };
        // A video belongs to no package, so it is matched against the settings directly. Anything
        // else is minimal unless BeyondMinimal named it, which is how files outside the asset
        // packages get in.
        const bool isMinimal = path.starts_with("video/") ? std::ranges::any_of(settings.minimal, names)
                                                          : !beyondMinimal.contains(path);
        if (isMinimal) minimal.push_back(full.back());
    }
    // Added after the loop, so neither list contains itself or the other, and the map does not
    // change while it is walked.
    content.emplace(PatcherConst::BUNDLELIST, Deflate(WriteBundleList(full).Buffer()));
    content.emplace(PatcherConst::BUNDLELIST_MIN, Deflate(WriteBundleList(minimal).Buffer()));
}

// Folders have entries of their own, without which they cannot be listed.
class ZipWithFolders {
public:
    void Add(const std::string& path, const std::string& bytes, ZipWriter::Method method) {
        // For "assets/android/script/script.ab" this adds "assets/", "assets/android/" and
        // "assets/android/script/" ahead of the file. The set keeps a folder shared by several
        // files from being added twice.
        for (std::size_t end = path.find('/'); end != std::string::npos; end = path.find('/', end + 1)) {
            const auto [folder, added] = m_folders.insert(path.substr(0, end + 1));
            if (added) m_zip.Add(*folder, {}, ZipWriter::Method::Store);
        }
        m_zip.Add(path, bytes, method);
    }

    std::string Finish() const { return m_zip.Finish(); }

private:
    ZipWriter m_zip;
    std::set<std::string> m_folders;
};

std::string Ship(const Files& source, const Files& content, Shipping shipping) {
    ZipWithFolders package;
    for (const auto& [path, bytes] : source) {
        // Resources go into the application package in both modes, under their source paths; a
        // thin package holds nothing else.
        if (path.starts_with(Resources::kFolder)) package.Add(path, bytes, ZipWriter::Method::Deflate);
    }
    if (shipping == Shipping::Full) {
        for (const auto& [path, bytes] : content) {
            package.Add(kShippedFolder + path, bytes, ZipWriter::Method::Store);
        }
    }
    return package.Finish();
}

}  // namespace

// A script that does not compile would otherwise fail only on the device, when it is first required.
void CompileScripts(const Files& source) {
    // The deleter closes the Lua state on every way out, including the throw for a faulty script.
    const std::unique_ptr<lua_State, void (*)(lua_State*)> compiler(luaL_newstate(), &lua_close);
    if (!compiler) throw Error("there is not enough memory to compile the scripts");
    for (const auto& [path, bytes] : source) {
        if (!IsScript(path)) continue;
        // Clears the compiled chunk or the error message before the next script. It runs after the
        // Error has been built, so the text from lua_tostring is still on the stack when it is
        // formatted.
        const ScopeExit pop([L = compiler.get()] { lua_settop(L, 0); });
        if (!LoadChunk(compiler.get(), bytes, path)) throw Error("{}", lua_tostring(compiler.get(), -1));
    }
}

Packed Pack(const Files& source, Shipping shipping) {
    CheckNames(source);
    const PackSettings settings = ReadSettings(source);
    const AssetPackages packages(source, settings);

    Files content = packages.Write();
    content.emplace(kScriptPackage, ScriptPackage(source));
    content.emplace(kBankList, BankList(source));
    std::ranges::copy_if(source, std::inserter(content, content.end()),
                         [](const auto& file) { return IsMedia(file.first); });
    AddBundleLists(content, packages, settings);

    // Must come before the return, which moves the content away.
    std::string application = Ship(source, content, shipping);
    return {std::move(content), std::move(application)};
}

}  // namespace vorn
