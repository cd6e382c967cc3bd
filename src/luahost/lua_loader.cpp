/*
 * Finds the source of a script by name, either in the script package or, through FileLoader, among
 * loose files. Create fixes the choice in `packaged`, and reading and listing places both follow
 * it. For the package, each search path is turned into an asset name, and the set filled by
 * AddLuaBundle tells which of these names exist before anything is loaded.
 */
#include "luahost/lua_loader.h"

#include "base/text.h"
#include "base/types/class.h"
#include "content/asset.h"
#include "content/package.h"
#include "core/app_const.h"
#include "core/file_utils.h"
#include "luahost/lua_const.h"

namespace vorn {

Ref<LuaLoader> LuaLoader::Create() {
    const Ref<LuaLoader> loader = New<LuaLoader>();
    loader->packaged = AppConst::LuaBundleMode;
    loader->MakeCurrent();
    return loader;
}

void LuaLoader::AddLuaBundle(const Ref<Package>& package) {
    const std::string root = AppConst::Is64 ? LuaConst::Lua64StreamDir : LuaConst::LuaStreamDir;
    // With true the path goes in front of the earlier ones, so the folder added last is searched
    // first. Swapping these two lines would let "/3rd" win over "/app" for a script that is in
    // both.
    AddSearchPath(root + LuaConst::lua3rdDir, true);
    AddSearchPath(root + LuaConst::luaAppDir, true);
    AddSearchPath(root);
    for (std::string& name : package->AssetNames()) m_luaAssetsMapping.insert(std::move(name));
    m_luaBundle = package;
}

std::optional<std::string> LuaLoader::ReadFile(std::string_view fileName) {
    return packaged ? ReadFileInBundle(fileName) : FileLoader::ReadFile(fileName);
}

std::optional<std::string> LuaLoader::ReadFileInBundle(std::string_view fileName) const {
    for (const std::string& key : BundleKeysOf(fileName)) {
        // Also guards the package reference: the set stays empty until AddLuaBundle has been
        // called, so m_luaBundle is not touched before then.
        if (!m_luaAssetsMapping.contains(key)) continue;
        if (const Ref<TextAsset> asset = m_luaBundle->Load<TextAsset>(key)) {
            // The bytes go into a string of their own, because the asset is unloaded before they
            // are returned.
            std::string chunk = asset->Bytes();
            Resources::UnloadAsset(asset);
            return chunk;
        }
    }
    return std::nullopt;
}

std::vector<std::string> LuaLoader::BundleKeysOf(std::string_view fileName) const {
    const std::string ending = "/" + WithEnding(fileName) + LuaConst::LuaBytesEx;
    std::vector<std::string> keys;
    // Keys are in lower case, while the package's names are stored as they come, so a packaged
    // name with capitals would not be found. If WithEnding gives "main.lua", the folder
    // "Assets/LuaStream/app" yields "assets/luastream/app/main.lua.bytes".
    for (const std::string& folder : SearchPaths()) keys.push_back(ToLower(folder + ending));
    return keys;
}

// Makes the same choice as ReadFile, so the places named are the ones that were tried.
std::vector<std::string> LuaLoader::PlacesOf(std::string_view fileName) const {
    return packaged ? BundleKeysOf(fileName) : FileLoader::PlacesOf(fileName);
}

List<std::string> LuaLoader::GetLuaFiles(std::string_view directory) const {
    if (!packaged) return FileUtils::GetLuaFiles(directory);
    Log::Error(
        "LuaLoader.GetLuaFiles: AppConst.EnableLuaDirectoryLoad should be enabled to get directory info!");
    return nullptr;
}

void LuaLoader::Describe(Class<LuaLoader, FileLoader>& type) {
    type.Method("AddLuaBundle", &LuaLoader::AddLuaBundle, Names("package"))
        .Method("GetLuaFiles", &LuaLoader::GetLuaFiles, Names("directory"))
        .Method("ReadFile", &LuaLoader::ReadFile, Names("fileName"))
        .Function("New", &Create);
}

const Described<LuaLoader> kLuaLoader("LuaLoader");

}  // namespace vorn
